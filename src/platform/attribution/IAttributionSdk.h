#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brumbix {

enum class AdjustEnvironment : int { Sandbox = 0, Production = 1 };
enum class AdjustLogLevel : int { Verbose = 1, Suppress = 7 };

// What the attribution SDK reports back, each field present or not.
struct AdjustAttribution {
    std::optional<std::string> trackerName, trackerToken, network, campaign, adgroup, creative, clickLabel,
        adid;
};
struct AdjustEventReport {
    std::optional<std::string> message, timestamp, adid, eventToken, callbackId, jsonResponse;
    bool willRetry = false;
};
struct AdjustSessionReport {
    std::optional<std::string> message, timestamp, adid, jsonResponse;
    bool willRetry = false;
};

// The SDK's start settings.
struct AdjustConfig {
    std::string appToken;
    AdjustEnvironment environment = AdjustEnvironment::Production;
    bool allowSuppressLogLevel = false;
    AdjustLogLevel logLevel = AdjustLogLevel::Suppress;
    bool sendInBackground = true;
    bool eventBuffering = false;
    bool launchDeferredDeeplink = true;
    std::function<void(const std::string&)> logDelegate;
    // The receiver named with the report handlers.
    std::string receiverName;
    std::function<void(const AdjustAttribution&)> attributionChanged;
    std::function<void(const AdjustEventReport&)> eventSuccess;
    std::function<void(const AdjustEventReport&)> eventFailure;
    std::function<void(const AdjustSessionReport&)> sessionSuccess;
    std::function<void(const AdjustSessionReport&)> sessionFailure;
};

// One event, identified by its token.
struct AdjustEvent {
    std::string token;
    std::optional<std::pair<double, std::string>> revenue;
    std::string transactionId;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
};

// The attribution service's SDK as the game calls it.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void Start(const AdjustConfig& config) = 0;
    virtual void TrackEvent(const AdjustEvent& event) = 0;
};

} // namespace brumbix
