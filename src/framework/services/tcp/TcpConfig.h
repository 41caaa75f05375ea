#pragma once

namespace brumbix::tcp {

class PacketFactoryManager;

// Sizes of the TCP client's frames and buffers.
struct TcpConfig {
    static constexpr int RECV_BUFFER_SIZE = 32768;
    static constexpr int PACKET_HEADER_SIZE = 8;
    static constexpr int PACKET_MAX_LENGTH = 1400;
    // A frame announcing a longer body (or a negative one) closes the connection.
    static constexpr int MAX_BODY_LENGTH = 1024 * 1024;

    // The program's one packet factory registry, made on first use.
    static PacketFactoryManager& g_PacketFactoryManager();
};

// Tags of the values inside a packet body.
enum class DATA_TYPE : unsigned char {
    NONE = 0,
    BYTE = 1,
    INT16 = 2,
    INT32 = 3,
    INT64 = 4,
    SBYTE = 5,
    UINT16 = 6,
    UINT32 = 7,
    UINT64 = 8,
    FLOAT = 9,
    STRING = 10,
};

} // namespace brumbix::tcp
