#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace brumbix::test {

// A small HTTP/1.1 server on 127.0.0.1 and a port the system picks, for the tests. Each path answers as
// its route says; a request of an unknown path gets 404.
class LoopbackHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        bool hold = false; // wait for Release(path) before answering
        bool hang = false; // never answer (until the server stops)
    };
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers; // names in lower case
        std::string body;
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int Port() const { return m_Port; }
    std::string Url(const std::string& path) const;

    void Route(const std::string& path, Reply reply);
    // Lets `count` held requests of the path answer, now or when they arrive.
    void Release(const std::string& path, int count = 1);

    std::vector<Request> Requests() const;
    int Count(const std::string& path) const;
    // Waits until at least `count` requests have arrived in all; false after `timeout`.
    bool WaitForRequests(std::size_t count,
                         std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

private:
    void Accept();
    void Serve(int fd);

    int m_Listen = -1;
    int m_Port = 0;
    mutable std::mutex m_Mutex;
    mutable std::condition_variable m_Changed;
    bool m_Stopping = false;
    std::map<std::string, Reply> m_Routes;
    std::map<std::string, int> m_Released;
    std::vector<Request> m_Requests;
    std::vector<int> m_Clients;
    std::vector<std::thread> m_Workers;
    std::thread m_Acceptor;
};

} // namespace brumbix::test
