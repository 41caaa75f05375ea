#pragma once

#include "framework/core/pool/IReference.h"
#include "framework/services/web/EErrorCode.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>

namespace brumbix::host {
class HttpClient;
class HttpTransfer;
} // namespace brumbix::host

namespace brumbix::web {

class Packet;

// One attempt at a packet, in flight on the HTTP client's worker. The worker writes RecvData, Message and
// StackTrace and then the final status (release); the main thread reads them once it sees that status
// (acquire). Pooled.
class WebRequest final : public IReference {
public:
    // Aborts the transfer if it still runs and empties every field.
    void Clear() override;
    void Close() { IsClose.store(true, std::memory_order_relaxed); }
    static bool IsError(int statusCode) { return statusCode != 200 && statusCode != 206; }

    // Starts the request for the packet on the client; a failure to start is recorded as the status.
    void Send(web::Packet* packet, host::HttpClient& client, std::size_t maxBodyBytes);

    EErrorCode Status() const { return StatusCode.load(std::memory_order_acquire); }
    bool IsFinished() const { return Status() > EErrorCode::Wait; }

    std::shared_ptr<host::HttpTransfer> httpRequest;
    std::atomic<bool> IsClose{false};
    std::string RecvData;
    web::Packet* Packet = nullptr;
    std::string Message;
    std::string StackTrace;
    std::atomic<EErrorCode> StatusCode{EErrorCode::None};

private:
    void Fail(EErrorCode status, std::string message, const char* where);

    host::HttpClient* m_Client = nullptr;
};

} // namespace brumbix::web
