#pragma once

#include "platform/analytics/IAnalyticsSdk.h"
#include "platform/attribution/IAttributionSdk.h"

#include <filesystem>
#include <mutex>
#include <string>

namespace brumbix {

namespace host {
class Clock;
}

// Stands for the analytics and attribution services: every event is appended as one JSON line to the
// file (Logs/analytics.jsonl in the writable folder) and never sent. Accounts, order ids and event
// tokens are written masked, as in the log. A line is {"timeMs", "service": "analytics", "event",
// "attributes"} or {"timeMs", "service": "attribution", "token", ["revenue", "currency"],
// ["transactionId"], ["callbackParameters"]}.
class AnalyticsRecorder final : public IAnalyticsSdk, public IAttributionSdk {
public:
    AnalyticsRecorder(std::filesystem::path file, const host::Clock& clock)
        : m_File(std::move(file)), m_Clock(clock) {}

    void Start(const std::string& appKey, const std::string& channel) override;
    void SetLogEnabled(bool enabled) override { m_LogEnabled = enabled; }
    void Event(const std::string& name, const Attributes& attributes) override;

    void Start(const AdjustConfig& config) override;
    void TrackEvent(const AdjustEvent& event) override;

    const std::filesystem::path& File() const { return m_File; }
    bool AnalyticsStarted() const { return m_AnalyticsStarted; }
    const std::string& AnalyticsChannel() const { return m_Channel; }
    bool LogEnabled() const { return m_LogEnabled; }
    bool AttributionStarted() const { return m_AttributionStarted; }
    const AdjustConfig& Attribution() const { return m_Config; }

private:
    void Append(const std::string& line);

    std::filesystem::path m_File;
    const host::Clock& m_Clock;
    std::mutex m_FileLock;
    bool m_AnalyticsStarted = false;
    std::string m_Channel;
    bool m_LogEnabled = false;
    bool m_AttributionStarted = false;
    AdjustConfig m_Config;
};

} // namespace brumbix
