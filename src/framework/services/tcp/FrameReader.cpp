/*
 * Collects received bytes in m_RecvStream and cuts them into frames of a fixed header and a body
 * of announced length. Each complete body is copied through m_Body into m_ParseStream, where a
 * packet made by the factories for the frame's id reads it. After a bad length m_Broken blocks
 * Receive until Clear is called.
 */
#include "framework/services/tcp/FrameReader.h"

#include "framework/core/utility/TextFormat.h"
#include "framework/services/tcp/PacketFactoryManager.h"
#include "framework/services/tcp/TcpConfig.h"

namespace brumbix::tcp {

FrameReader::FrameReader(PacketFactoryManager& factories) : m_Factories(factories) {
    m_RecvStream.Init(TcpConfig::PACKET_MAX_LENGTH);
    m_ParseStream.Init(TcpConfig::PACKET_MAX_LENGTH);
}

void FrameReader::Clear() {
    m_RecvStream.Clear();
    m_ParseStream.Clear();
    m_Broken = false;
}

bool FrameReader::Receive(std::span<const std::uint8_t> bytes, std::vector<std::unique_ptr<Packet>>& packets,
                          std::vector<std::string>& problems) {
    if (m_Broken) {
        return false;
    }
    m_RecvStream.AddData(bytes);
    std::uint8_t header[TcpConfig::PACKET_HEADER_SIZE];
    while (m_RecvStream.ValidLength() >= TcpConfig::PACKET_HEADER_SIZE) {
        // Read only looks at the bytes; Delete removes them. An incomplete frame therefore keeps
        // its header, which is read again on the next call.
        m_RecvStream.Read(header, TcpConfig::PACKET_HEADER_SIZE);
        const auto id = static_cast<std::uint16_t>(header[0] | (header[1] << 8));
        // Little-endian: bytes 2C 01 00 00 give 300. The parts are joined unsigned so that a set
        // top bit gives a negative length, which is refused below.
        const auto length = static_cast<std::int32_t>(
            static_cast<std::uint32_t>(header[4]) | (static_cast<std::uint32_t>(header[5]) << 8) |
            (static_cast<std::uint32_t>(header[6]) << 16) | (static_cast<std::uint32_t>(header[7]) << 24));
        if (length < 0 || length > TcpConfig::MAX_BODY_LENGTH) {
            problems.push_back(Format(
                "TCP frame of packet {0} announces a body of {1} bytes; the connection closes.", id, length));
            // The frame border is lost, so nothing after it can be read. Packets completed earlier
            // in this call stay in the caller's list.
            m_Broken = true;
            return false;
        }
        if (m_RecvStream.ValidLength() - TcpConfig::PACKET_HEADER_SIZE < length) {
            break;
        }
        m_RecvStream.Delete(TcpConfig::PACKET_HEADER_SIZE);
        m_Body.resize(static_cast<std::size_t>(length));
        m_RecvStream.Read(m_Body, length);
        m_RecvStream.Delete(length);

        m_ParseStream.Clear();
        m_ParseStream.AddData(m_Body);
        std::unique_ptr<Packet> packet = m_Factories.CreatePacket(id);
        // The frame is already removed, so an id without a packet is skipped without a problem
        // line and reading goes on with the next frame.
        if (!packet) {
            continue;
        }
        const bool read = packet->Read(m_ParseStream);
        // The stream holds this body alone, so a packet that reads too far cannot take bytes of
        // the next frame. Bytes it leaves unread are discarded without counting as a problem.
        const bool clean = read && !m_ParseStream.Failed();
        m_ParseStream.Clear();
        if (clean) {
            packets.push_back(std::move(packet));
        } else {
            problems.push_back(Format("TCP packet {0} could not be read and is dropped.", id));
        }
    }
    return true;
}

} // namespace brumbix::tcp
