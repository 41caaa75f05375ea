/*
 * Maps packet ids to the factories that build them: AddFactory fills the table, CreatePacket looks
 * an id up, and both hold m_Mutex while they touch it.
 */
#include "framework/services/tcp/PacketFactoryManager.h"

#include "framework/services/tcp/TcpConfig.h"

namespace brumbix::tcp {

PacketFactoryManager& TcpConfig::g_PacketFactoryManager() {
    static PacketFactoryManager manager;
    return manager;
}

bool PacketFactoryManager::AddFactory(std::unique_ptr<PacketFactory> factory) {
    if (!factory) {
        return false;
    }
    std::lock_guard lock(m_Mutex);
    const std::uint16_t id = factory->GetPacketID();
    // A repeated id keeps the first factory; the rejected one is destroyed.
    return m_FactoriesHashTable.emplace(id, std::move(factory)).second;
}

std::unique_ptr<Packet> PacketFactoryManager::CreatePacket(std::uint16_t packetID) {
    // Ids 0 to 1399 reach the lookup; 1400 does not.
    if (packetID >= m_Size) {
        return nullptr;
    }
    std::lock_guard lock(m_Mutex);
    auto it = m_FactoriesHashTable.find(packetID);
    return it == m_FactoriesHashTable.end() ? nullptr : it->second->CreatePacket();
}

} // namespace brumbix::tcp
