#pragma once

#include "framework/services/tcp/Packet.h"
#include "framework/services/tcp/RingInputStream.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace brumbix::tcp {

class PacketFactoryManager;

// Cuts the received byte stream into packets: frames may arrive split over several receives or several
// in one. A frame announcing a negative body or one above MAX_BODY_LENGTH is refused, and the stream
// must then be closed.
class FrameReader {
public:
    explicit FrameReader(PacketFactoryManager& factories);

    // Appends the bytes and moves every packet they complete into `packets`, in order. A packet that does
    // not read cleanly is dropped, with a line for the log in `problems`. False after a bad length (the
    // line in `problems`); nothing is read from then on.
    bool Receive(std::span<const std::uint8_t> bytes, std::vector<std::unique_ptr<Packet>>& packets,
                 std::vector<std::string>& problems);
    void Clear();

private:
    PacketFactoryManager& m_Factories;
    RingInputStream m_RecvStream;
    RingInputStream m_ParseStream;
    std::vector<std::uint8_t> m_Body; // reused
    bool m_Broken = false;
};

} // namespace brumbix::tcp
