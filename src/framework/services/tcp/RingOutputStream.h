#pragma once

#include "framework/services/tcp/RingStream.h"
#include "framework/services/tcp/TcpConfig.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace brumbix::tcp {

class Packet;

// Typed writes of tagged values, each in the narrowest tag that holds it (the narrower ranges stop one
// short of the type's full range), and the framing of packets.
class RingOutputStream : public RingStream {
public:
    void AddByte(std::uint8_t value);
    void AddSByte(std::int8_t value);
    void AddInt16(std::int16_t value);
    void AddInt32(std::int32_t value);
    void AddInt64(std::int64_t value);
    void AddUInt16(std::uint16_t value);
    void AddUInt32(std::uint32_t value);
    void AddUInt64(std::uint64_t value);
    void AddFloat(float value);
    void AddString(std::string_view value);
    // The tag BYTE once, then the bytes with no length.
    void AddBytes(std::span<const std::uint8_t> bytes);
    void WriteType(DATA_TYPE t);

    // Appends the packet's frame: id, index, body length, then its body enciphered for its index.
    // Returns what the packet's Write returned.
    bool WritePacket(Packet& packet);

private:
    void Raw(std::uint64_t value, int size);
    void Tagged(DATA_TYPE t, std::uint64_t value, int size);

    std::vector<std::uint8_t> m_Body; // reused for enciphering
};

} // namespace brumbix::tcp
