/*
 * Sends advert, purchase and new-user events to the attribution SDK and writes what the SDK
 * reports back to the game log. Event tokens are read from the build settings at construction;
 * Init later picks the mode, fills the config and starts the SDK. m_Sdk links the two phases: it
 * is null until Init succeeds, and until then the event methods return without logging or sending.
 * Reports travel the other way, from the SDK through the handlers set in Init to the callback
 * methods, which end in the log helpers.
 */
#include "platform/attribution/AdjustManager.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "platform/bridge/LogMask.h"
#include "platform/config/PlatformDefine.h"
#include "platform/facade/PlatformManager.h"
#include "platform/native/NativeRuntime.h"

#include <fmt/format.h>
#include <stdexcept>

namespace brumbix {
namespace {

// An absent value writes no line at all, while a present but empty one still goes through to the
// log with its label. With secret set, the value passes through LogMask::Id first, so a caller
// logging an identifier has to ask for the masking.
void LogField(std::string_view label, const std::optional<std::string>& value, bool secret = false) {
    if (value) {
        GameEntry::Logger().Info(std::string(label) + (secret ? LogMask::Id(*value) : *value));
    }
}

void LogEventReport(std::string_view heading, const AdjustEventReport& report, bool failure) {
    GameEntry::Logger().Info(heading);
    LogField("Message: ", report.message);
    LogField("Timestamp: ", report.timestamp);
    LogField("Adid: ", report.adid, true);
    // The label alone records that a token came back; its value stays out of the log.
    if (report.eventToken) {
        GameEntry::Logger().Info("EventToken: ");
    }
    LogField("CallbackId: ", report.callbackId);
    LogField("JsonResponse: ", report.jsonResponse, true);
    // willRetry has a meaning just for a failed send, so the success callbacks pass false and the
    // line is left out.
    if (failure) {
        GameEntry::Logger().Info(std::string("WillRetry: ") + (report.willRetry ? "True" : "False"));
    }
}

// Takes its own report type, which has no event token or callback id; the device id and the JSON
// response are masked as they are for events.
void LogSessionReport(std::string_view heading, const AdjustSessionReport& report, bool failure) {
    GameEntry::Logger().Info(heading);
    LogField("Message: ", report.message);
    LogField("Timestamp: ", report.timestamp);
    LogField("Adid: ", report.adid, true);
    LogField("JsonResponse: ", report.jsonResponse, true);
    if (failure) {
        GameEntry::Logger().Info(std::string("WillRetry: ") + (report.willRetry ? "True" : "False"));
    }
}

} // namespace

AdjustManager& AdjustManager::GetInstance() {
    return PlatformManager::GetInstance().Adjust();
}

// Settings are read once here and copied into the members, so a change to a setting afterwards
// does not reach an existing manager.
AdjustManager::AdjustManager()
    : banner_show_event_token(PlatformDefine::Setting("banner_show_event_token")),
      banner_tap_event_token(PlatformDefine::Setting("banner_tap_event_token")),
      interstitial_show_event_token(PlatformDefine::Setting("interstitial_show_event_token")),
      interstitial_tap_event_token(PlatformDefine::Setting("interstitial_tap_event_token")),
      video_show_event_token(PlatformDefine::Setting("video_show_event_token")),
      video_tap_event_token(PlatformDefine::Setting("video_tap_event_token")),
      iap_success_event_token(PlatformDefine::Setting("iap_success_event_token")),
      ad_rv_start_event_token(PlatformDefine::Setting("ad_rv_start_event_token")),
      new_user_event_token(PlatformDefine::Setting("new_user_event_token")) {}

// Has to run before any event is to be sent. The config is completed before Start, because the SDK
// receives its handlers and settings through that one call.
void AdjustManager::Init() {
    PlatformManager& platform = PlatformManager::GetInstance();
    const bool debug = platform.GetDebugModel();
    GameEntry::Logger().Info(std::string("获取当前模式是否是Debug模式：") + (debug ? "True" : "False"));
    // Log level and environment both follow the debug flag: true gives Verbose with Sandbox, false
    // gives Suppress with Production. Keeping them tied holds test events apart from production
    // data.
    logLevel = debug ? AdjustLogLevel::Verbose : AdjustLogLevel::Suppress;
    environment = debug ? AdjustEnvironment::Sandbox : AdjustEnvironment::Production;
    const std::string appToken =
        platform.GetDefaultDataString(PlatformDefine::CUSTOM_ADJUST_APPID, PlatformDefine::AdJustAppToken());
    // The app token is deliberately absent from this line: the environment follows its label
    // directly.
    GameEntry::Logger().Info(std::string("Adjust 打点,代码启动:apptoken:") + ", environment:" +
                             (environment == AdjustEnvironment::Sandbox ? "Sandbox" : "Production") +
                             ", logLevel:" + (logLevel == AdjustLogLevel::Verbose ? "Verbose" : "Suppress"));
    IAttributionSdk* sdk = NativeRuntime::AttributionSdk();
    // Throwing here leaves m_Sdk null, so a caller that catches the error can go on using the
    // event methods, which then do nothing.
    if (sdk == nullptr) {
        throw std::runtime_error("the attribution SDK is not present");
    }
    AdjustConfig config;
    config.appToken = appToken;
    config.environment = environment;
    config.allowSuppressLogLevel = logLevel == AdjustLogLevel::Verbose;
    config.logLevel = logLevel;
    config.sendInBackground = sendInBackground;
    config.eventBuffering = eventBuffering;
    config.launchDeferredDeeplink = launchDeferredDeeplink;
    config.logDelegate = [](const std::string& message) { GameEntry::Logger().Info(message); };
    config.receiverName = "Adjust";
    // This handler and the four below capture this, so the manager must outlive the SDK's use of
    // them.
    config.attributionChanged = [this](const AdjustAttribution& a) { AttributionChangedCallback(a); };
    config.eventSuccess = [this](const AdjustEventReport& r) { EventSuccessCallback(r); };
    config.eventFailure = [this](const AdjustEventReport& r) { EventFailureCallback(r); };
    config.sessionSuccess = [this](const AdjustSessionReport& r) { SessionSuccessCallback(r); };
    config.sessionFailure = [this](const AdjustSessionReport& r) { SessionFailureCallback(r); };
    sdk->Start(config);
    // Set last, so IsStarted stays false if Start throws, and an event raised while Start is still
    // running is dropped.
    m_Sdk = sdk;
}

// Shared path of the six advert events, which differ just in label and token. The label is logged
// without the token, although its text ends in "token:".
void AdjustManager::Track(std::string_view label, const std::string& token) {
    if (m_Sdk == nullptr) {
        return;
    }
    GameEntry::Logger().Info(label);
    AdjustEvent event;
    event.token = token;
    m_Sdk->TrackEvent(event);
}

void AdjustManager::AdjustBannerShow() {
    Track("adjust banner广告展示打点，token:", banner_show_event_token);
}
void AdjustManager::AdjustBannerTap() {
    Track("adjust banner广告被点击打点，token:", banner_tap_event_token);
}
void AdjustManager::AdjustInterstitialShow() {
    Track("adjust 插屏广告展示，token:", interstitial_show_event_token);
}
void AdjustManager::AdjustInterstitialTap() {
    Track("adjust 插屏广告被点击，token:", interstitial_tap_event_token);
}
void AdjustManager::AdjustVideoShow() {
    Track("adjust 激励视频广告播放完毕，token:", video_show_event_token);
}
void AdjustManager::AdjustVideoTap() {
    Track("adjust 激励视频广告被点击，token:", video_tap_event_token);
}

// Builds its own event instead of using Track, because a purchase also carries revenue, a
// transaction id and a callback parameter.
void AdjustManager::AdjustIapSuccess(float price, const std::string& currency, const std::string& orderId) {
    if (m_Sdk == nullptr) {
        return;
    }
    // The order id is masked here, while the event below carries it in full.
    GameEntry::Logger().Info("adjust 内购成功后点击，token:" + std::string(", 订单号:") +
                             LogMask::Id(orderId) + ", 币种:" + currency +
                             ", price:" + fmt::format("{}", price));
    AdjustEvent event;
    event.token = iap_success_event_token;
    // Widening float to double keeps the float's rounding: a price of 0.99f is logged as 0.99 but
    // goes into the event as about 0.9900000095.
    event.revenue = std::make_pair(static_cast<double>(price), currency);
    event.transactionId = orderId;
    // The order id is sent twice, as the transaction id and under the "trans_id" callback
    // parameter.
    event.callbackParameters.emplace_back("trans_id", orderId);
    m_Sdk->TrackEvent(event);
}

void AdjustManager::AdjustNewUser(int isNew) {
    if (m_Sdk == nullptr) {
        return;
    }
    GameEntry::Logger().Info("adjust 新老用户打点，token:" + std::string(", 来源:") + std::to_string(isNew));
    AdjustEvent event;
    event.token = new_user_event_token;
    m_Sdk->TrackEvent(event);
}

// Fields the SDK left out are skipped by LogField, so the log may hold fewer lines than are listed
// here. The tracker token and the device id are masked.
void AdjustManager::AttributionChangedCallback(const AdjustAttribution& a) {
    GameEntry::Logger().Info("Attribution changed!");
    LogField("Tracker name: ", a.trackerName);
    LogField("Tracker token: ", a.trackerToken, true);
    LogField("Network: ", a.network);
    LogField("Campaign: ", a.campaign);
    LogField("Adgroup: ", a.adgroup);
    LogField("Creative: ", a.creative);
    LogField("Click label: ", a.clickLabel);
    LogField("ADID: ", a.adid, true);
}

void AdjustManager::EventSuccessCallback(const AdjustEventReport& report) {
    LogEventReport("Event tracked successfully!", report, false);
}

void AdjustManager::EventFailureCallback(const AdjustEventReport& report) {
    LogEventReport("Event tracking failed!", report, true);
}

void AdjustManager::SessionSuccessCallback(const AdjustSessionReport& report) {
    LogSessionReport("Session tracked successfully!", report, false);
}

void AdjustManager::SessionFailureCallback(const AdjustSessionReport& report) {
    LogSessionReport("Session tracking failed!", report, true);
}

} // namespace brumbix
