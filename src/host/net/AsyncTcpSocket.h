#pragma once

#include "host/Result.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <vector>

namespace brumbix::host {

// A resolved address and port.
struct TcpEndpoint {
    sockaddr_storage address{};
    socklen_t length = 0;
    bool IsV6() const { return address.ss_family == AF_INET6; }
    int Family() const { return address.ss_family; }
};

// One TCP stream socket whose name lookup, connect, receive and send complete on a worker thread of its
// own (started with the first operation). At most one operation of each kind is pending at a time.
// Handlers run one at a time on the worker; they may start further operations and call Shutdown, but
// never Close.
class AsyncTcpSocket {
public:
    using LookupHandler =
        std::function<void(const std::vector<TcpEndpoint>& found, const std::string& error)>;
    using ConnectHandler = std::function<void(const std::string& error)>;
    // count > 0: bytes received; 0: the peer closed; -1: failed, see error.
    using ReceiveHandler = std::function<void(long count, const std::string& error)>;
    using SendHandler = std::function<void(const std::string& error)>;

    AsyncTcpSocket();
    ~AsyncTcpSocket();
    AsyncTcpSocket(const AsyncTcpSocket&) = delete;
    AsyncTcpSocket& operator=(const AsyncTcpSocket&) = delete;

    // Each fails when the operation cannot start; once started, its handler tells how it ended.
    [[nodiscard]] Result<void> BeginLookup(const std::string& hostName, int port, LookupHandler done);
    // A non-blocking stream socket of the family with Nagle's delay off; replaces no open socket.
    [[nodiscard]] Result<void> Open(int family);
    [[nodiscard]] Result<void> BeginConnect(const TcpEndpoint& endpoint, ConnectHandler done);
    // Fills `buffer`, which must outlive the receive.
    [[nodiscard]] Result<void> BeginReceive(std::span<std::uint8_t> buffer, ReceiveHandler done);
    // Sends all of `data`, which must outlive the send.
    [[nodiscard]] Result<void> BeginSend(std::span<const std::uint8_t> data, SendHandler done);

    bool IsOpen() const;
    // Connected and neither closed by the peer nor failed.
    bool Connected() const;

    // Shuts both directions down; the socket stays open and pending operations end as they will.
    void Shutdown();
    // Shuts down and closes the socket and forgets every pending operation, lookups included; their
    // handlers never run. Waits for a handler that is running. Never call it from a handler.
    void Close();

private:
    struct Lookup {
        std::string hostName;
        int port = 0;
        LookupHandler done;
        std::uint64_t generation = 0;
    };
    struct Pending {
        bool active = false;
        std::span<std::uint8_t> receive;
        std::span<const std::uint8_t> send;
        std::size_t sent = 0;
        ConnectHandler connectDone;
        ReceiveHandler receiveDone;
        SendHandler sendDone;
    };

    void EnsureWorker();
    void Wake();
    void Run();
    void RunLookup(Lookup job);
    void Deliver(std::uint64_t generation, const std::function<void()>& call);

    mutable std::mutex m_Mutex; // everything below but the handler lock
    std::mutex m_HandlerMutex;  // held while a handler runs
    std::thread m_Thread;
    int m_WakeRead = -1;
    int m_WakeWrite = -1;
    bool m_Stop = false;
    std::uint64_t m_Generation = 1; // raised by Close: older completions are dropped
    int m_Fd = -1;
    bool m_Connected = false;
    std::vector<Lookup> m_Lookups;
    Pending m_Connect;
    Pending m_Receive;
    Pending m_Send;
};

} // namespace brumbix::host
