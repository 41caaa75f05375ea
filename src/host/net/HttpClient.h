#pragma once

#include "host/Result.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace brumbix::host {

// One HTTP request as the framework describes it.
struct HttpRequestOptions {
    std::string url;
    std::string method = "GET"; // "GET" or "POST"
    std::string body;           // sent by a POST
    std::string contentType;
    int timeoutMs = 0;          // connection time-out; 0 or less: none of ours
    int readWriteTimeoutMs = 0; // longest pause with no byte moving; 0 or less: none of ours
    bool keepAlive = true;
    std::size_t maxBodyBytes = 16u * 1024u * 1024u; // a longer response fails
};

// Where a request that got no usable response stopped.
enum class HttpFailure {
    None,     // a response with a status arrived and its body was read whole
    Send,     // while the request body was going out
    Response, // while connecting or waiting for the status
    Body,     // while reading the body (cut short, or over the size cap)
};

struct HttpResponse {
    HttpFailure failure = HttpFailure::None;
    int statusCode = 0; // 0 until a status line arrived
    std::string body;
    std::string error; // the reason, when failure is not None
};

class HttpTransfer;

// An HTTP client on libcurl: transfers run on one worker thread of the client's own (started with the
// first request) and report on it. TLS certificates and host names are verified (libcurl's defaults).
class HttpClient {
public:
    using Completion = std::function<void(HttpResponse&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Whether a request can be made for the address: an absolute http:// or https:// URL.
    [[nodiscard]] static Result<void> CheckUrl(const std::string& url);

    // Starts a request; `done` runs once on the worker thread unless the transfer is aborted first. Fails
    // when the request cannot start.
    [[nodiscard]] Result<std::shared_ptr<HttpTransfer>> Begin(HttpRequestOptions options, Completion done);

    // Stops a transfer. Once this returns, its completion will not run (and is not running).
    void Abort(const std::shared_ptr<HttpTransfer>& transfer);

    // Connections open at once to one host.
    void SetMaxConnectionsPerHost(int count);

private:
    struct Worker;
    void EnsureWorker();

    std::mutex m_StartMutex;
    std::unique_ptr<Worker> m_Worker;
    int m_MaxConnectionsPerHost = 0;
};

// The name of an HTTP status code ("NotFound"); empty when it has none.
std::string HttpStatusName(int statusCode);

} // namespace brumbix::host
