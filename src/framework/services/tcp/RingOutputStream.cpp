/*
 * Encodes values low byte first onto the end of the ring and wraps packets into frames. The Add
 * methods choose a tag and hand tag and value to Tagged; Raw writes untagged fields such as the
 * frame header. WritePacket lets the packet append its own body through these methods, then goes
 * back to fill in the length and encipher the body in place.
 */
#include "framework/services/tcp/RingOutputStream.h"

#include "framework/services/tcp/Crypt.h"
#include "framework/services/tcp/Packet.h"

#include <bit>

namespace brumbix::tcp {

void RingOutputStream::Raw(std::uint64_t value, int size) {
    std::uint8_t bytes[8];
    for (int i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    AddData(std::span<const std::uint8_t>(bytes, static_cast<std::size_t>(size)));
}

// Builds tag and value in one array so that they go out in a single append; nine bytes hold the
// tag and the widest value. An INT16 of 1234 (hex) becomes the tag, 34, 12.
void RingOutputStream::Tagged(DATA_TYPE t, std::uint64_t value, int size) {
    std::uint8_t bytes[9];
    bytes[0] = static_cast<std::uint8_t>(t);
    for (int i = 0; i < size; ++i) {
        bytes[1 + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    AddData(std::span<const std::uint8_t>(bytes, static_cast<std::size_t>(size + 1)));
}

void RingOutputStream::WriteType(DATA_TYPE t) {
    Raw(static_cast<std::uint8_t>(t), BYTE_SIZE);
}

void RingOutputStream::AddByte(std::uint8_t value) {
    Tagged(DATA_TYPE::BYTE, value, BYTE_SIZE);
}

void RingOutputStream::AddSByte(std::int8_t value) {
    Tagged(DATA_TYPE::SBYTE, static_cast<std::uint8_t>(value), BYTE_SIZE);
}

void RingOutputStream::AddInt16(std::int16_t value) {
    // 126 goes out as two bytes with the tag SBYTE, while 127 and -128 take three with INT16. The
    // readers must accept both tags.
    if (value >= -127 && value <= 126) {
        Tagged(DATA_TYPE::SBYTE, static_cast<std::uint8_t>(value), BYTE_SIZE);
    } else {
        Tagged(DATA_TYPE::INT16, static_cast<std::uint16_t>(value), SHORT_SIZE);
    }
}

void RingOutputStream::AddInt32(std::int32_t value) {
    if (value >= -127 && value <= 126) {
        Tagged(DATA_TYPE::SBYTE, static_cast<std::uint8_t>(value), BYTE_SIZE);
    } else if (value >= -32767 && value <= 32766) {
        Tagged(DATA_TYPE::INT16, static_cast<std::uint16_t>(value), SHORT_SIZE);
    } else {
        Tagged(DATA_TYPE::INT32, static_cast<std::uint32_t>(value), INT_SIZE);
    }
}

void RingOutputStream::AddInt64(std::int64_t value) {
    // Inside this range the cast loses nothing and AddInt32 may narrow further: 5 ends up as an
    // SBYTE. 2147483647 is just outside and goes as INT64.
    if (value >= -2147483647LL && value <= 2147483646LL) {
        AddInt32(static_cast<std::int32_t>(value));
    } else {
        Tagged(DATA_TYPE::INT64, static_cast<std::uint64_t>(value), LONG_SIZE);
    }
}

void RingOutputStream::AddUInt16(std::uint16_t value) {
    if (value <= 254) {
        Tagged(DATA_TYPE::BYTE, value, BYTE_SIZE);
    } else {
        Tagged(DATA_TYPE::UINT16, value, SHORT_SIZE);
    }
}

void RingOutputStream::AddUInt32(std::uint32_t value) {
    if (value <= 254) {
        Tagged(DATA_TYPE::BYTE, value, BYTE_SIZE);
    } else if (value <= 65534) {
        Tagged(DATA_TYPE::UINT16, value, SHORT_SIZE);
    } else {
        Tagged(DATA_TYPE::UINT32, value, INT_SIZE);
    }
}

void RingOutputStream::AddUInt64(std::uint64_t value) {
    if (value <= 4294967294ULL) {
        AddUInt32(static_cast<std::uint32_t>(value));
    } else {
        Tagged(DATA_TYPE::UINT64, value, LONG_SIZE);
    }
}

void RingOutputStream::AddFloat(float value) {
    Tagged(DATA_TYPE::FLOAT, std::bit_cast<std::uint32_t>(value), FLOAT_SIZE);
}

void RingOutputStream::AddString(std::string_view value) {
    // The length counts bytes, not characters; an empty text is the tag and a length of 0.
    Tagged(DATA_TYPE::STRING, static_cast<std::uint32_t>(value.size()), INT_SIZE);
    AddData(std::span(reinterpret_cast<const std::uint8_t*>(value.data()), value.size()));
}

// The count is not sent, so the reader has to pass the same number to GetBytes.
void RingOutputStream::AddBytes(std::span<const std::uint8_t> bytes) {
    WriteType(DATA_TYPE::BYTE);
    AddData(bytes);
}

bool RingOutputStream::WritePacket(Packet& packet) {
    // Offsets count from the first unread byte, so they hold when the buffer grows during Write
    // and when earlier frames are still waiting. With 20 bytes waiting, the id is at 20, the index
    // at 22, the length at 24 and the body at 28. Write must only append; consuming bytes would
    // shift these positions.
    const int header = ValidLength();
    Raw(packet.GetPacketID(), SHORT_SIZE);
    Raw(packet.GetPacketIndex(), SHORT_SIZE);
    // Holds the place of the length, which is known only after Write.
    Raw(0, INT_SIZE);
    const int bodyAt = ValidLength();
    const bool written = packet.Write(*this);
    const int bodyLength = ValidLength() - bodyAt;
    std::uint8_t length[4];
    for (int i = 0; i < 4; ++i) {
        length[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(bodyLength) >> (8 * i));
    }
    WriteAt(header + SHORT_SIZE + SHORT_SIZE, length);
    if (bodyLength > 0) {
        // The body may wrap around the end of the ring, so it is enciphered in a contiguous copy
        // and written back over itself.
        m_Body.resize(static_cast<std::size_t>(bodyLength));
        PeekAt(bodyAt, m_Body);
        Crypt::crypt_make(m_Body, bodyLength, packet.GetPacketIndex(), true);
        WriteAt(bodyAt, m_Body);
    }
    return written;
}

} // namespace brumbix::tcp
