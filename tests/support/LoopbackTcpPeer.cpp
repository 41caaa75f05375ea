/*
 * Accepts one loopback client on a background thread and collects the bytes it sends until the
 * connection ends. Run() publishes the client, the received bytes and the end of the stream under
 * m_Mutex and signals m_Changed, on which the Wait methods check their own condition. Send()
 * writes from the caller's thread, so both directions can be active at once.
 */
#include "support/LoopbackTcpPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace brumbix::test {
namespace {

// With a backlog of 0 the socket is bound but does not listen, which is enough for
// UnusedLoopbackPort() to learn a port number. The zeroed address asks the system for a free port,
// and getsockname reads it back.
int ListenOnLoopback(int& port, int backlog) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        (backlog > 0 && ::listen(fd, backlog) != 0) ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("cannot bind a loopback port");
    }
    port = ntohs(address.sin_port);
    return fd;
}

} // namespace

int UnusedLoopbackPort() {
    int port = 0;
    ::close(ListenOnLoopback(port, 0));
    return port;
}

LoopbackTcpPeer::LoopbackTcpPeer() {
    m_Listen = ListenOnLoopback(m_Port, 4);
    m_Thread = std::thread([this] { Run(); });
}

LoopbackTcpPeer::~LoopbackTcpPeer() {
    ::shutdown(m_Listen, SHUT_RDWR);
    {
        // The client is shut down rather than closed here: that ends a blocked recv in Run() while
        // the descriptor stays valid until the thread is joined.
        std::lock_guard lock(m_Mutex);
        if (m_Client >= 0) {
            ::shutdown(m_Client, SHUT_RDWR);
        }
    }
    m_Thread.join();
    ::close(m_Listen);
    if (m_Client >= 0) {
        ::close(m_Client);
    }
}

void LoopbackTcpPeer::Run() {
    const int fd = ::accept4(m_Listen, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
        return;
    }
    {
        std::lock_guard lock(m_Mutex);
        m_Client = fd;
    }
    m_Changed.notify_all();
    std::uint8_t chunk[4096];
    for (;;) {
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        // The lock is taken only after recv returns, so a silent client does not block the other
        // methods.
        std::lock_guard lock(m_Mutex);
        if (n <= 0) {
            m_ClientClosed = true;
            m_Changed.notify_all();
            return;
        }
        m_Received.insert(m_Received.end(), chunk, chunk + n);
        m_Changed.notify_all();
    }
}

bool LoopbackTcpPeer::WaitForClient(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_Mutex);
    return m_Changed.wait_for(lock, timeout, [&] { return m_Client >= 0; });
}

bool LoopbackTcpPeer::Send(std::span<const std::uint8_t> bytes) {
    int fd = -1;
    {
        // Only the descriptor is read under the lock; sending outside it lets Run() go on
        // recording while send blocks.
        std::lock_guard lock(m_Mutex);
        fd = m_Client;
    }
    std::size_t sent = 0;
    while (fd >= 0 && sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return fd >= 0;
}

bool LoopbackTcpPeer::WaitForBytes(std::size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_Mutex);
    return m_Changed.wait_for(lock, timeout, [&] { return m_Received.size() >= count; });
}

std::vector<std::uint8_t> LoopbackTcpPeer::Received() {
    std::lock_guard lock(m_Mutex);
    return m_Received;
}

// Also becomes true after CloseClient(), because shutting down this side makes recv in Run()
// return 0.
bool LoopbackTcpPeer::WaitForClientClosed(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_Mutex);
    return m_Changed.wait_for(lock, timeout, [&] { return m_ClientClosed; });
}

void LoopbackTcpPeer::CloseClient() {
    // m_Client keeps its value, so WaitForClient() still succeeds afterwards and the destructor
    // closes the descriptor.
    std::lock_guard lock(m_Mutex);
    if (m_Client >= 0) {
        ::shutdown(m_Client, SHUT_RDWR);
    }
}

} // namespace brumbix::test
