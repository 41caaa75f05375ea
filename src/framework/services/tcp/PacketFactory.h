#pragma once

#include "framework/services/tcp/Packet.h"

#include <cstdint>
#include <memory>

namespace brumbix::tcp {

// Makes the packets of one id.
class PacketFactory {
public:
    virtual ~PacketFactory() = default;
    virtual std::unique_ptr<Packet> CreatePacket() = 0;
    virtual std::uint16_t GetPacketID() const = 0;
    virtual int GetPacketMaxSize() const = 0;
};

} // namespace brumbix::tcp
