/*
 * Holds the key state and runs the XOR cipher over packet bodies. The order of calls is
 * SetKeyTexts, then initData, which mixes the two texts into the working key, then crypt_make for
 * each body. crypt_make picks the current or the new key from the switch indices and leaves the
 * byte work to CryptData. One mutex guards the shared state; the helpers CryptProtocolKey,
 * CryptData and Memcpy do not take it themselves.
 */
#include "framework/services/tcp/Crypt.h"

#include <algorithm>

namespace brumbix::tcp {

std::mutex Crypt::s_Mutex;
std::array<char, Crypt::PROTOCOL_KEY_TEXT_LENGTH> Crypt::s_ProtocolKeyText{};
std::int32_t Crypt::s_ProtocolKeyTextLen = 0;
std::array<char, Crypt::KEY_SOURCE_TEXT_LENGTH> Crypt::s_KeySrc{};
std::int32_t Crypt::s_OrigKeyLength = 0;
std::array<char, Crypt::KEY_MAX_LENGTH> Crypt::s_ProtocolKey{};
std::int32_t Crypt::s_ProtocolKeyLen = 0;
std::array<char, Crypt::KEY_MAX_LENGTH> Crypt::s_NewProtocolKey{};
std::int32_t Crypt::s_NewProtocolKeyLen = 0;
std::uint16_t Crypt::s_NewKeySendIdx = 0;
std::uint16_t Crypt::s_NewKeyRecvIdx = 0;
std::uint16_t Crypt::s_RecvPacketIdx = 0;
std::uint16_t Crypt::s_SendPacketIdx = 0;
std::uint32_t Crypt::s_NextChangeKeyTime = 0;
bool Crypt::s_IsCheckVersion = false;

namespace {

// Where char is signed, a byte above 0x7F is negative and fails the first comparison; where it is
// unsigned, it fails the second.
bool Printable(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

} // namespace

host::Result<void> Crypt::SetKeyTexts(std::string_view protocolKey, std::string_view keySource) {
    if (protocolKey.size() != PROTOCOL_KEY_TEXT_LENGTH || !Printable(protocolKey)) {
        return host::Fail("The TCP protocol key must be 18 printable ASCII characters.");
    }
    if (keySource.size() != KEY_SOURCE_TEXT_LENGTH || !Printable(keySource)) {
        return host::Fail("The TCP key source must be 16 printable ASCII characters.");
    }
    // Both texts have passed by now, so they are replaced together or not at all. A working key
    // already built stays in use until initData runs again.
    std::lock_guard lock(s_Mutex);
    std::copy(protocolKey.begin(), protocolKey.end(), s_ProtocolKeyText.begin());
    s_ProtocolKeyTextLen = PROTOCOL_KEY_TEXT_LENGTH;
    std::copy(keySource.begin(), keySource.end(), s_KeySrc.begin());
    s_OrigKeyLength = KEY_SOURCE_TEXT_LENGTH;
    return {};
}

int Crypt::WorkingKeyLength() {
    std::lock_guard lock(s_Mutex);
    return s_ProtocolKeyLen;
}

void Crypt::initData() {
    std::lock_guard lock(s_Mutex);
    s_ProtocolKeyLen = KEY_MAX_LENGTH;
    if (CryptProtocolKey(s_ProtocolKey, KEY_MAX_LENGTH, s_KeySrc, s_OrigKeyLength) != 0) {
        s_ProtocolKeyLen = s_OrigKeyLength;
    }
    // The new key starts as a copy of the working key, so a switch made before another one is set
    // changes nothing.
    Memcpy(s_NewProtocolKey, s_ProtocolKey, KEY_MAX_LENGTH);
    s_NewProtocolKeyLen = s_ProtocolKeyLen;
    s_NewKeySendIdx = 0;
    s_NewKeyRecvIdx = 0;
    s_RecvPacketIdx = 0;
    s_SendPacketIdx = 0;
}

// Takes no lock, because initData calls it while holding s_Mutex, which is not recursive.
int Crypt::CryptProtocolKey(std::span<char> pKey, int keyLen, std::span<const char> pOrigKey, int origLen) {
    // Without a protocol key there is nothing to derive from.
    if (pKey.empty() || keyLen < origLen || origLen < 0 || s_ProtocolKeyTextLen <= 0 ||
        static_cast<std::size_t>(keyLen) > pKey.size() ||
        static_cast<std::size_t>(origLen) > pOrigKey.size()) {
        return -1;
    }
    // The protocol text is read one character ahead: source character 0 meets text character 1,
    // and character 15 meets 16. With 18 text characters the index would wrap to 0 only at i = 17.
    for (int i = 0; i < origLen; ++i) {
        pKey[static_cast<std::size_t>(i)] =
            static_cast<char>(pOrigKey[static_cast<std::size_t>(i)] ^
                              s_ProtocolKeyText[static_cast<std::size_t>((i + 1) % s_ProtocolKeyTextLen)]);
    }
    return 0;
}

int Crypt::crypt_make(std::span<std::uint8_t> data, int size, std::uint16_t packetIdx, bool isEncrypt) {
    if (size <= 0 || data.empty()) {
        return 0;
    }
    size = std::min(size, static_cast<int>(data.size()));
    // Held until the bytes are done, so the key cannot change halfway through a body.
    std::lock_guard lock(s_Mutex);
    const std::array<char, KEY_MAX_LENGTH>* key = &s_ProtocolKey;
    int keyLength = s_ProtocolKeyLen;
    if (isEncrypt) {
        // A switch index of 0 means no switch, 1 means switch at the next packet, and any other
        // value names the packet index at which to switch. Sending makes the new key the working
        // key and clears both indices, since receiving then reads the new key from s_ProtocolKey
        // as well.
        if (s_NewKeySendIdx == 1 || (s_NewKeySendIdx != 0 && s_NewKeySendIdx == packetIdx)) {
            s_ProtocolKey = s_NewProtocolKey;
            s_ProtocolKeyLen = s_NewProtocolKeyLen;
            keyLength = s_ProtocolKeyLen;
            s_NewKeySendIdx = 0;
            s_NewKeyRecvIdx = 0;
        }
    } else if (s_NewKeyRecvIdx == 1 || (s_NewKeyRecvIdx != 0 && s_NewKeyRecvIdx == packetIdx)) {
        key = &s_NewProtocolKey;
        keyLength = s_NewProtocolKeyLen;
        // Receiving leaves the working key alone; setting the index to 1 keeps every later packet
        // on the new key until the sending side takes it over.
        s_NewKeyRecvIdx = 1;
    }
    CryptData(data, size, *key, keyLength);
    return 1;
}

// XOR undoes itself, so the same call enciphers and deciphers. The key position starts afresh on
// each call, so a body must be passed whole.
int Crypt::CryptData(std::span<std::uint8_t> pData, int dataLength, std::span<const char> protocolKey,
                     int protocolKeyLength) {
    if (pData.data() == nullptr || protocolKey.empty()) {
        return -1;
    }
    dataLength = std::clamp(dataLength, 0, static_cast<int>(pData.size()));
    protocolKeyLength = std::clamp(protocolKeyLength, 0, static_cast<int>(protocolKey.size()));
    int k = 2;
    for (int j = 0; j < dataLength; ++j) {
        // With a key length of 32, bytes 0 to 29 use key characters 2 to 31 and byte 30 uses
        // character 0. A length of 0 uses character 0 for every byte, which exists because an
        // empty key was refused above.
        if (k >= protocolKeyLength) {
            k = 0;
        }
        pData[static_cast<std::size_t>(j)] ^=
            static_cast<std::uint8_t>(protocolKey[static_cast<std::size_t>(k)]);
        ++k;
    }
    return 0;
}

void Crypt::Memcpy(std::span<char> target, std::span<const char> srcArray, int len) {
    // The shortest of the three lengths wins, and a negative len copies nothing.
    const auto count = std::min({static_cast<std::size_t>(std::max(0, len)), target.size(), srcArray.size()});
    std::copy_n(srcArray.begin(), count, target.begin());
}

} // namespace brumbix::tcp
