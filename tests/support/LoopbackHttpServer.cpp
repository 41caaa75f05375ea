/*
 * Serves HTTP over loopback with one accepting thread and one thread per connection. Accept()
 * passes each connection to Serve(), which reads a single request, records it, picks its reply and
 * closes the connection after answering. Routes, release counts, recorded requests and the
 * stopping flag are shared under m_Mutex, and m_Changed wakes both tests waiting for requests and
 * workers holding a reply. Set a route before its request arrives, since Serve() copies the reply
 * when it records the request.
 */
#include "support/LoopbackHttpServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace brumbix::test {
namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter keeps bytes above 127 from reaching tolower as negative values,
    // which it does not accept.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void SendAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, so the loop goes on from what was sent.
        // MSG_NOSIGNAL turns a client that has gone into an error return instead of a SIGPIPE that
        // would end the test process.
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return;
        }
        sent += static_cast<std::size_t>(n);
    }
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    m_Listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose; getsockname below writes the chosen port back into address.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (m_Listen < 0 || ::bind(m_Listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_Listen, 64) != 0 ||
        ::getsockname(m_Listen, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("the loopback HTTP server cannot listen");
    }
    m_Port = ntohs(address.sin_port);
    m_Acceptor = std::thread([this] { Accept(); });
}

// The flag and the client shutdowns free workers blocked in a wait or in recv, and the listener's
// shutdown ends accept4. Only once the acceptor is joined can m_Workers no longer grow.
LoopbackHttpServer::~LoopbackHttpServer() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
        for (const int fd : m_Clients) {
            ::shutdown(fd, SHUT_RDWR);
        }
    }
    m_Changed.notify_all();
    ::shutdown(m_Listen, SHUT_RDWR);
    m_Acceptor.join();
    ::close(m_Listen);
    // Workers take m_Mutex as they finish, so they are joined from a local list with the mutex
    // free; joining under the lock would deadlock.
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(m_Mutex);
        workers.swap(m_Workers);
    }
    for (auto& worker : workers) {
        worker.join();
    }
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_Port) + path;
}

void LoopbackHttpServer::Route(const std::string& path, Reply reply) {
    std::lock_guard lock(m_Mutex);
    m_Routes[path] = std::move(reply);
}

void LoopbackHttpServer::Release(const std::string& path, int count) {
    {
        std::lock_guard lock(m_Mutex);
        // Releases add up as permits: after Release(path, 2) with nothing waiting, the next two
        // held requests take the count from 2 to 0 and a third one waits.
        m_Released[path] += count;
    }
    m_Changed.notify_all();
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(m_Mutex);
    return m_Requests;
}

int LoopbackHttpServer::Count(const std::string& path) const {
    std::lock_guard lock(m_Mutex);
    return static_cast<int>(std::count_if(m_Requests.begin(), m_Requests.end(),
                                          [&](const Request& r) { return r.path == path; }));
}

bool LoopbackHttpServer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_Mutex);
    return m_Changed.wait_for(lock, timeout, [&] { return m_Requests.size() >= count; });
}

void LoopbackHttpServer::Accept() {
    for (;;) {
        const int fd = ::accept4(m_Listen, nullptr, nullptr, SOCK_CLOEXEC);
        // With the check and the registration under one lock, a client is either in m_Clients when
        // the destructor shuts them down or closed here.
        std::lock_guard lock(m_Mutex);
        if (fd < 0 || m_Stopping) {
            if (fd >= 0) {
                ::close(fd);
            }
            return;
        }
        m_Clients.push_back(fd);
        m_Workers.emplace_back([this, fd] { Serve(fd); });
    }
}

void LoopbackHttpServer::Serve(int fd) {
    std::string data;
    char chunk[4096];
    std::size_t headerEnd = std::string::npos;
    // The whole buffer is searched after each read, since the blank line can be split between two
    // reads.
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) {
            break;
        }
        data.append(chunk, static_cast<std::size_t>(n));
    }
    Request request;
    Reply reply{404, "not found"};
    bool answer = headerEnd != std::string::npos;
    if (answer) {
        const std::string head = data.substr(0, headerEnd);
        std::size_t lineEnd = head.find("\r\n");
        const std::string first = head.substr(0, lineEnd);
        const std::size_t space1 = first.find(' ');
        const std::size_t space2 = first.find(' ', space1 + 1);
        request.method = first.substr(0, space1);
        // In "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 2 characters from 4.
        request.path = first.substr(space1 + 1, space2 - space1 - 1);
        while (lineEnd != std::string::npos) {
            // head stops before the blank line, so its last header has no line end; next is then
            // npos, which takes the rest and ends the loop.
            const std::size_t next = head.find("\r\n", lineEnd + 2);
            const std::string line =
                head.substr(lineEnd + 2, next == std::string::npos ? std::string::npos : next - lineEnd - 2);
            const std::size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::string value = line.substr(colon + 1);
                value.erase(0, value.find_first_not_of(' '));
                request.headers[Lower(line.substr(0, colon))] = value;
            }
            lineEnd = next;
        }
        std::size_t bodyLength = 0;
        if (auto it = request.headers.find("content-length"); it != request.headers.end()) {
            bodyLength = std::stoul(it->second);
        }
        request.body = data.substr(headerEnd + 4);
        while (request.body.size() < bodyLength) {
            const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0) {
                break;
            }
            request.body.append(chunk, static_cast<std::size_t>(n));
        }
        std::unique_lock lock(m_Mutex);
        if (auto it = m_Routes.find(request.path); it != m_Routes.end()) {
            reply = it->second;
        }
        const std::string path = request.path;
        // Recorded before any hold or hang, so WaitForRequests() can see a request that is still
        // unanswered.
        m_Requests.push_back(std::move(request));
        m_Changed.notify_all();
        if (reply.hang) {
            m_Changed.wait(lock, [&] { return m_Stopping; });
        } else if (reply.hold) {
            m_Changed.wait(lock, [&] { return m_Stopping || m_Released[path] > 0; });
            if (!m_Stopping) {
                --m_Released[path];
            }
        }
        answer = !m_Stopping;
    }
    if (answer) {
        SendAll(fd, "HTTP/1.1 " + std::to_string(reply.status) + " Reply\r\nContent-Length: " +
                        std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body);
    }
    // Closing and removing the descriptor under one lock keeps the destructor from shutting down a
    // number the system has since given to another socket.
    std::lock_guard lock(m_Mutex);
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
    m_Clients.erase(std::remove(m_Clients.begin(), m_Clients.end(), fd), m_Clients.end());
}

} // namespace brumbix::test
