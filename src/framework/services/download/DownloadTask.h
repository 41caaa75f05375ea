#pragma once

#include "framework/core/pool/IReference.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>

namespace brumbix::host {
class HttpClient;
class HttpTransfer;
} // namespace brumbix::host

namespace brumbix {

class DownloadInfo;

// One running transfer of a download. The worker writes IsError, Message, StackTrace and the file, then
// IsFinish (release); the main thread reads them once it sees IsFinish (acquire). Pooled.
class DownloadTask final : public IReference {
public:
    // Aborts the transfer if it still runs and empties every field.
    void Clear() override;
    void Close() { IsClose.store(true, std::memory_order_relaxed); }
    void Download(DownloadInfo* info);
    static bool IsErrorCode(int statusCode) { return statusCode != 200 && statusCode != 206; }

    // Starts the transfer; a failure to start finishes the task at once as failed.
    void BeginRequest(host::HttpClient& client, std::size_t maxBodyBytes);

    bool Finished() const { return IsFinish.load(std::memory_order_acquire); }

    DownloadInfo* DownloadData = nullptr;
    bool IsError = false;
    std::atomic<bool> IsFinish{false};
    std::atomic<bool> IsClose{false};
    std::string Message;
    std::string StackTrace;
    std::shared_ptr<host::HttpTransfer> httpRequest;

private:
    void Fail(std::string message, const char* where);

    host::HttpClient* m_Client = nullptr;
};

} // namespace brumbix
