#pragma once

#include "host/Result.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

namespace brumbix::tcp {

// Enciphers packet bodies with a working key derived from two texts shared with the server (an
// 18-character protocol key and a 16-character key source, both configured, never in code), with a
// provision for switching to a new key at a given packet index. One key state for the whole program.
class Crypt {
public:
    static constexpr int KEY_MAX_LENGTH = 32;
    static constexpr int PROTOCOL_KEY_TEXT_LENGTH = 18;
    static constexpr int KEY_SOURCE_TEXT_LENGTH = 16;

    Crypt() = delete;

    // Takes the two texts (printable ASCII of the lengths above); refuses others, keeping the texts it
    // had. The texts are never logged.
    [[nodiscard]] static host::Result<void> SetKeyTexts(std::string_view protocolKey,
                                                        std::string_view keySource);

    // Builds the working key from the texts and resets the switch indices and the packet counters.
    static void initData();
    // 0 on success; -1 when keyLen < origLen. Derives the first origLen key characters from the source.
    static int CryptProtocolKey(std::span<char> pKey, int keyLen, std::span<const char> pOrigKey,
                                int origLen);
    // 1 when it ran over the first `size` bytes of `data`, 0 for no data or size 0.
    static int crypt_make(std::span<std::uint8_t> data, int size, std::uint16_t packetIdx, bool isEncrypt);
    // XORs each byte with the key, starting at key character 2 and wrapping at protocolKeyLength.
    // -1 without key or data, else 0.
    static int CryptData(std::span<std::uint8_t> pData, int dataLength, std::span<const char> protocolKey,
                         int protocolKeyLength);
    static void Memcpy(std::span<char> target, std::span<const char> srcArray, int len);

    // The working key's length (0 until built).
    static int WorkingKeyLength();

private:
    static std::mutex s_Mutex;
    static std::array<char, PROTOCOL_KEY_TEXT_LENGTH> s_ProtocolKeyText;
    static std::int32_t s_ProtocolKeyTextLen;
    static std::array<char, KEY_SOURCE_TEXT_LENGTH> s_KeySrc;
    static std::int32_t s_OrigKeyLength;
    static std::array<char, KEY_MAX_LENGTH> s_ProtocolKey;
    static std::int32_t s_ProtocolKeyLen;
    static std::array<char, KEY_MAX_LENGTH> s_NewProtocolKey;
    static std::int32_t s_NewProtocolKeyLen;
    static std::uint16_t s_NewKeySendIdx;
    static std::uint16_t s_NewKeyRecvIdx;
    static std::uint16_t s_RecvPacketIdx;
    static std::uint16_t s_SendPacketIdx;
    static std::uint32_t s_NextChangeKeyTime;
    static bool s_IsCheckVersion;
};

} // namespace brumbix::tcp
