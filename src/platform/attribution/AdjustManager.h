#pragma once

#include "platform/attribution/IAttributionSdk.h"

#include <string>
#include <string_view>

namespace brumbix {

// Reports advert, purchase and user events to the attribution service, each by the token the service
// knows it under. Tokens are settings of the build (never written to the log). Main thread only.
class AdjustManager {
public:
    // The platform's one instance, made on first use.
    static AdjustManager& GetInstance();

    AdjustManager();
    AdjustManager(const AdjustManager&) = delete;
    AdjustManager& operator=(const AdjustManager&) = delete;

    void Init();

    void AdjustBannerShow();
    void AdjustBannerTap();
    void AdjustInterstitialShow();
    void AdjustInterstitialTap();
    void AdjustVideoShow();
    void AdjustVideoTap();
    void AdjustIapSuccess(float price, const std::string& currency, const std::string& orderId);
    void AdjustNewUser(int isNew);
    void AdjustAdFrom(int) {}

    // What the SDK reports back: logged only.
    void AttributionChangedCallback(const AdjustAttribution& attribution);
    void EventSuccessCallback(const AdjustEventReport& report);
    void EventFailureCallback(const AdjustEventReport& report);
    void SessionSuccessCallback(const AdjustSessionReport& report);
    void SessionFailureCallback(const AdjustSessionReport& report);

    AdjustEnvironment Environment() const { return environment; }
    AdjustLogLevel LogLevel() const { return logLevel; }
    bool IsStarted() const { return m_Sdk != nullptr; }

private:
    void Track(std::string_view label, const std::string& token);

    AdjustLogLevel logLevel = AdjustLogLevel::Suppress;
    AdjustEnvironment environment = AdjustEnvironment::Production;
    std::string banner_show_event_token;
    std::string banner_tap_event_token;
    std::string interstitial_show_event_token;
    std::string interstitial_tap_event_token;
    std::string video_show_event_token;
    std::string video_tap_event_token;
    std::string iap_success_event_token;
    std::string ad_rv_start_event_token;
    std::string new_user_event_token;
    bool eventBuffering = false;
    bool sendInBackground = true;
    bool launchDeferredDeeplink = true;
    IAttributionSdk* m_Sdk = nullptr;
};

} // namespace brumbix
