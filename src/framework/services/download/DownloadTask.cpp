/*
 * Runs one HTTP GET and saves its body to a local file. Download attaches the request data first;
 * BeginRequest then hands the client a callback that checks the reply, writes the file and ends
 * the task. Each ending sets IsFinish last, and the failed ones set IsError and Message before it.
 * Clear empties the object for its next use.
 */
#include "framework/services/download/DownloadTask.h"

#include "framework/services/download/DownloadInfo.h"
#include "host/net/HttpClient.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace brumbix {
namespace {

// Twenty seconds, used both as the request's timeout and as its read/write timeout.
constexpr int kTimeOutMs = 20000;

// Writes through a side file so that a cut-off write never leaves a partial file under the real name.
host::Result<void> WriteWhole(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code ec;
    // The previous file is removed first and the error ignored, since having no file there is no
    // failure.
    std::filesystem::remove(path, ec);
    std::filesystem::path part = path;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing before the test flushes the buffer, so a full disk that shows only at this point
        // still counts as a failed write.
        out.close();
        if (!out) {
            std::filesystem::remove(part, ec);
            return host::Fail("The file could not be written: " + path.string());
        }
    }
    std::filesystem::rename(part, path, ec);
    if (ec) {
        std::filesystem::remove(part, ec);
        return host::Fail("The file could not be written: " + path.string());
    }
    return {};
}

} // namespace

void DownloadTask::Clear() {
    // The abort needs both the transfer and its client, so it comes before either is dropped.
    if (httpRequest && m_Client != nullptr) {
        m_Client->Abort(httpRequest);
    }
    httpRequest.reset();
    m_Client = nullptr;
    DownloadData = nullptr;
    IsError = false;
    IsFinish.store(false, std::memory_order_relaxed);
    IsClose.store(false, std::memory_order_relaxed);
    Message.clear();
    StackTrace.clear();
}

void DownloadTask::Download(DownloadInfo* info) {
    IsClose.store(false, std::memory_order_relaxed);
    DownloadData = info;
}

void DownloadTask::Fail(std::string message, const char* where) {
    Message = std::move(message);
    StackTrace = where;
    IsError = true;
    IsFinish.store(true, std::memory_order_release);
}

void DownloadTask::BeginRequest(host::HttpClient& client, std::size_t maxBodyBytes) {
    m_Client = &client;
    // A rejected address never reaches the client: the task ends as failed within this call.
    if (const host::Result<void> url = host::HttpClient::CheckUrl(DownloadData->WebUrl); !url) {
        Fail(url.error(), "at DownloadTask.BeginRequest");
        return;
    }
    host::HttpRequestOptions options;
    options.url = DownloadData->WebUrl;
    options.method = "GET";
    options.keepAlive = false;
    options.timeoutMs = kTimeOutMs;
    options.readWriteTimeoutMs = kTimeOutMs;
    options.contentType = "application/x-www-form-urlencoded";
    options.maxBodyBytes = maxBodyBytes;
    // Runs on the client's worker; IsFinish goes last.
    auto done = [this,
                 savePath = std::filesystem::path(DownloadData->SavePath)](host::HttpResponse& response) {
        // The status is judged before the transfer failure, so a 404 is reported as a status even
        // if a failure is set too. When the status has no name, 404 gives "StatusCode:404".
        if (response.statusCode > 0 && IsErrorCode(response.statusCode)) {
            const std::string name = host::HttpStatusName(response.statusCode);
            Message = "StatusCode:" + (name.empty() ? std::to_string(response.statusCode) : name);
            StackTrace.clear();
            IsError = true;
            IsFinish.store(true, std::memory_order_release);
            return;
        }
        if (response.failure != host::HttpFailure::None) {
            Fail(std::move(response.error), "at DownloadTask.EndGetResponse");
            return;
        }
        // A closed task drops the body but still finishes, without an error.
        if (!IsClose.load(std::memory_order_relaxed)) {
            if (const host::Result<void> written = WriteWhole(savePath, response.body); !written) {
                Fail(written.error(), "at DownloadTask.EndGetResponse");
                return;
            }
        }
        IsFinish.store(true, std::memory_order_release);
    };
    host::Result<std::shared_ptr<host::HttpTransfer>> begun =
        client.Begin(std::move(options), std::move(done));
    if (begun) {
        httpRequest = std::move(begun).value();
    } else {
        httpRequest = nullptr;
        Fail(begun.error(), "at DownloadTask.BeginRequest");
    }
}

} // namespace brumbix
