/*
 * Each Begin call checks its preconditions under m_Mutex, records the operation in a queue or a
 * Pending slot, and writes a byte to a pipe so that the worker's poll returns. Run then reads that
 * state afresh, carries out what the non-blocking socket is ready for and hands the result to
 * Deliver, which drops it if Close has raised m_Generation since. Where both locks are needed,
 * m_HandlerMutex is taken before m_Mutex; handlers run without m_Mutex, so they can begin the next
 * operation. A name lookup blocks the worker, and the socket's other operations wait until it
 * returns.
 */
#include "host/net/AsyncTcpSocket.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <optional>
#include <poll.h>
#include <unistd.h>

namespace brumbix::host {
namespace {

std::string ErrnoText(int code) {
    return std::string(std::strerror(code));
}

} // namespace

AsyncTcpSocket::AsyncTcpSocket() = default;

// Close goes first: it raises the generation, so a lookup still blocking the worker has its result
// dropped. The join then waits for that lookup to return. The pipe is closed last, because the
// worker polls and reads it until it ends.
AsyncTcpSocket::~AsyncTcpSocket() {
    Close();
    {
        std::lock_guard lock(m_Mutex);
        m_Stop = true;
        Wake();
    }
    if (m_Thread.joinable()) {
        m_Thread.join();
    }
    if (m_WakeRead >= 0) {
        ::close(m_WakeRead);
        ::close(m_WakeWrite);
    }
}

// Call with m_Mutex held: a new worker then blocks at its first lock until the caller has queued
// its operation. If the pipe cannot be made, m_Thread stays unjoinable, which is how the callers
// notice.
void AsyncTcpSocket::EnsureWorker() {
    if (m_Thread.joinable()) {
        return;
    }
    int fds[2];
    if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) {
        return;
    }
    m_WakeRead = fds[0];
    m_WakeWrite = fds[1];
    m_Thread = std::thread([this] { Run(); });
}

// Call with m_Mutex held. A full pipe refuses the byte, but then the unread bytes already make
// poll return, so the result of the write does not matter.
void AsyncTcpSocket::Wake() {
    if (m_WakeWrite >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_WakeWrite, &byte, 1);
    }
}

Result<void> AsyncTcpSocket::BeginLookup(const std::string& hostName, int port, LookupHandler done) {
    std::lock_guard lock(m_Mutex);
    EnsureWorker();
    if (!m_Thread.joinable()) {
        return Fail("The socket's worker could not start.");
    }
    m_Lookups.push_back(Lookup{hostName, port, std::move(done), m_Generation});
    Wake();
    return {};
}

Result<void> AsyncTcpSocket::Open(int family) {
    std::lock_guard lock(m_Mutex);
    if (m_Fd >= 0) {
        return Fail("The socket is already open.");
    }
    const int fd = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd < 0) {
        return Fail(ErrnoText(errno));
    }
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    m_Fd = fd;
    m_Connected = false;
    return {};
}

Result<void> AsyncTcpSocket::BeginConnect(const TcpEndpoint& endpoint, ConnectHandler done) {
    std::lock_guard lock(m_Mutex);
    EnsureWorker();
    if (m_Fd < 0 || !m_Thread.joinable()) {
        return Fail("The socket is closed.");
    }
    if (m_Connect.active) {
        return Fail("A connect is already pending.");
    }
    // A non-blocking connect normally reports EINPROGRESS. One that succeeds at once takes the
    // same path: the worker finds the socket writable and reads error code 0, so the handler never
    // runs inside this call.
    if (::connect(m_Fd, reinterpret_cast<const sockaddr*>(&endpoint.address), endpoint.length) != 0 &&
        errno != EINPROGRESS) {
        return Fail(ErrnoText(errno));
    }
    m_Connect.active = true;
    m_Connect.connectDone = std::move(done);
    Wake();
    return {};
}

// Does not start the worker; a lookup or connect must have done so. A receive begun while a
// connect is pending is accepted, but Run does not poll for it until the connect has ended.
Result<void> AsyncTcpSocket::BeginReceive(std::span<std::uint8_t> buffer, ReceiveHandler done) {
    std::lock_guard lock(m_Mutex);
    if (m_Fd < 0 || !m_Thread.joinable()) {
        return Fail("The socket is closed.");
    }
    if (m_Receive.active) {
        return Fail("A receive is already pending.");
    }
    m_Receive.active = true;
    m_Receive.receive = buffer;
    m_Receive.receiveDone = std::move(done);
    Wake();
    return {};
}

Result<void> AsyncTcpSocket::BeginSend(std::span<const std::uint8_t> data, SendHandler done) {
    std::lock_guard lock(m_Mutex);
    if (m_Fd < 0 || !m_Thread.joinable()) {
        return Fail("The socket is closed.");
    }
    if (m_Send.active) {
        return Fail("A send is already pending.");
    }
    m_Send.active = true;
    m_Send.send = data;
    m_Send.sent = 0;
    m_Send.sendDone = std::move(done);
    Wake();
    return {};
}

bool AsyncTcpSocket::IsOpen() const {
    std::lock_guard lock(m_Mutex);
    return m_Fd >= 0;
}

bool AsyncTcpSocket::Connected() const {
    std::lock_guard lock(m_Mutex);
    return m_Fd >= 0 && m_Connected;
}

void AsyncTcpSocket::Shutdown() {
    std::lock_guard lock(m_Mutex);
    if (m_Fd >= 0) {
        ::shutdown(m_Fd, SHUT_RDWR);
    }
    m_Connected = false;
}

void AsyncTcpSocket::Close() {
    // Same lock order as in Deliver. Taking the handler lock is what waits for a running handler;
    // it is not recursive, so a handler calling Close would wait for itself.
    std::lock_guard handlerLock(m_HandlerMutex);
    std::lock_guard lock(m_Mutex);
    ++m_Generation;
    if (m_Fd >= 0) {
        if (m_Connected) {
            ::shutdown(m_Fd, SHUT_RDWR);
        }
        ::close(m_Fd);
        m_Fd = -1;
    }
    m_Connected = false;
    m_Lookups.clear();
    m_Connect = Pending{};
    m_Receive = Pending{};
    m_Send = Pending{};
    // The worker may still be polling the descriptor just closed; the wake makes it go round and
    // build its poll set again.
    Wake();
}

// Close needs the handler lock to raise the generation, so the generation cannot change between
// the check and the call, although m_Mutex is released in between.
void AsyncTcpSocket::Deliver(std::uint64_t generation, const std::function<void()>& call) {
    std::lock_guard handlerLock(m_HandlerMutex);
    {
        std::lock_guard lock(m_Mutex);
        if (generation != m_Generation) {
            return;
        }
    }
    call();
}

void AsyncTcpSocket::RunLookup(Lookup job) {
    std::vector<TcpEndpoint> found;
    std::string error;
    if (job.hostName.empty()) {
        error = "The host name is empty.";
    } else {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_protocol = IPPROTO_TCP;
        addrinfo* list = nullptr;
        const int rc = ::getaddrinfo(job.hostName.c_str(), std::to_string(job.port).c_str(), &hints, &list);
        if (rc != 0) {
            error = ::gai_strerror(rc);
        } else {
            for (addrinfo* a = list; a != nullptr; a = a->ai_next) {
                if (a->ai_addrlen > sizeof(sockaddr_storage)) {
                    continue;
                }
                TcpEndpoint ep;
                std::memcpy(&ep.address, a->ai_addr, a->ai_addrlen);
                ep.length = a->ai_addrlen;
                found.push_back(ep);
            }
            ::freeaddrinfo(list);
            if (found.empty()) {
                error = "No address was found for the host.";
            }
        }
    }
    // Uses the generation stored when the lookup was queued, so a Close during the blocking
    // getaddrinfo call drops the result.
    Deliver(job.generation, [&] { job.done(found, error); });
}

void AsyncTcpSocket::Run() {
    for (;;) {
        std::optional<Lookup> job;
        pollfd fds[2] = {{m_WakeRead, POLLIN, 0}, {-1, 0, 0}};
        nfds_t count = 1;
        std::uint64_t generation = 0;
        {
            std::lock_guard lock(m_Mutex);
            if (m_Stop) {
                return;
            }
            // Queued lookups go before socket work, one per pass and in the order they were begun.
            if (!m_Lookups.empty()) {
                job = std::move(m_Lookups.front());
                m_Lookups.erase(m_Lookups.begin());
            } else if (m_Fd >= 0) {
                short events = 0;
                if (m_Connect.active || m_Send.active) {
                    events |= POLLOUT;
                }
                if (m_Receive.active && !m_Connect.active) {
                    events |= POLLIN;
                }
                // With nothing pending the socket stays out of the poll set. POLLHUP and POLLERR
                // are reported even when not asked for, and a dead socket would keep the loop
                // spinning.
                if (events != 0) {
                    fds[1] = {m_Fd, events, 0};
                    count = 2;
                }
            }
            generation = m_Generation;
        }
        if (job) {
            RunLookup(std::move(*job));
            continue;
        }
        if (::poll(fds, count, -1) < 0 && errno != EINTR) {
            return;
        }
        char drain[64];
        // Emptied before the state is read again at the top of the loop. A request whose byte is
        // consumed here is seen by that read, and a later byte wakes the next poll.
        while (::read(m_WakeRead, drain, sizeof drain) > 0) {
        }
        if (count < 2 || fds[1].revents == 0) {
            continue;
        }
        const short ready = fds[1].revents;
        std::vector<std::function<void()>> calls;
        {
            std::lock_guard lock(m_Mutex);
            // During the poll Close may have run and Open may have reused the same descriptor
            // number; the readiness then belongs to the old socket.
            if (generation != m_Generation || m_Fd < 0) {
                continue;
            }
            // An error or hang-up counts as both writable and readable, so that the pending
            // operation makes its system call and picks up the actual error.
            const bool writable = (ready & (POLLOUT | POLLERR | POLLHUP)) != 0;
            const bool readable = (ready & (POLLIN | POLLERR | POLLHUP)) != 0;
            if (m_Connect.active && writable) {
                int code = 0;
                socklen_t size = sizeof code;
                ::getsockopt(m_Fd, SOL_SOCKET, SO_ERROR, &code, &size);
                m_Connected = code == 0;
                std::string text = code == 0 ? std::string() : ErrnoText(code);
                calls.push_back([done = std::move(m_Connect.connectDone), text] { done(text); });
                // The slot is freed before the handler runs, so the handler can begin another
                // operation of the same kind.
                m_Connect = Pending{};
            } else {
                if (m_Receive.active && readable) {
                    const ssize_t n = ::recv(m_Fd, m_Receive.receive.data(), m_Receive.receive.size(), 0);
                    // Would-block and interrupted reads leave the receive pending for the next
                    // poll. Zero and real errors complete it and clear m_Connected.
                    if (n >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                        const int code = errno;
                        std::string text = n < 0 ? ErrnoText(code) : std::string();
                        if (n <= 0) {
                            m_Connected = false;
                        }
                        const long got = n < 0 ? -1L : static_cast<long>(n);
                        calls.push_back(
                            [done = std::move(m_Receive.receiveDone), got, text] { done(got, text); });
                        m_Receive = Pending{};
                    }
                }
                if (m_Send.active && writable) {
                    std::string text;
                    bool finished = false;
                    // Sends until all is out or the socket's buffer is full. If 6000 of 10000
                    // bytes are taken before EAGAIN, sent stays at 6000 and the next writable poll
                    // goes on from there. MSG_NOSIGNAL turns a broken connection into an error
                    // code instead of a SIGPIPE, which would end the process by default.
                    while (m_Send.sent < m_Send.send.size()) {
                        const ssize_t n = ::send(m_Fd, m_Send.send.data() + m_Send.sent,
                                                 m_Send.send.size() - m_Send.sent, MSG_NOSIGNAL);
                        if (n > 0) {
                            m_Send.sent += static_cast<std::size_t>(n);
                        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
                            break;
                        } else {
                            text = n < 0 ? ErrnoText(errno) : std::string("The send made no progress.");
                            m_Connected = false;
                            finished = true;
                            break;
                        }
                    }
                    // Empty data skips the loop and completes here, with no error.
                    if (m_Send.sent >= m_Send.send.size()) {
                        finished = true;
                    }
                    if (finished) {
                        calls.push_back([done = std::move(m_Send.sendDone), text] { done(text); });
                        m_Send = Pending{};
                    }
                }
            }
        }
        // Run outside m_Mutex. The generation is checked for each call, so a Close between two of
        // them still drops the second.
        for (const auto& call : calls) {
            Deliver(generation, call);
        }
    }
}

} // namespace brumbix::host
