/*
 * Begin checks the request, sets up a curl easy handle inside an HttpTransfer and queues it for a
 * single worker thread, which drives the transfers through one curl multi handle. The worker alone
 * touches that handle, apart from curl_multi_wakeup, which curl allows from any thread; other
 * threads leave their requests in lists under Worker::mutex and wake it. A transfer ends through
 * Finish or ExpireStalled, and Complete then runs its completion on the worker thread.
 * callbackMutex settles the race between a completion and Abort: once Abort has returned, the
 * completion is neither running nor going to run.
 */
#include "host/net/HttpClient.h"

#include <algorithm>
#include <chrono>
#include <curl/curl.h>
#include <utility>

namespace brumbix::host {

using SteadyClock = std::chrono::steady_clock;

// Written by the worker thread only, except `aborted` and `done`, which the client's callback lock guards.
class HttpTransfer {
public:
    // The easy handle must have left the multi handle by now. The worker sees to that by keeping a
    // shared_ptr in `active` for as long as the handle is added.
    ~HttpTransfer() {
        if (headers != nullptr) {
            curl_slist_free_all(headers);
        }
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
    }

    bool aborted = false;
    bool done = false;

    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequestOptions options;
    HttpClient::Completion completion;
    HttpResponse response;
    SteadyClock::time_point lastActivity;
    // Start at -1, so that the first progress report differs from them and counts as activity.
    curl_off_t lastUp = -1;
    curl_off_t lastDown = -1;
    bool uploadDone = false;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

// Begin reaches this through CheckUrl, so curl is initialised before the first easy or multi
// handle is made.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Appends a chunk to the body. Returning 0 for a chunk with data makes curl end the transfer with
// a write error, which Fail then reports as too large because of the flag.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<HttpTransfer*>(user);
    const std::size_t n = size * count;
    t.lastActivity = SteadyClock::now();
    // Before the first byte is stored, an announced length over the limit is refused at once. The
    // length is -1 when the server gave none; the check on each chunk then does the work alone.
    if (t.response.body.empty()) {
        curl_off_t announced = -1;
        curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        if (announced > 0 && static_cast<std::uint64_t>(announced) > t.options.maxBodyBytes) {
            t.tooLarge = true;
            return 0;
        }
        if (announced > 0) {
            t.response.body.reserve(static_cast<std::size_t>(announced));
        }
    }
    // Written as a subtraction so that it cannot overflow; the stored body never exceeds the
    // limit. With a limit of 1000 and 900 bytes stored, a chunk of 200 is refused because 200 >
    // 100.
    if (n > t.options.maxBodyBytes - t.response.body.size()) {
        t.tooLarge = true;
        return 0;
    }
    t.response.body.append(data, n);
    return n;
}

// Curl calls this regularly even when nothing moves, so only a changed byte count renews
// lastActivity. A result other than 0 would abort the transfer.
int OnProgress(void* user, curl_off_t, curl_off_t downNow, curl_off_t, curl_off_t upNow) {
    auto& t = *static_cast<HttpTransfer*>(user);
    if (downNow != t.lastDown || upNow != t.lastUp) {
        t.lastDown = downNow;
        t.lastUp = upNow;
        t.lastActivity = SteadyClock::now();
    }
    if (static_cast<std::uint64_t>(upNow) >= t.options.body.size()) {
        t.uploadDone = true;
    }
    return 0;
}

} // namespace

// Owns the multi handle and the thread that runs it. `active` is used without a lock: only the
// worker touches it, and the destructor does so after the join.
struct HttpClient::Worker {
    Worker() : multi(curl_multi_init()) {}
    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        curl_multi_wakeup(multi);
        if (thread.joinable()) {
            thread.join();
        }
        // The easy handles have to leave the multi handle before it is cleaned up. Complete is not
        // called here, so the completions of unfinished transfers never run.
        for (auto& t : active) {
            curl_multi_remove_handle(multi, t->easy);
        }
        active.clear();
        pending.clear();
        curl_multi_cleanup(multi);
    }

    void Wake() { curl_multi_wakeup(multi); }

    // Each pass takes over the queued work, lets curl move data, finishes ended transfers, expires
    // stalled ones and sleeps. A wake-up sent while the worker is busy is remembered by curl and
    // ends the next poll at once, so no request is left waiting.
    void Run() {
        for (;;) {
            std::vector<std::shared_ptr<HttpTransfer>> adds;
            std::vector<std::shared_ptr<HttpTransfer>> removes;
            {
                std::lock_guard lock(mutex);
                if (stop) {
                    return;
                }
                adds.swap(pending);
                removes.swap(aborts);
                // Applied here because the multi handle may only be changed on this thread. To
                // curl 0 means no limit, which is also its default, so both fields can start at 0.
                if (maxPerHost != appliedMaxPerHost) {
                    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, static_cast<long>(maxPerHost));
                    appliedMaxPerHost = maxPerHost;
                }
            }
            // Additions go before removals: a transfer begun and aborted within the same pass is
            // first added, then found in `active` and removed.
            for (auto& t : adds) {
                // The time-out counts from here, not from Begin.
                t->lastActivity = SteadyClock::now();
                if (curl_multi_add_handle(multi, t->easy) == CURLM_OK) {
                    active.push_back(std::move(t));
                } else {
                    t->response.failure = HttpFailure::Response;
                    t->response.error = "The request could not be started.";
                    Complete(*t);
                }
            }
            for (auto& t : removes) {
                // Not found when the transfer ended before the abort was taken up; there is
                // nothing left to remove then.
                auto it = std::find(active.begin(), active.end(), t);
                if (it != active.end()) {
                    curl_multi_remove_handle(multi, t->easy);
                    active.erase(it);
                }
            }
            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg == CURLMSG_DONE) {
                    // The result is passed by value because the message is no longer valid once
                    // Finish removes the handle.
                    Finish(msg->easy_handle, msg->data.result);
                }
            }
            const int waitMs = ExpireStalled();
            curl_multi_poll(multi, nullptr, 0, waitMs, nullptr);
        }
    }

    // Ends transfers that moved no byte for longer than their read/write time-out; returns how long the
    // worker may sleep before the next one could expire.
    int ExpireStalled() {
        const auto now = SteadyClock::now();
        // The sleep is at most a second, even when no transfer has a time-out.
        long long waitMs = 1000;
        for (std::size_t i = 0; i < active.size();) {
            HttpTransfer& t = *active[i];
            if (t.options.readWriteTimeoutMs <= 0) {
                ++i;
                continue;
            }
            const auto deadline = t.lastActivity + std::chrono::milliseconds(t.options.readWriteTimeoutMs);
            if (deadline <= now) {
                // `t` refers to an object that `active` may be the last to own, so this copy keeps
                // it alive past the erase. The index stays as it is, since the next transfer moves
                // into its place.
                std::shared_ptr<HttpTransfer> keep = active[i];
                curl_multi_remove_handle(multi, t.easy);
                active.erase(active.begin() + static_cast<std::ptrdiff_t>(i));
                Fail(t, "The operation has timed out.");
                Complete(t);
                continue;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
            // The cast rounds down, so one millisecond is added to keep the worker from waking
            // just before the deadline. With a time-out of 5000 ms and the last byte 4700 ms ago,
            // 300 ms are left and it sleeps at most 301.
            waitMs = std::min<long long>(waitMs, left + 1);
            ++i;
        }
        return static_cast<int>(std::max(1LL, waitMs));
    }

    // Sorts a failure by how far the exchange got. The size limit is tested first, since a status
    // has usually arrived by then as well. A status above 0 means that an answer had begun, so the
    // body failed; a POST whose body was not fully sent failed in sending; the rest failed waiting
    // for the response.
    void Fail(HttpTransfer& t, const std::string& reason) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        t.response.statusCode = static_cast<int>(status);
        t.response.error = reason;
        if (t.tooLarge) {
            t.response.failure = HttpFailure::Body;
            t.response.error =
                "The response is larger than " + std::to_string(t.options.maxBodyBytes) + " bytes.";
        } else if (status > 0) {
            t.response.failure = HttpFailure::Body;
        } else if (t.options.method == "POST" && !t.options.body.empty() && !t.uploadDone) {
            t.response.failure = HttpFailure::Send;
        } else {
            t.response.failure = HttpFailure::Response;
        }
    }

    void Finish(CURL* easy, CURLcode code) {
        auto it = std::find_if(active.begin(), active.end(), [&](const auto& t) { return t->easy == easy; });
        if (it == active.end()) {
            return;
        }
        // Taken before the erase, which might otherwise destroy the transfer while it is still
        // being finished.
        std::shared_ptr<HttpTransfer> t = *it;
        active.erase(it);
        curl_multi_remove_handle(multi, easy);
        // This concerns the transfer, not the status: an answer of 404 also arrives here and gets
        // HttpFailure::None.
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            t->response.statusCode = static_cast<int>(status);
            t->response.failure = HttpFailure::None;
        } else {
            std::string reason = curl_easy_strerror(code);
            if (t->errorText[0] != '\0') {
                reason += ": ";
                reason += t->errorText;
            }
            Fail(*t, reason);
        }
        Complete(*t);
    }

    // Runs the completion under callbackMutex, so Abort waits for one in progress. The mutex is
    // not recursive: a completion must not call Abort. It may call Begin, which needs other locks
    // that the worker does not hold here.
    void Complete(HttpTransfer& t) {
        Completion done;
        {
            std::lock_guard lock(callbackMutex);
            t.done = true;
            if (!t.aborted && t.completion) {
                t.completion(t.response);
            }
            // Moved out so that whatever the completion captured is destroyed after the lock is
            // released. This also breaks the cycle when it captured its own transfer.
            done.swap(t.completion);
        }
    }

    CURLM* multi;
    std::thread thread;
    std::mutex mutex;
    std::vector<std::shared_ptr<HttpTransfer>> pending;
    std::vector<std::shared_ptr<HttpTransfer>> aborts;
    bool stop = false;
    int maxPerHost = 0;
    int appliedMaxPerHost = 0;
    std::mutex callbackMutex;
    std::vector<std::shared_ptr<HttpTransfer>> active; // the worker thread's own
};

// Defined here, where Worker is a complete type, because the unique_ptr has to be able to delete
// it.
HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

Result<void> HttpClient::CheckUrl(const std::string& url) {
    GlobalInit();
    CURLU* parsed = curl_url();
    bool ok = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    if (ok) {
        char* scheme = nullptr;
        char* hostName = nullptr;
        ok = curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
             curl_url_get(parsed, CURLUPART_HOST, &hostName, 0) == CURLUE_OK && scheme != nullptr &&
             (std::string(scheme) == "http" || std::string(scheme) == "https") && hostName != nullptr &&
             hostName[0] != '\0';
        curl_free(scheme);
        curl_free(hostName);
    }
    curl_url_cleanup(parsed);
    if (!ok) {
        return Fail("Invalid URI: \"" + url + "\" is not an http or https address.");
    }
    return {};
}

void HttpClient::EnsureWorker() {
    std::lock_guard lock(m_StartMutex);
    if (m_Worker) {
        return;
    }
    m_Worker = std::make_unique<Worker>();
    // Needs no worker lock, since the thread starts only on the next line.
    m_Worker->maxPerHost = m_MaxConnectionsPerHost;
    m_Worker->thread = std::thread([w = m_Worker.get()] { w->Run(); });
}

void HttpClient::SetMaxConnectionsPerHost(int count) {
    std::lock_guard lock(m_StartMutex);
    // A negative count becomes 0, no limit. Before the first request the value is only stored, and
    // EnsureWorker hands it on.
    m_MaxConnectionsPerHost = std::max(0, count);
    if (m_Worker) {
        {
            std::lock_guard workerLock(m_Worker->mutex);
            m_Worker->maxPerHost = m_MaxConnectionsPerHost;
        }
        m_Worker->Wake();
    }
}

Result<std::shared_ptr<HttpTransfer>> HttpClient::Begin(HttpRequestOptions options, Completion done) {
    if (Result<void> url = CheckUrl(options.url); !url) {
        return Fail(url.error());
    }
    if (options.method != "GET" && options.method != "POST") {
        return Fail("The method \"" + options.method + "\" is not supported.");
    }
    auto t = std::make_shared<HttpTransfer>();
    t->easy = curl_easy_init();
    if (t->easy == nullptr) {
        return Fail("The request could not be created.");
    }
    t->options = std::move(options);
    t->completion = std::move(done);
    const HttpRequestOptions& o = t->options;
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, o.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    // Curl gets raw pointers to the transfer here and for the callbacks below. They stay valid
    // because the queue, and then `active`, share ownership while the worker uses the handle.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
    // Limits only the connecting phase; at 0 or less curl's own default applies. Stalls are left
    // to ExpireStalled.
    if (o.timeoutMs > 0) {
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(o.timeoutMs));
    }
    if (o.method == "POST") {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // Curl does not copy these bytes. They live in t->options, which must not change while the
        // transfer runs.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, o.body.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(o.body.size()));
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    // No waiting for "100 Continue" before a body.
    t->headers = curl_slist_append(t->headers, "Expect:");
    if (!o.contentType.empty()) {
        t->headers = curl_slist_append(t->headers, ("Content-Type: " + o.contentType).c_str());
    }
    if (!o.keepAlive) {
        t->headers = curl_slist_append(t->headers, "Connection: close");
        curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

    // Only after the handle is fully set up, because the worker may use it as soon as it is
    // queued.
    EnsureWorker();
    {
        std::lock_guard lock(m_Worker->mutex);
        m_Worker->pending.push_back(t);
    }
    m_Worker->Wake();
    return t;
}

void HttpClient::Abort(const std::shared_ptr<HttpTransfer>& transfer) {
    if (!transfer || !m_Worker) {
        return;
    }
    bool running = false;
    {
        std::lock_guard lock(m_Worker->callbackMutex);
        // Set before the removal is queued: should the transfer end in the meantime, Complete sees
        // the flag and skips the completion.
        transfer->aborted = true;
        running = !transfer->done;
    }
    if (running) {
        {
            std::lock_guard lock(m_Worker->mutex);
            m_Worker->aborts.push_back(transfer);
        }
        m_Worker->Wake();
    }
}

// A code that is not in the table, such as 418, gives an empty string.
std::string HttpStatusName(int statusCode) {
    struct Entry {
        int code;
        const char* name;
    };
    static constexpr Entry kNames[] = {
        {100, "Continue"},
        {101, "SwitchingProtocols"},
        {102, "Processing"},
        {103, "EarlyHints"},
        {200, "OK"},
        {201, "Created"},
        {202, "Accepted"},
        {203, "NonAuthoritativeInformation"},
        {204, "NoContent"},
        {205, "ResetContent"},
        {206, "PartialContent"},
        {207, "MultiStatus"},
        {208, "AlreadyReported"},
        {226, "IMUsed"},
        {300, "MultipleChoices"},
        {301, "MovedPermanently"},
        {302, "Found"},
        {303, "SeeOther"},
        {304, "NotModified"},
        {305, "UseProxy"},
        {307, "TemporaryRedirect"},
        {308, "PermanentRedirect"},
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {402, "PaymentRequired"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {406, "NotAcceptable"},
        {407, "ProxyAuthenticationRequired"},
        {408, "RequestTimeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "LengthRequired"},
        {412, "PreconditionFailed"},
        {413, "ContentTooLarge"},
        {414, "URITooLong"},
        {415, "UnsupportedMediaType"},
        {416, "RangeNotSatisfiable"},
        {417, "ExpectationFailed"},
        {421, "MisdirectedRequest"},
        {422, "UnprocessableContent"},
        {423, "Locked"},
        {424, "FailedDependency"},
        {426, "UpgradeRequired"},
        {428, "PreconditionRequired"},
        {429, "TooManyRequests"},
        {431, "RequestHeaderFieldsTooLarge"},
        {451, "UnavailableForLegalReasons"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
        {505, "HTTPVersionNotSupported"},
        {506, "VariantAlsoNegotiates"},
        {507, "InsufficientStorage"},
        {508, "LoopDetected"},
        {510, "NotExtended"},
        {511, "NetworkAuthenticationRequired"},
    };
    for (const Entry& e : kNames) {
        if (e.code == statusCode) {
            return e.name;
        }
    }
    return {};
}

} // namespace brumbix::host
