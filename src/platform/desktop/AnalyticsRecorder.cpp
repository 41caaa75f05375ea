/*
 * Writes each analytics or attribution event as one JSON line at the end of a local file. Event
 * and TrackEvent build a line whose keys keep their insertion order and pass it to Append, where
 * the file is opened and written under a lock. The two Start methods store flags and settings that
 * the event methods do not consult, so an event sent before Start is recorded too.
 */
#include "platform/desktop/AnalyticsRecorder.h"

#include "host/Clock.h"
#include "host/Console.h"
#include "platform/bridge/LogMask.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace brumbix {

void AnalyticsRecorder::Start(const std::string&, const std::string& channel) {
    m_AnalyticsStarted = true;
    m_Channel = channel;
}

void AnalyticsRecorder::Event(const std::string& name, const Attributes& attributes) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : attributes) {
        // The key decides: a value under a key that LogMask does not count as secret is written as
        // given.
        values[key] = LogMask::IsSecretKey(key) ? LogMask::Id(value) : value;
    }
    nlohmann::ordered_json line{{"timeMs", m_Clock.UnixMilliseconds()},
                                {"service", "analytics"},
                                {"event", name},
                                {"attributes", values}};
    // The indent of -1 keeps the event on a single line, and the replace handler turns invalid
    // UTF-8 into U+FFFD where the default handler would throw.
    Append(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void AnalyticsRecorder::Start(const AdjustConfig& config) {
    m_AttributionStarted = true;
    m_Config = config;
    if (m_Config.logDelegate && m_Config.logLevel == AdjustLogLevel::Verbose) {
        m_Config.logDelegate("[attribution] started in the sandbox; events go to the local file only");
    }
}

void AnalyticsRecorder::TrackEvent(const AdjustEvent& event) {
    nlohmann::ordered_json line{{"timeMs", m_Clock.UnixMilliseconds()},
                                {"service", "attribution"},
                                {"token", LogMask::Id(event.token)}};
    if (event.revenue) {
        line["revenue"] = event.revenue->first;
        line["currency"] = event.revenue->second;
    }
    if (!event.transactionId.empty()) {
        line["transactionId"] = LogMask::Id(event.transactionId);
    }
    if (!event.callbackParameters.empty()) {
        nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
        // Unlike in Event, the key plays no part here: each callback parameter's value is masked.
        for (const auto& [key, value] : event.callbackParameters) {
            parameters[key] = LogMask::Id(value);
        }
        line["callbackParameters"] = parameters;
    }
    Append(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void AnalyticsRecorder::Append(const std::string& line) {
    std::lock_guard lock(m_FileLock);
    std::error_code ec;
    // The error code is not looked at: if the folder is still missing, the open below fails and
    // the check at the end reports it.
    std::filesystem::create_directories(m_File.parent_path(), ec);
    std::ofstream out(m_File, std::ios::binary | std::ios::app);
    out << line << '\n';
    if (!out) {
        host::ConsolePrint(host::ConsoleLevel::Error, "Analytics: cannot append to " + m_File.string());
    }
}

} // namespace brumbix
