/*
 * Turns the ad network's callbacks into queued AdvertReport events, and only the handler of those
 * events changes the load flags. Init hands the SDK its settings and a listener; the success
 * report then sets bisInit and starts the first load of each ad type, and until it is applied
 * PlayReward and PlayInterstitialAd refuse. A rewarded request runs from PlayReward through
 * ShowRewardVideo, and its outcomes return through Apply, ApplyReward and Result to the stored
 * callback. One such request is held at a time, in userdata, RewardPlayResult and m_PendingShow.
 * The SDK gets raw listener pointers, while the unique_ptr members own the listeners.
 */
#include "platform/advert/TopOnManager.h"

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "host/Console.h"
#include "host/HostServices.h"
#include "platform/bridge/EPlatformChannel.h"
#include "platform/bridge/PlatformEvent.h"
#include "platform/config/PlatformDefine.h"
#include "platform/facade/PlatformManager.h"
#include "platform/native/NativeRuntime.h"

#include <exception>
#include <stdexcept>

namespace brumbix {
namespace {

using Kind = AdvertReport::Kind;

// Exists is tested first, so the slot is not looked up when there is no registry. Both the
// constructor and the destructor rely on this, as the manager may be built before the event module
// or outlive it.
bool EventsReady() {
    return GameEntry::Exists() && GameEntry::HasSlot(ModuleSlot::Event);
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace

// The network's reports, on its own thread: each is only queued.
class TopOnManager::InitListener final : public IAdvertInitListener {
public:
    explicit InitListener(TopOnManager& owner) : m_Owner(owner) {}
    // The braces fill the report by position: kind, unit id, code, message, ad source id, reward
    // flag. A field added to AdvertReport anywhere but at its end would shift the values in each
    // of these listeners.
    void initSuccess() override { m_Owner.Report({Kind::InitSuccess, {}, {}, {}, {}, false}); }
    void initFail(const std::string& message) override {
        m_Owner.Report({Kind::InitFail, {}, {}, message, {}, false});
    }

private:
    TopOnManager& m_Owner;
};

class TopOnManager::RewardAdCallback final : public IRewardVideoListener {
public:
    explicit RewardAdCallback(TopOnManager& owner) : m_Owner(owner) {}
    void onRewardedVideoAdLoaded(const std::string& id) override { Send(Kind::RewardLoaded, id); }
    void onRewardedVideoAdLoadFail(const std::string& id, const std::string& code,
                                   const std::string& message) override {
        // Failures bypass Send, which has no room for a code or a message and leaves both empty.
        m_Owner.Report({Kind::RewardLoadFail, id, code, message, {}, false});
    }
    void onRewardedVideoAdPlayStart(const std::string& id, const std::string& source) override {
        Send(Kind::RewardPlayStart, id, source);
    }
    void onRewardedVideoAdPlayEnd(const std::string& id, const std::string& source) override {
        Send(Kind::RewardPlayEnd, id, source);
    }
    void onRewardedVideoAdPlayFail(const std::string& id, const std::string& code,
                                   const std::string& message) override {
        m_Owner.Report({Kind::RewardPlayFail, id, code, message, {}, false});
    }
    void onRewardedVideoAdPlayClosed(const std::string& id, bool isReward) override {
        // The one report that carries a meaningful reward flag; the others pass false.
        m_Owner.Report({Kind::RewardPlayClosed, id, {}, {}, {}, isReward});
    }
    void onRewardedVideoAdPlayClicked(const std::string& id, const std::string& source) override {
        Send(Kind::RewardPlayClicked, id, source);
    }
    void onReward(const std::string& id, const std::string& source) override {
        Send(Kind::Reward, id, source);
    }

private:
    // For callbacks with at most a source: a call without one, such as the loaded callback, leaves
    // the source id empty.
    void Send(Kind kind, const std::string& id, const std::string& source = {}) {
        m_Owner.Report({kind, id, {}, {}, source, false});
    }
    TopOnManager& m_Owner;
};

class TopOnManager::InterstitialAdCallback final : public IInterstitialListener {
public:
    explicit InterstitialAdCallback(TopOnManager& owner) : m_Owner(owner) {}
    void onInterstitialAdLoad(const std::string& id) override { Send(Kind::InterstitialLoad, id); }
    void onInterstitialAdLoadFail(const std::string& id, const std::string& code,
                                  const std::string& message) override {
        m_Owner.Report({Kind::InterstitialLoadFail, id, code, message, {}, false});
    }
    void onInterstitialAdShow(const std::string& id) override { Send(Kind::InterstitialShow, id); }
    void onInterstitialAdFailedToShow(const std::string& id) override {
        Send(Kind::InterstitialFailedToShow, id);
    }
    void onInterstitialAdClose(const std::string& id) override { Send(Kind::InterstitialClose, id); }
    void onInterstitialAdClick(const std::string& id) override { Send(Kind::InterstitialClick, id); }
    void onInterstitialAdStartPlayingVideo(const std::string& id) override {
        Send(Kind::InterstitialStartPlayingVideo, id);
    }
    void onInterstitialAdEndPlayingVideo(const std::string& id) override {
        Send(Kind::InterstitialEndPlayingVideo, id);
    }
    void onInterstitialAdFailedToPlayVideo(const std::string& id, const std::string& code,
                                           const std::string& message) override {
        m_Owner.Report({Kind::InterstitialFailedToPlayVideo, id, code, message, {}, false});
    }

private:
    void Send(Kind kind, const std::string& id) { m_Owner.Report({kind, id, {}, {}, {}, false}); }
    TopOnManager& m_Owner;
};

class TopOnManager::BannerAdCallback final : public IBannerListener {
public:
    explicit BannerAdCallback(TopOnManager& owner) : m_Owner(owner) {}
    void onAdLoad(const std::string& id) override { Send(Kind::BannerLoad, id); }
    void onAdLoadFail(const std::string& id, const std::string& code, const std::string& message) override {
        m_Owner.Report({Kind::BannerLoadFail, id, code, message, {}, false});
    }
    void onAdImpress(const std::string& id) override { Send(Kind::BannerImpress, id); }
    void onAdClick(const std::string& id) override { Send(Kind::BannerClick, id); }
    void onAdAutoRefresh(const std::string& id) override { Send(Kind::BannerAutoRefresh, id); }
    void onAdAutoRefreshFail(const std::string& id, const std::string& code,
                             const std::string& message) override {
        m_Owner.Report({Kind::BannerAutoRefreshFail, id, code, message, {}, false});
    }
    void onAdClose(const std::string& id) override { Send(Kind::BannerClose, id); }
    void onAdCloseButtonTapped(const std::string& id) override { Send(Kind::BannerCloseButtonTapped, id); }

private:
    void Send(Kind kind, const std::string& id) { m_Owner.Report({kind, id, {}, {}, {}, false}); }
    TopOnManager& m_Owner;
};

// The platform facade holds the instance, so its lifetime follows the facade and not this class.
TopOnManager& TopOnManager::GetInstance() {
    return PlatformManager::GetInstance().TopOn();
}

TopOnManager::TopOnManager() {
    // This is the only place that subscribes. If the event module is not there yet, m_Subscribed
    // stays false for the life of the object, Report drops what arrives, and bisInit can never
    // become true.
    if (EventsReady()) {
        GameEntry::Event().Subscribe(PlatformEvent::AdvertReport,
                                     EventHandler::Of<&TopOnManager::OnReport>(this));
        m_Subscribed = true;
    }
}

TopOnManager::~TopOnManager() {
    // At shutdown the event module may already be gone, so it is checked again before it is used.
    // UnsubscribeOwner takes the same pointer that the handler was bound to.
    if (m_Subscribed && EventsReady()) {
        GameEntry::Event().UnsubscribeOwner(this);
    }
}

// Starts the SDK but does not wait for it: true means the start was requested, and bisInit changes
// only when the queued report is applied. Throws if the SDK is absent, before any member is
// touched, so m_Sdk keeps its former value. It may run again, since IsRewardReady calls it
// whenever bisInit is false.
bool TopOnManager::Init() {
    IAdvertSdk* sdk = NativeRuntime::AdvertSdk();
    if (sdk == nullptr) {
        throw std::runtime_error("the advert SDK is not present");
    }
    m_Sdk = sdk;
    PlatformManager& platform = PlatformManager::GetInstance();
    // The three unit ids must be filled before InitSDK, because applying the success report loads
    // ads with them at once.
    rewardAdId = platform.GetDefaultDataString(PlatformDefine::CUSTOM_TOPON_REWARDID,
                                               PlatformDefine::TopOnRewardAdId());
    interstitialAdId = platform.GetDefaultDataString(PlatformDefine::CUSTOM_TOPON_INTERSTITIALID,
                                                     PlatformDefine::TopOnInterstitialAdId());
    bannerAdId = platform.GetDefaultDataString(PlatformDefine::CUSTOM_TOPON_BANNERID,
                                               PlatformDefine::TopOnBannerAdId());
    GameEntry::Logger().Info("TopOn rewardAdId:" + rewardAdId + ", interstitialAdId:" + interstitialAdId +
                             ", bannerAdId:" + bannerAdId);

    // The current channel's name serves as the second argument of both lookups below, for the
    // channel and the subchannel.
    const std::string name = EPlatformChannelName(platform.GetCurrentChannl());
    const std::string channel = platform.GetDefaultDataString(PlatformDefine::CUSTOM_TOPON_CHANNEL, name);
    const std::string subChannel =
        platform.GetDefaultDataString(PlatformDefine::CUSTOM_TOPON_SUBCHANNEL, name);
    GameEntry::Logger().Info("TopOn Init channel:" + channel + ", subchannel:" + subChannel);
    // Channel, subchannel and log mode are set ahead of InitSDK, so that the SDK has them when it
    // starts.
    m_Sdk->SetChannel(channel);
    m_Sdk->SetSubChannel(subChannel);

    const bool debug = platform.GetDebugModel();
    GameEntry::Logger().Info(std::string("TopOn Debug Model:") + TrueFalse(debug));
    m_Sdk->SetLogDebug(debug);

    const std::string appId =
        platform.GetDefaultDataString(PlatformDefine::CUSTOM_TOPON_APPID, PlatformDefine::TopOnAppID());
    const std::string appKey =
        platform.GetDefaultDataString(PlatformDefine::CUSTOM_TOPON_APPKEY, PlatformDefine::TopOnAppKey());
    GameEntry::Logger().Info("TopOn App Id:" + appId);
    // Made once and reused by later starts. Replacing it would destroy an object whose raw pointer
    // the SDK was given by the earlier call.
    if (!m_InitListener) {
        m_InitListener = std::make_unique<InitListener>(*this);
    }
    m_Sdk->InitSDK(appId, appKey, m_InitListener.get());
    return true;
}

// More than a query: a negative answer also starts the missing step. Before initialization it
// calls Init, afterwards it requests a load. Either way it returns false for this call, since the
// result arrives later as a report; the caller has to ask again.
bool TopOnManager::IsRewardReady() {
    if (!bisInit) {
        GameEntry::Logger().Info("TopOn 广告初始化失败，需要重新初始化.");
        // The game asks this from its windows, which must not see the start's failure.
        try {
            Init();
        } catch (const std::exception& ex) {
            GameEntry::Logger().Error(std::string("广告初始化失败:") + ex.what());
        }
        return false;
    }
    if (bisRewardAdLoaded) {
        GameEntry::Logger().Info("TopOn 激励视频广告加载成功，直接返回成功。");
        return true;
    }
    GameEntry::Logger().Info("TopOn 激励视频广告加载失败，需要重新加载。");
    LoadRewardVideo();
    return false;
}

// Takes over as the current request. True means accepted, not shown: with no video loaded, only a
// load is started and the show waits for it. False is returned only before initialization, and
// then the callback, if there is one, is called with eADR_InitFailure before this method returns.
bool TopOnManager::PlayReward(ObjectRef userData, RewardCallback callback, const std::string& cpCustomId) {
    // Comes before the bisInit check, so even a refused call drops the previous request, along
    // with its callback and pending show.
    ClearData();
    if (!bisInit) {
        if (callback) {
            callback(userData, eADRewardResult::eADR_InitFailure);
        } else {
            GameEntry::Logger().Error("===> 出事了  广告回调不能是null");
        }
        return false;
    }
    // Callback and user data must be stored before ShowRewardVideo, because the reports that
    // follow find their receiver only through these members. An empty callback is accepted here,
    // but then a video that still has to load is not shown when it arrives.
    RewardPlayResult = std::move(callback);
    userdata = userData;
    PlatformManager::GetInstance().LogEventAdPlay(userdata);
    ShowRewardVideo(cpCustomId);
    return true;
}

// Forgets the request without telling its caller. The load flags stay, because they describe the
// SDK's ads and not the request.
void TopOnManager::ClearData() {
    userdata = nullptr;
    RewardPlayResult = nullptr;
    m_PendingShow.reset();
}

void TopOnManager::LoadRewardVideo() {
    // m_Sdk is null until Init has found an SDK.
    if (m_Sdk == nullptr) {
        return;
    }
    // Registered on the first load and kept for later ones, and set before the load call so that
    // its outcome has a receiver.
    if (!rewardadListener) {
        rewardadListener = std::make_unique<RewardAdCallback>(*this);
        m_Sdk->SetRewardVideoListener(rewardadListener.get());
    }
    GameEntry::Logger().Info("TopOn LoadRewardVideo rewardAdId:" + rewardAdId);
    m_Sdk->LoadRewardVideo(rewardAdId, {});
}

// Shows at once or defers. Suppose PlayReward passes "x" while nothing is loaded: "x" goes into
// m_PendingShow and a load starts; the RewardLoaded report sets the flag, takes "x" out and calls
// this method again, which now reaches the SDK with Scenario "x".
void TopOnManager::ShowRewardVideo(const std::string& cpCustomId) {
    if (bisRewardAdLoaded && m_Sdk != nullptr) {
        GameEntry::Logger().Info("TopOn 播放激励视频广告位Id:" + rewardAdId);
        m_Sdk->ShowRewardVideo(rewardAdId, {{"Scenario", cpCustomId}});
        return;
    }
    GameEntry::Logger().Info("TopOn 激励视频没有加载，需要先加载");
    // Set before the load is requested, so the load's report finds it.
    m_PendingShow = cpCustomId;
    LoadRewardVideo();
}

// Looked up on each call and not cached, so a changed setting applies from the next load or show.
bool TopOnManager::InterstitialOn() const {
    return PlatformManager::GetInstance().GetDefaultDataBool(
        PlatformDefine::CUSTOM_TOPON_ENABLE_INTERSTITIALAD, false);
}

bool TopOnManager::BannerOn() const {
    return PlatformManager::GetInstance().GetDefaultDataBool(PlatformDefine::CUSTOM_TOPON_ENABLE_BANNERAD,
                                                             false);
}

void TopOnManager::LoadInterstitialAd() {
    if (!InterstitialOn()) {
        GameEntry::Logger().Info("TopOn 插屏广告位关闭了:" + interstitialAdId);
        return;
    }
    if (m_Sdk == nullptr) {
        return;
    }
    if (!interstitialadListener) {
        interstitialadListener = std::make_unique<InterstitialAdCallback>(*this);
        m_Sdk->SetInterstitialListener(interstitialadListener.get());
    }
    GameEntry::Logger().Info("TopOn 插屏广告位:" + interstitialAdId);
    m_Sdk->LoadInterstitial(interstitialAdId, {});
}

// With no ad loaded it only starts a load. Unlike a rewarded video, the request is not remembered:
// when the interstitial arrives, nothing shows it until the next call.
void TopOnManager::ShowInterstitialAd() {
    if (!InterstitialOn()) {
        GameEntry::Logger().Info("TopOn 显示插屏广告关闭了， 广告位:" + interstitialAdId);
        return;
    }
    if (bisInterstitialAdLoaded && m_Sdk != nullptr) {
        GameEntry::Logger().Info("TopOn 显示插屏广告， 广告位:" + interstitialAdId);
        m_Sdk->ShowInterstitial(interstitialAdId);
        return;
    }
    GameEntry::Logger().Info("TopOn 插屏广告加载失败，需要先加载");
    LoadInterstitialAd();
}

// True means initialized and switched on, not that an ad appeared, since ShowInterstitialAd may
// only start a load. The custom id is not used.
bool TopOnManager::PlayInterstitialAd(const std::string&) {
    if (!InterstitialOn()) {
        GameEntry::Logger().Info("TopOn 播放插屏广告关闭了， 广告位:" + interstitialAdId);
        return false;
    }
    // Sent before the bisInit check, so the event also counts attempts that end in false.
    PlatformManager::GetInstance().LogEventAdPlayInterstitial();
    if (bisInit) {
        ShowInterstitialAd();
        return true;
    }
    GameEntry::Logger().Info("TopOn 播放插屏广告失败了， 广告位:" + interstitialAdId);
    return false;
}

void TopOnManager::LoadBannerAd() {
    // Covers both callers: the one after initialization, which does not check the switch itself,
    // and ShowBannerAd.
    if (!BannerOn() || m_Sdk == nullptr) {
        return;
    }
    if (!banneradListener) {
        banneradListener = std::make_unique<BannerAdCallback>(*this);
        m_Sdk->SetBannerListener(banneradListener.get());
    }
    GameEntry::Logger().Info("TopOn banner id:" + bannerAdId);
    const int width = GameEntry::Host().System().ScreenWidth();
    // The size travels as text. A screen 1080 wide gives width "1080" and height "100"; the height
    // does not depend on the screen.
    m_Sdk->LoadBanner(bannerAdId, {{"width", std::to_string(width)}, {"height", "100"}});
}

// Type 0 places the banner at the top and any other value, negative ones included, at the bottom.
// With none loaded, the call starts a load and the requested position is lost.
void TopOnManager::ShowBannerAd(int type) {
    if (bisBannerAdLoaded && m_Sdk != nullptr) {
        GameEntry::Logger().Info("TopOn 显示banner广告， 广告位:" + bannerAdId);
        m_Sdk->ShowBanner(bannerAdId, type == 0 ? "top" : "bottom");
        return;
    }
    GameEntry::Logger().Info("TopOn banner广告加载失败，需要先加载");
    LoadBannerAd();
}

void TopOnManager::ShowBanner(int iType, const std::string&) {
    if (BannerOn()) {
        ShowBannerAd(iType);
    }
}

// Does not look at the banner switch, so a banner can still be removed after banners were turned
// off.
void TopOnManager::HideBannerAd() {
    GameEntry::Logger().Info("TopOn 隐藏banner， id:" + bannerAdId);
    if (m_Sdk != nullptr) {
        m_Sdk->RemoveBanner(bannerAdId);
    }
}

bool TopOnManager::HideBanner(int) {
    HideBannerAd();
    return true;
}

void TopOnManager::OnApplicationPause(bool isPaused) {
    GameEntry::Logger().Info(std::string("TopOnManager OnApplicationPause:") + TrueFalse(isPaused));
}

// Entered from the listeners, so it must not touch the load flags or the stored request; it only
// moves the report into an event. Without the event system the report is lost, and the host
// console gets an error line.
void TopOnManager::Report(AdvertReport report) {
    if (!m_Subscribed || !EventsReady()) {
        host::ConsolePrint(host::ConsoleLevel::Error,
                           "[TopOnManager] no event system: advert report dropped");
        return;
    }
    // Passing this as the sender is what lets OnReport recognize the event as its own.
    GameEntry::Event().Fire(this, PlatformEvent::AdvertReport, std::move(report));
}

// Acts only if the sender is this object and the payload is an AdvertReport; anything else fired
// under the same event id is ignored. The pointer form of dynamic_cast yields null for another
// type instead of throwing.
void TopOnManager::OnReport(ObjectRef sender, const GameEventArgs& e) {
    const auto* data = dynamic_cast<const EventData<AdvertReport>*>(&e);
    if (sender == ObjectRef(this) && data != nullptr) {
        Apply(data->Data);
    }
}

// Does not clear the callback, so one request can receive several outcomes, for example eADR_Given
// for the reward and then eADR_Close when the video is closed. Callers must not treat the first
// call as the last.
void TopOnManager::Result(eADRewardResult result) {
    // A copy: the caller may ask for the next video from inside its callback.
    const RewardCallback callback = RewardPlayResult;
    if (callback) {
        callback(userdata, result);
    }
}

// Handles the start's outcome itself and passes the rest on by ad type.
void TopOnManager::Apply(const AdvertReport& r) {
    switch (r.kind) {
    case Kind::InitSuccess:
        bisInit = true;
        // The first loads have to wait for this report. The interstitial and banner loaders check
        // their own switches, so these calls do nothing when a type is off.
        LoadRewardVideo();
        LoadInterstitialAd();
        LoadBannerAd();
        return;
    case Kind::InitFail:
        bisInit = false;
        GameEntry::Logger().Error("TopOn init fail, message:" + r.message);
        return;
    case Kind::None:
        return;
    default:
        break;
    }
    // The range tests depend on the order of Kind: the reward kinds must stay contiguous from
    // RewardLoaded to Reward, and the interstitial kinds from InterstitialLoad to
    // InterstitialFailedToPlayVideo. A kind outside both ranges goes to ApplyBanner, which ignores
    // those it does not know.
    if (r.kind >= Kind::RewardLoaded && r.kind <= Kind::Reward) {
        ApplyReward(r);
    } else if (r.kind >= Kind::InterstitialLoad && r.kind <= Kind::InterstitialFailedToPlayVideo) {
        ApplyInterstitial(r);
    } else {
        ApplyBanner(r);
    }
}

void TopOnManager::ApplyReward(const AdvertReport& r) {
    PlatformManager& platform = PlatformManager::GetInstance();
    switch (r.kind) {
    case Kind::RewardLoaded:
        GameEntry::Logger().Info("Developer onRewardedVideoAdLoaded------");
        // Must precede the deferred show below; with the flag still false, ShowRewardVideo would
        // store the scenario again and request another load.
        bisRewardAdLoaded = true;
        if (m_PendingShow && RewardPlayResult) {
            // Copied out because reset destroys the stored string, while ShowRewardVideo takes its
            // argument by reference.
            const std::string scenario = *m_PendingShow;
            m_PendingShow.reset();
            ShowRewardVideo(scenario);
        }
        break;
    case Kind::RewardLoadFail:
        GameEntry::Logger().Info("Developer onRewardedVideoAdLoadFail------:code" + r.code +
                                 "--message:" + r.message);
        // The analytics call and Result both read userdata, so ClearData has to come after them.
        platform.LogEventAdLoadFailed(userdata);
        Result(eADRewardResult::eADR_LoadFailure);
        ClearData();
        bisRewardAdLoaded = false;
        break;
    case Kind::RewardPlayStart:
        GameEntry::Logger().Info("Developer onRewardedVideoAdPlayStart------");
        platform.LogEventRewardAdShow(userdata);
        break;
    case Kind::RewardPlayEnd:
        GameEntry::Logger().Info("Developer onRewardedVideoAdPlayEnd------");
        platform.LogEventRewardAdFinish(userdata);
        break;
    case Kind::RewardPlayFail:
        GameEntry::Logger().Info("Developer onRewardedVideoAdPlayFail------code:" + r.code +
                                 "---message:" + r.message);
        platform.LogEventAdCancel(userdata);
        // A play failure carries no ad source id, so the unit id is sent here, where the reward
        // and click cases send the source.
        platform.LogEventRewardADShow_ReYun("topOn", rewardAdId, "0");
        Result(eADRewardResult::eADR_Abandon);
        break;
    // Closing is reported as eADR_Close whether or not a reward was earned; isReward only reaches
    // the log. The reward itself depends on the separate Reward report, the only one that yields
    // eADR_Given.
    case Kind::RewardPlayClosed:
        GameEntry::Logger().Info(std::string("Developer onRewardedVideoAdPlayClosed------isReward:") +
                                 TrueFalse(r.isReward));
        // Requests the next video as soon as this one is closed, ahead of the callback.
        LoadRewardVideo();
        Result(eADRewardResult::eADR_Close);
        break;
    case Kind::RewardPlayClicked:
        GameEntry::Logger().Info("Developer onRewardVideoAdPlayClicked------");
        GameEntry::Logger().Info("激励视频广告被点击，广告位:" + rewardAdId);
        platform.LogEventAdClick(userdata, rewardAdId);
        platform.LogEventRewardADClick_ReYun("topOn", r.adSourceId);
        break;
    case Kind::Reward:
        GameEntry::Logger().Info("Developer onReward------");
        GameEntry::Logger().Info("激励视频广告播放完奖励，广告位:" + rewardAdId);
        // The reward is granted and saved before it is reported.
        Result(eADRewardResult::eADR_Given);
        platform.LogEventAdReward(userdata, rewardAdId);
        platform.LogEventRewardADShow_ReYun("topOn", r.adSourceId, "1");
        break;
    default:
        break;
    }
}

void TopOnManager::ApplyInterstitial(const AdvertReport& r) {
    static constexpr const char* kNames[] = {"onInterstitialAdLoad",
                                             "onInterstitialAdLoadFail",
                                             "onInterstitialAdShow",
                                             "onInterstitialAdFailedToShow",
                                             "onInterstitialAdClose",
                                             "onInterstitialAdClick",
                                             "onInterstitialAdStartPlayingVideo",
                                             "onInterstitialAdEndPlayingVideo",
                                             "onInterstitialAdFailedToPlayVideo"};
    // The kind's distance from InterstitialLoad picks the name, so kNames must follow the order of
    // the enum. InterstitialLoad itself gives 0, and a kind two places after it gives 2,
    // "onInterstitialAdShow". A new kind inside the range needs an entry here too, or the index
    // runs past the array. Apply's range test keeps smaller kinds out, for which the unsigned
    // subtraction would wrap.
    const auto index = static_cast<std::size_t>(r.kind) - static_cast<std::size_t>(Kind::InterstitialLoad);
    std::string line = std::string("Developer callback ") + kNames[index] + " :" + r.unitId;
    if (r.kind == Kind::InterstitialLoadFail || r.kind == Kind::InterstitialFailedToPlayVideo) {
        line += "--code:" + r.code + "--msg:" + r.message;
    }
    GameEntry::Logger().Info(line);
    PlatformManager& platform = PlatformManager::GetInstance();
    switch (r.kind) {
    case Kind::InterstitialLoad:
        bisInterstitialAdLoaded = true;
        break;
    case Kind::InterstitialLoadFail:
        bisInterstitialAdLoaded = false;
        break;
    // The analytics show event hangs on the start of the video; InterstitialShow itself is only
    // logged above.
    case Kind::InterstitialStartPlayingVideo:
        GameEntry::Logger().Info("TopOn 插屏广告位：" + interstitialAdId + ", unitId:" + r.unitId);
        platform.LogEventInterstitialShow(interstitialAdId);
        break;
    case Kind::InterstitialClick:
        GameEntry::Logger().Info("TopOn 插屏广告位：" + interstitialAdId + ", unitId:" + r.unitId);
        platform.LogEventInterstitialTap(interstitialAdId);
        break;
    case Kind::InterstitialEndPlayingVideo:
        platform.LogEventInterstitialFinish();
        break;
    case Kind::InterstitialClose:
        platform.LogEventInterstitialCallback();
        // Fetches the next interstitial once this one is closed.
        LoadInterstitialAd();
        break;
    default:
        break;
    }
}

// Only BannerLoad and BannerLoadFail change state. The others, failed automatic refreshes
// included, are just logged and leave bisBannerAdLoaded as it was.
void TopOnManager::ApplyBanner(const AdvertReport& r) {
    switch (r.kind) {
    case Kind::BannerLoad:
        GameEntry::Logger().Info("Developer callback onAdLoad :" + r.unitId);
        bisBannerAdLoaded = true;
        break;
    case Kind::BannerLoadFail:
        GameEntry::Logger().Info("Developer callback onAdLoadFail : : " + r.unitId + "--code:" + r.code +
                                 "--msg:" + r.message);
        bisBannerAdLoaded = false;
        break;
    case Kind::BannerImpress:
        GameEntry::Logger().Info("Developer callback onAdImpress :" + r.unitId);
        break;
    case Kind::BannerClick:
        GameEntry::Logger().Info("Developer callback onAdClick :" + r.unitId);
        break;
    case Kind::BannerAutoRefresh:
        GameEntry::Logger().Info("Developer callback onAdAutoRefresh :" + r.unitId);
        break;
    case Kind::BannerAutoRefreshFail:
        GameEntry::Logger().Info("Developer callback onAdAutoRefreshFail : " + r.unitId + "--code:" + r.code +
                                 "--msg:" + r.message);
        break;
    case Kind::BannerClose:
        GameEntry::Logger().Info("Developer callback onAdClose :" + r.unitId);
        break;
    case Kind::BannerCloseButtonTapped:
        GameEntry::Logger().Info("Developer callback onAdCloseButtonTapped :" + r.unitId);
        break;
    default:
        break;
    }
}

} // namespace brumbix
