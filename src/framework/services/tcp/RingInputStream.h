#pragma once

#include "framework/services/tcp/RingStream.h"
#include "framework/services/tcp/TcpConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brumbix::tcp {

// Typed reads of tagged values. A Get on an empty stream returns 0 and reads nothing; a tag it does not
// accept yields 0 and leaves the value's bytes unread. A value cut short reads as 0, consumes nothing
// more and marks the stream Failed.
class RingInputStream : public RingStream {
public:
    std::uint8_t GetByte();
    std::int8_t GetSByte();
    std::int16_t GetInt16();
    std::int32_t GetInt32();
    std::int64_t GetInt64();
    std::uint16_t GetUInt16();
    std::uint32_t GetUInt32();
    std::uint64_t GetUInt64();
    float GetFloat();
    std::string GetString();
    // The tag BYTE, then `max` raw bytes; `max` zeros when the tag does not match.
    std::vector<std::uint8_t> GetBytes(int max);

    DATA_TYPE readType();
    std::uint8_t readByte();
    std::int8_t readSByte();
    std::int16_t readInt16();
    std::uint16_t readUInt16();
    std::int32_t readInt32();
    std::uint32_t readUInt32();
    std::int64_t readInt64();
    std::uint64_t readUInt64();
    float readFloat();
    // A 4-byte length, then that many bytes of UTF-8; a length of 0 or less is the empty text.
    std::string readString();

    // A read ran past the unread bytes since the last Clear.
    bool Failed() const { return m_Failed; }
    void Clear() override;

private:
    std::uint64_t ReadRaw(int size);

    bool m_Failed = false;
};

} // namespace brumbix::tcp
