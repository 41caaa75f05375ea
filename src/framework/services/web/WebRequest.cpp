/*
 * Runs one attempt at a packet and turns its outcome into a single status. Send checks the
 * address, fills in the options and starts the transfer; the callback later stores the body or the
 * error text on the client's worker. The final status is written after the data it covers, so a
 * reader polling Status sees complete results. Clear stops the transfer before the object is used
 * again.
 */
#include "framework/services/web/WebRequest.h"

#include "framework/services/web/Packet.h"
#include "host/net/HttpClient.h"

#include <utility>

namespace brumbix::web {
namespace {

constexpr const char* kContentType = "application/x-www-form-urlencoded";

std::string StatusCodeMessage(int statusCode) {
    const std::string name = host::HttpStatusName(statusCode);
    // A code without a known name is shown as its number.
    return "StatusCode:" + (name.empty() ? std::to_string(statusCode) : name);
}

} // namespace

void WebRequest::Clear() {
    if (httpRequest && m_Client != nullptr) {
        // The transfer's callback points at this object, so it is aborted before the handle and
        // the fields are emptied.
        m_Client->Abort(httpRequest);
    }
    httpRequest.reset();
    m_Client = nullptr;
    IsClose.store(false, std::memory_order_relaxed);
    RecvData.clear();
    Packet = nullptr;
    Message.clear();
    StackTrace.clear();
    StatusCode.store(EErrorCode::None, std::memory_order_relaxed);
}

void WebRequest::Fail(EErrorCode status, std::string message, const char* where) {
    Message = std::move(message);
    StackTrace = where;
    // The release store comes after both texts; a thread that reads this status with acquire also
    // sees them.
    StatusCode.store(status, std::memory_order_release);
}

void WebRequest::Send(web::Packet* packet, host::HttpClient& client, std::size_t maxBodyBytes) {
    IsClose.store(false, std::memory_order_relaxed);
    Packet = packet;
    m_Client = &client;
    // Wait is set before the transfer starts, so that it cannot overwrite a final status from the
    // worker.
    StatusCode.store(EErrorCode::Wait, std::memory_order_relaxed);

    if (const host::Result<void> url = host::HttpClient::CheckUrl(packet->WebUrl); !url) {
        Fail(EErrorCode::UriError, url.error(), "at WebRequest.Create");
        return;
    }
    host::HttpRequestOptions options;
    options.url = packet->WebUrl;
    options.method = packet->Method;
    options.keepAlive = false;
    options.timeoutMs = packet->TimeOut;
    options.readWriteTimeoutMs = packet->TimeOut;
    options.contentType = kContentType;
    options.maxBodyBytes = maxBodyBytes;
    // An empty POST is sent without a body, and a failure to start it is then reported as
    // BeginGetResponse.
    const bool hasBody = packet->Method == "POST" && !packet->SendMsg.empty();
    if (hasBody) {
        options.body = packet->SendMsg;
    }
    // Runs on the client's worker; the status goes last.
    auto done = [this](host::HttpResponse& response) {
        // An HTTP error outranks a transfer failure. Since IsError accepts just 200 and 206, a 204
        // ends as HTTPError too; a status of 0 or less falls through to the failure kinds below.
        if (response.statusCode > 0 && IsError(response.statusCode)) {
            Message = StatusCodeMessage(response.statusCode);
            StackTrace.clear();
            StatusCode.store(EErrorCode::HTTPError, std::memory_order_release);
            return;
        }
        switch (response.failure) {
        case host::HttpFailure::Send:
            Fail(EErrorCode::EndGetRequestStream, std::move(response.error),
                 "at WebRequest.EndGetRequestStream");
            return;
        case host::HttpFailure::Response:
            Fail(EErrorCode::EndGetResponse, std::move(response.error), "at WebRequest.EndGetResponse");
            return;
        case host::HttpFailure::Body:
            Fail(EErrorCode::GetResponseStream, std::move(response.error), "at WebRequest.GetResponseStream");
            return;
        case host::HttpFailure::None:
            break;
        }
        // A closed request still reaches Success, but without its body, because its packet is
        // dropped unfinished.
        if (!IsClose.load(std::memory_order_relaxed)) {
            RecvData = std::move(response.body);
        }
        StatusCode.store(EErrorCode::Success, std::memory_order_release);
    };
    host::Result<std::shared_ptr<host::HttpTransfer>> begun =
        client.Begin(std::move(options), std::move(done));
    if (begun) {
        httpRequest = std::move(begun).value();
    } else {
        httpRequest = nullptr;
        // No transfer is running here, so the calling thread records the final status itself.
        Fail(hasBody ? EErrorCode::BeginGetRequestStream : EErrorCode::BeginGetResponse, begun.error(),
             hasBody ? "at WebRequest.BeginGetRequestStream" : "at WebRequest.BeginGetResponse");
    }
}

} // namespace brumbix::web
