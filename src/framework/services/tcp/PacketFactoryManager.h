#pragma once

#include "framework/services/tcp/PacketFactory.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace brumbix::tcp {

// Packet factories by packet id. Safe from any thread (the receive handler creates packets on the
// socket's worker).
class PacketFactoryManager {
public:
    // Registers the factory under its id unless the id is taken; returns whether it was registered.
    bool AddFactory(std::unique_ptr<PacketFactory> factory);
    // A new packet of the id; none for an id of m_Size or more or an id without factory.
    std::unique_ptr<Packet> CreatePacket(std::uint16_t packetID);
    void RemovePacket(std::unique_ptr<Packet> packet) { (void)packet; }

private:
    std::mutex m_Mutex;
    std::unordered_map<std::uint16_t, std::unique_ptr<PacketFactory>> m_FactoriesHashTable;
    int m_Size = 1400;
};

} // namespace brumbix::tcp
