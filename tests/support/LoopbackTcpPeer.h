#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace brumbix::test {

// A TCP server on 127.0.0.1 and a port the system picks that takes one client, records what it sends and
// sends what the test gives it.
class LoopbackTcpPeer {
public:
    LoopbackTcpPeer();
    ~LoopbackTcpPeer();
    LoopbackTcpPeer(const LoopbackTcpPeer&) = delete;
    LoopbackTcpPeer& operator=(const LoopbackTcpPeer&) = delete;

    int Port() const { return m_Port; }

    bool WaitForClient(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Sends to the client; false when there is none or it has gone.
    bool Send(std::span<const std::uint8_t> bytes);
    // Waits until the client has sent at least `count` bytes in all; false after `timeout`.
    bool WaitForBytes(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    std::vector<std::uint8_t> Received();
    // Waits until the client has closed its side.
    bool WaitForClientClosed(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Ends the connection from this side.
    void CloseClient();

private:
    void Run();

    int m_Listen = -1;
    int m_Port = 0;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    int m_Client = -1;
    bool m_ClientClosed = false;
    std::vector<std::uint8_t> m_Received;
    std::thread m_Thread;
};

// A port on 127.0.0.1 where nothing listens (it was taken and given back).
int UnusedLoopbackPort();

} // namespace brumbix::test
