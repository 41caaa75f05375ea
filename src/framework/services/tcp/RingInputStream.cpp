/*
 * Decodes values from the front of the ring, low byte first. A Get method takes a one-byte tag
 * with readType, then picks the read method for that tag; the number reads go through ReadRaw,
 * which peeks at the bytes before it consumes them. A shortage sets m_Failed, which stays set
 * through later successful reads until Clear, so a caller can decode a whole body and check once
 * at the end.
 */
#include "framework/services/tcp/RingInputStream.h"

#include <algorithm>
#include <bit>

namespace brumbix::tcp {

void RingInputStream::Clear() {
    RingStream::Clear();
    m_Failed = false;
}

// Checks and copies in one PeekAt, so a short stream loses nothing: with 3 bytes left, a read of 4
// returns 0 and the 3 bytes stay. The size must be 0 to 8, the room in the local array.
std::uint64_t RingInputStream::ReadRaw(int size) {
    std::uint8_t bytes[8] = {};
    if (!PeekAt(0, std::span(bytes, static_cast<std::size_t>(size)))) {
        m_Failed = true;
        return 0;
    }
    Delete(size);
    std::uint64_t value = 0;
    // Starts from the last byte, the most significant: 34 12 (hex) gives 12, then 1234.
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

DATA_TYPE RingInputStream::readType() {
    return static_cast<DATA_TYPE>(ReadRaw(BYTE_SIZE));
}
std::uint8_t RingInputStream::readByte() {
    return static_cast<std::uint8_t>(ReadRaw(BYTE_SIZE));
}
std::int8_t RingInputStream::readSByte() {
    return static_cast<std::int8_t>(ReadRaw(BYTE_SIZE));
}
std::int16_t RingInputStream::readInt16() {
    return static_cast<std::int16_t>(ReadRaw(SHORT_SIZE));
}
std::uint16_t RingInputStream::readUInt16() {
    return static_cast<std::uint16_t>(ReadRaw(SHORT_SIZE));
}
std::int32_t RingInputStream::readInt32() {
    return static_cast<std::int32_t>(ReadRaw(INT_SIZE));
}
std::uint32_t RingInputStream::readUInt32() {
    return static_cast<std::uint32_t>(ReadRaw(INT_SIZE));
}
std::int64_t RingInputStream::readInt64() {
    return static_cast<std::int64_t>(ReadRaw(LONG_SIZE));
}
std::uint64_t RingInputStream::readUInt64() {
    return ReadRaw(LONG_SIZE);
}
float RingInputStream::readFloat() {
    return std::bit_cast<float>(static_cast<std::uint32_t>(ReadRaw(FLOAT_SIZE)));
}

std::string RingInputStream::readString() {
    // A length that is itself cut short comes back as 0, so it gives the empty text with m_Failed
    // already set.
    const std::int32_t length = readInt32();
    if (length <= 0) {
        return {};
    }
    // Tested before the string is allocated, so a corrupt length cannot ask for a huge buffer.
    // With a length of 5 and 3 bytes left, the four length bytes are gone and the 3 stay unread.
    if (length > ValidLength()) {
        m_Failed = true;
        return {};
    }
    std::string text(static_cast<std::size_t>(length), '\0');
    PeekAt(0, std::span(reinterpret_cast<std::uint8_t*>(text.data()), text.size()));
    Delete(length);
    return text;
}

std::uint8_t RingInputStream::GetByte() {
    if (ValidLength() == 0) {
        return 0;
    }
    return readType() == DATA_TYPE::BYTE ? readByte() : 0;
}

std::int8_t RingInputStream::GetSByte() {
    if (ValidLength() == 0) {
        return 0;
    }
    return readType() == DATA_TYPE::SBYTE ? readSByte() : 0;
}

// Takes SBYTE too, because AddInt16 sends small values that way; the signed read keeps the sign,
// so the byte FF gives -1.
std::int16_t RingInputStream::GetInt16() {
    if (ValidLength() == 0) {
        return 0;
    }
    switch (readType()) {
    case DATA_TYPE::INT16:
        return readInt16();
    case DATA_TYPE::SBYTE:
        return readSByte();
    default:
        return 0;
    }
}

std::int32_t RingInputStream::GetInt32() {
    if (ValidLength() == 0) {
        return 0;
    }
    switch (readType()) {
    case DATA_TYPE::INT16:
        return readInt16();
    case DATA_TYPE::INT32:
        return readInt32();
    case DATA_TYPE::SBYTE:
        return readSByte();
    default:
        return 0;
    }
}

// Accepts the four signed tags AddInt64 can produce. A mismatched tag is already consumed when 0
// is returned, so the next Get would take the value's first byte for a tag.
std::int64_t RingInputStream::GetInt64() {
    if (ValidLength() == 0) {
        return 0;
    }
    switch (readType()) {
    case DATA_TYPE::INT16:
        return readInt16();
    case DATA_TYPE::INT32:
        return readInt32();
    case DATA_TYPE::INT64:
        return readInt64();
    case DATA_TYPE::SBYTE:
        return readSByte();
    default:
        return 0;
    }
}

std::uint16_t RingInputStream::GetUInt16() {
    if (ValidLength() == 0) {
        return 0;
    }
    switch (readType()) {
    case DATA_TYPE::UINT16:
        return readUInt16();
    case DATA_TYPE::BYTE:
        return readByte();
    default:
        return 0;
    }
}

// Unsigned counterpart of GetInt32: a BYTE of C8 (hex) widens to 200, not to a negative number.
std::uint32_t RingInputStream::GetUInt32() {
    if (ValidLength() == 0) {
        return 0;
    }
    switch (readType()) {
    case DATA_TYPE::BYTE:
        return readByte();
    case DATA_TYPE::UINT16:
        return readUInt16();
    case DATA_TYPE::UINT32:
        return readUInt32();
    default:
        return 0;
    }
}

std::uint64_t RingInputStream::GetUInt64() {
    if (ValidLength() == 0) {
        return 0;
    }
    switch (readType()) {
    case DATA_TYPE::BYTE:
        return readByte();
    case DATA_TYPE::UINT16:
        return readUInt16();
    case DATA_TYPE::UINT32:
        return readUInt32();
    case DATA_TYPE::UINT64:
        return readUInt64();
    default:
        return 0;
    }
}

float RingInputStream::GetFloat() {
    if (ValidLength() == 0) {
        return 0.0f;
    }
    return readType() == DATA_TYPE::FLOAT ? readFloat() : 0.0f;
}

std::string RingInputStream::GetString() {
    if (ValidLength() == 0) {
        return {};
    }
    return readType() == DATA_TYPE::STRING ? readString() : std::string();
}

std::vector<std::uint8_t> RingInputStream::GetBytes(int max) {
    // No body is longer than this, so a larger count (perhaps the peer's) can only be a fault.
    if (max > TcpConfig::MAX_BODY_LENGTH) {
        m_Failed = true;
        return {};
    }
    // Sized and zeroed up front, so that a wrong tag or a short stream still returns the requested
    // number of bytes. A max of 0 or less gives an empty vector, though a tag that is there is
    // still consumed.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max(0, max)), 0);
    if (ValidLength() == 0 || readType() != DATA_TYPE::BYTE) {
        return bytes;
    }
    // The tag is gone by now, but the bytes after it stay unread.
    if (max > ValidLength()) {
        m_Failed = true;
        return bytes;
    }
    PeekAt(0, bytes);
    Delete(max);
    return bytes;
}

} // namespace brumbix::tcp
