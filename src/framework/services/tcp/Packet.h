/*
 * Defines the interface that packets share: Read and Write move the body from and to the ring
 * streams, and Execute acts on it. The defaults touch no data and report success for reading and
 * writing, so a derived class overrides just the directions it uses.
 */
#pragma once

#include <cstdint>

namespace brumbix::tcp {

class RingInputStream;
class RingOutputStream;

// Results of Execute.
enum PACKET_EXE : int {
    PACKET_EXE_ERROR = 0,
    PACKET_EXE_BREAK = 1,
    PACKET_EXE_CONTINUE = 2,
    PACKET_EXE_NOTREMOVE = 3,
    PACKET_EXE_NOTREMOVE_ERROR = 4,
};

// Base of every packet of the TCP client.
class Packet {
public:
    virtual ~Packet() = default;

    virtual void CleanUp() {}
    virtual bool Read(RingInputStream& iStream) {
        (void)iStream;
        return true;
    }
    virtual bool Write(RingOutputStream& oStream) {
        (void)oStream;
        return true;
    }
    // The default result has the same value as PACKET_EXE_ERROR.
    virtual int Execute() { return 0; }
    virtual std::uint16_t GetPacketID() const { return 0; }

    std::uint16_t GetPacketIndex() const { return m_Index; }
    void SetPacketIndex(std::uint16_t index) { m_Index = index; }
    std::uint8_t GetPacketStatus() const { return m_Status; }
    void SetPacketStatus(std::uint8_t status) { m_Status = status; }

protected:
    std::uint16_t m_Index = 0;
    std::uint8_t m_Status = 0;
};

} // namespace brumbix::tcp
