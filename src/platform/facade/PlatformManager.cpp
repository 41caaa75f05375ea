/*
 * Passes the game's calls on to the Android activity, the SDK manager and the Adjust and UMeng
 * services. Each target is reached through a raw pointer that stays null until it is set up, and a
 * null pointer turns the call into a default value, a local reply or nothing. Init sets these
 * pointers in order: the activity first, then the SDK manager, then the services whose
 * configuration flags are on. Ownership is kept apart from this, in slots that Owned fills on
 * first use, so creating a service through its accessor does not by itself make the LogEvent
 * methods feed it.
 */
#include "platform/facade/PlatformManager.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "platform/advert/TopOnManager.h"
#include "platform/analytics/UMengManager.h"
#include "platform/attribution/AdjustManager.h"
#include "platform/bridge/AndroidNativeCallback.h"
#include "platform/bridge/LocalReply.h"
#include "platform/config/PlatformDefine.h"
#include "platform/native/INativeActivity.h"
#include "platform/native/NativeRuntime.h"
#include "platform/sdk/PlatformSDKManager.h"

#include <atomic>
#include <exception>

namespace brumbix {
namespace {

// A copy of s_Owner's pointer that can be read without the lock. Both are changed only under
// PlatformManager_Lock and must be kept in step.
std::atomic<PlatformManager*> s_Instance{nullptr};
std::mutex PlatformManager_Lock;
std::unique_ptr<PlatformManager> s_Owner;

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace

// The first load avoids the lock once the instance exists. Callers that arrive together before
// that queue on the lock, and the second test of s_Owner stops the later ones from making another
// instance. The release store pairs with the acquire load, so a pointer read without the lock
// leads to a fully constructed object.
PlatformManager& PlatformManager::GetInstance() {
    if (PlatformManager* instance = s_Instance.load(std::memory_order_acquire)) {
        return *instance;
    }
    std::lock_guard lock(PlatformManager_Lock);
    if (!s_Owner) {
        // The constructor is private, so std::make_unique could not call it.
        s_Owner.reset(new PlatformManager());
        s_Instance.store(s_Owner.get(), std::memory_order_release);
    }
    return *s_Owner;
}

bool PlatformManager::Exists() {
    return s_Instance.load(std::memory_order_acquire) != nullptr;
}

// The pointer is cleared before the object is freed, so Exists already answers false while the
// destructors run. A later GetInstance makes a fresh instance whose pointers are all null, and
// Init has to run again.
void PlatformManager::DestroyInstance() {
    std::lock_guard lock(PlatformManager_Lock);
    s_Instance.store(nullptr, std::memory_order_release);
    s_Owner.reset();
}

PlatformManager::PlatformManager() = default;
// Defined here, not in the header, because the unique_ptr members can only delete complete types
// and the header merely declares those classes. Members are freed in reverse order of declaration,
// so the SDK manager goes last of the owned objects.
PlatformManager::~PlatformManager() = default;

// Makes the object on the first call and returns the same one afterwards; the reference stays
// valid until this manager is destroyed. One lock covers all slots and is held while T is
// constructed. It is not recursive, so a constructor of T must not call any of the accessors
// below.
template <class T>
T& PlatformManager::Owned(std::unique_ptr<T>& slot) {
    std::lock_guard lock(m_OwnedLock);
    if (!slot) {
        slot = std::make_unique<T>();
    }
    return *slot;
}

PlatformSDKManager& PlatformManager::SdkManager() {
    return Owned(m_SdkManager);
}
UMengManager& PlatformManager::UMeng() {
    return Owned(m_UMeng);
}
AdjustManager& PlatformManager::Adjust() {
    return Owned(m_Adjust);
}
// Init does not create this object or the native callback; they come into being when first asked
// for.
TopOnManager& PlatformManager::TopOn() {
    return Owned(m_TopOn);
}
AndroidNativeCallback& PlatformManager::NativeCallback() {
    return Owned(m_NativeCallback);
}

// Finds the host's activity through a static call on its Java class. It may be called repeatedly:
// the configuration and language getters call it again for as long as mActivity is null. On
// platforms other than Android it returns at once, which leaves those getters on their defaults.
void PlatformManager::InitActivity() {
    if (NativeRuntime::Platform() != RuntimePlatform::Android) {
        return;
    }
    try {
        const std::optional<NativeClass> baseClass = NativeRuntime::FindClass(PlatformDefine::BASEACTIVITY);
        if (!baseClass) {
            GameEntry::Logger().Error("_baseJavaClass is null!");
            return;
        }
        mActivity = baseClass->CallStatic(PlatformDefine::BASEACTIVITYINSTANCE);
        if (mActivity != nullptr) {
            GameEntry::Logger().Info("get mActivity success!");
        } else {
            GameEntry::Logger().Error("mActivity is null!");
        }
    } catch (const std::exception& ex) {
        GameEntry::Logger().Error(std::string("PlatformManager 获取主activity error:") + ex.what());
    }
}

// The activity comes first because the flags below are read through it. With no activity both
// flags take their default of false, so only the SDK manager starts. An exception skips the
// remaining steps and is logged, but pointers already assigned stay set.
void PlatformManager::Init() {
    try {
        InitActivity();
        mSdkMgr = &SdkManager();
        mSdkMgr->Init();

        const bool adjust = GetDefaultDataBool(PlatformDefine::CUSTOM_ENABLE_ADJUST, false);
        GameEntry::Logger().Info(std::string("是否允许使用Adjust统计:") + TrueFalse(adjust));
        if (adjust) {
            // Assigning this pointer is what switches the service on for the LogEvent methods;
            // with the flag off it stays null and they skip the service.
            mAdjustMgr = &Adjust();
            mAdjustMgr->Init();
        }
        const bool umeng = GetDefaultDataBool(PlatformDefine::CUSTOM_ENABLE_UMENG, false);
        GameEntry::Logger().Info(std::string("是否允许使用UMeng:") + TrueFalse(umeng));
        if (umeng) {
            mUMengMgr = &UMeng();
            mUMengMgr->Init();
        }
        const bool reyun = GetDefaultDataBool(PlatformDefine::CUSTOM_ENABLE_REYUN, false);
        GameEntry::Logger().Info(std::string("是否允许使用ReYun统计:") + TrueFalse(reyun));
    } catch (const std::exception& ex) {
        GameEntry::Logger().Error(std::string("初始化SDK相关错误：") + ex.what());
    }
}

bool PlatformManager::isNotchScreen() {
    return mActivity != nullptr && mActivity->isNotchScreen();
}

// False can mean either no network or no activity to ask. Unlike the getters below, this does not
// look for the activity again.
bool PlatformManager::isNetworkAvailable() {
    return mActivity != nullptr && mActivity->isNetworkAvailable();
}

void PlatformManager::VibrateOnce(int milliSeconds, int amp) {
    if (mActivity != nullptr) {
        mActivity->VibrateOnce(milliSeconds, amp);
    }
}

// Returns an empty string when there is still no activity after another lookup, so callers need
// their own fallback language.
std::string PlatformManager::GetLanguageString() {
    if (mActivity == nullptr) {
        InitActivity();
    }
    return mActivity != nullptr ? mActivity->GetLanguageString() : std::string();
}

// Usable before Init, since it looks up the activity itself. While the lookup keeps failing on
// Android, every call repeats it and logs the error again.
bool PlatformManager::GetDefaultDataBool(std::string_view dataName, bool defaultValue) {
    if (mActivity == nullptr) {
        InitActivity();
    }
    return mActivity != nullptr ? mActivity->GetDefaultDataBool(std::string(dataName), defaultValue)
                                : defaultValue;
}

std::string PlatformManager::GetDefaultDataString(std::string_view dataName, std::string_view defaultValue) {
    if (mActivity == nullptr) {
        InitActivity();
    }
    // The views are copied into strings because the activity's interface takes std::string
    // references.
    return mActivity != nullptr
               ? mActivity->GetDefaultDataString(std::string(dataName), std::string(defaultValue))
               : std::string(defaultValue);
}

int PlatformManager::GetDefaultDataInt(std::string_view dataName, int defaultValue) {
    if (mActivity == nullptr) {
        InitActivity();
    }
    return mActivity != nullptr ? mActivity->GetDefaultDataInt(std::string(dataName), defaultValue)
                                : defaultValue;
}

bool PlatformManager::GetDebugModel() {
    return GetDefaultDataBool(PlatformDefine::CUSTOM_DEBUG, false);
}

// Answers from fixed values and local configuration; no remote service is asked. For example,
// "chapingad_day1" gives 420 and "chapingad_day2" gives 210, while an unknown key gives 1. Callers
// therefore cannot tell an unknown key from one whose value is 1.
bool PlatformManager::TryGetRemoteConfigValueByLong(std::optional<std::string_view> key,
                                                    std::int64_t& lvalue) {
    // Must be tested first, since the branches below dereference the optional.
    if (!key) {
        lvalue = 1;
    } else if (*key == "chapingad_open") {
        // Without an activity the flag defaults to false, so this key gives 0, unlike the 1 of
        // unknown keys.
        lvalue = GetDefaultDataBool(PlatformDefine::CUSTOM_ENABLE_CHUANSHANJIA_FULLSCREENAD, false) ? 1 : 0;
    } else if (*key == "chapingad_day2") {
        lvalue = 210;
    } else if (*key == "chapingad_day1") {
        lvalue = 420;
    } else if (*key == "showgift") {
        lvalue = GetDebugModel() ? 1 : 0;
    } else {
        lvalue = 1;
    }
    return true;
}

void PlatformManager::SetNotifaction(int type, int delayMs, const std::string& title,
                                     const std::string& subtext, const std::string& content) {
    if (mActivity != nullptr) {
        // The last argument is the repeat flag; it is the only difference from
        // SetRepeatingNotifaction.
        mActivity->SetNotifaction(type, delayMs, title, subtext, content, false);
    }
}

void PlatformManager::SetRepeatingNotifaction(int type, int delayMs, const std::string& title,
                                              const std::string& subtext, const std::string& content) {
    if (mActivity != nullptr) {
        mActivity->SetNotifaction(type, delayMs, title, subtext, content, true);
    }
}

void PlatformManager::ClearAllNotifaction() {
    if (mActivity != nullptr) {
        mActivity->ClearAllNotifaction();
    }
}

PlatformSDK* PlatformManager::GetSDK() const {
    return mSdkMgr != nullptr ? mSdkMgr->GetPlatform() : nullptr;
}

// Returns 0 when there is no SDK.
int PlatformManager::GetCurrentChannl() const {
    const PlatformSDK* sdk = GetSDK();
    return sdk != nullptr ? sdk->GetPlatformChannel() : 0;
}

// Before Init there is no SDK manager: the callers get the reply of a missing SDK rather than a crash.
void PlatformManager::SDKLogin(SDKLoginInfoBase* loginInfo, PlatformCallbackWithString callback) {
    // Only one branch is evaluated, so moving the callback in the first cannot affect its use in
    // the second. The manager takes the callback before the info, the reverse of this method's own
    // order. SDKPay, SDKLogout and SDKShare follow the same pattern.
    mSdkMgr != nullptr ? mSdkMgr->SDKLogin(std::move(callback), loginInfo)
                       : LocalReply::Send(callback, LocalReply::NoPlatform());
}

void PlatformManager::SDKPay(SDKPayInfoBase* payInfo, PlatformCallbackWithString callback) {
    mSdkMgr != nullptr ? mSdkMgr->SDKPay(std::move(callback), payInfo)
                       : LocalReply::Send(callback, LocalReply::NoPlatform());
}

void PlatformManager::SDKLogout(SDKLogoutInfoBase* logoutInfo, PlatformCallbackWithString callback) {
    mSdkMgr != nullptr ? mSdkMgr->SDKLogout(std::move(callback), logoutInfo)
                       : LocalReply::Send(callback, LocalReply::NoPlatform());
}

void PlatformManager::SDKShare(SDKShareInfoBase* shareInfo, PlatformCallbackWithString callback) {
    mSdkMgr != nullptr ? mSdkMgr->SDKShare(std::move(callback), shareInfo)
                       : LocalReply::Send(callback, LocalReply::NoPlatform());
}

// Without an SDK manager the request is dropped silently; there is no callback through which to
// report it.
void PlatformManager::SDKQuerySkuDetails() {
    if (mSdkMgr != nullptr) {
        mSdkMgr->SDKQuerySkuDetails();
    }
}

void PlatformManager::SDKConsumeProduct(const std::string& parameter) {
    if (mSdkMgr != nullptr) {
        mSdkMgr->SDKConsumeProduct(parameter);
    }
}

void PlatformManager::SDKRestorePurchase(PlatformCallbackWithString callback) {
    if (mSdkMgr != nullptr) {
        mSdkMgr->SDKRestorePurchase(std::move(callback));
    }
}

// The account is not passed on; UMeng receives only the fact of the registration. LogEventLogin
// does the same.
void PlatformManager::LogEventRegister(const std::string&) {
    if (mUMengMgr != nullptr) {
        mUMengMgr->UMengRegister();
    }
}

void PlatformManager::LogEventLogin(const std::string&) {
    if (mUMengMgr != nullptr) {
        mUMengMgr->UMengLogin();
    }
}

void PlatformManager::LogEventPay(const std::string&) {}

// Goes to Adjust alone, so with Adjust off a successful purchase is not recorded by this call,
// even if UMeng is on.
void PlatformManager::LogEventIapSuccess(float price, const std::string& currency,
                                         const std::string& orderId) {
    if (mAdjustMgr != nullptr) {
        mAdjustMgr->AdjustIapSuccess(price, currency, orderId);
    }
}

void PlatformManager::LogEventNewUser(int isNew) {
    if (mAdjustMgr != nullptr) {
        mAdjustMgr->AdjustNewUser(isNew);
    }
}

// Keeps the null test in one place for events without data. The pointer type accepts only
// UMengManager methods that take no arguments and return void, so events with arguments make the
// test themselves.
void PlatformManager::ToUMeng(void (UMengManager::*call)()) {
    if (mUMengMgr != nullptr) {
        (mUMengMgr->*call)();
    }
}

// The three snapshot events share one UMeng method and differ only in the event name. The JSON
// text is passed on as it is, without being checked here.
void PlatformManager::LogEventQueryFinishRole(const std::string& snapshot) {
    if (mUMengMgr != nullptr) {
        mUMengMgr->UMengSnapshot("ZQ_QueryFinishRole", snapshot);
    }
}
void PlatformManager::LogEventQueryUnFinishRole(const std::string& snapshot) {
    if (mUMengMgr != nullptr) {
        mUMengMgr->UMengSnapshot("ZQ_QueryUnFinishRole", snapshot);
    }
}
void PlatformManager::LogEventQueryAllSkill(const std::string& snapshot) {
    if (mUMengMgr != nullptr) {
        mUMengMgr->UMengSnapshot("ZQ_QueryAllSkill", snapshot);
    }
}

// From here to LogEventInterstitialCallback, each method names its UMeng counterpart and leaves
// the null test to ToUMeng. A new event without arguments needs only one such line.
void PlatformManager::LogEventEnterLoadingUI() {
    ToUMeng(&UMengManager::UMengEnterLoadingUI);
}
void PlatformManager::LogEventEnterMainUI() {
    ToUMeng(&UMengManager::UMengEnterMainUI);
}
void PlatformManager::LogEventClickEvolution() {
    ToUMeng(&UMengManager::UMengClickEvolution);
}
void PlatformManager::LogEventClickSpin() {
    ToUMeng(&UMengManager::UMengClickSpin);
}
void PlatformManager::LogEventEveryDayTaskDoubleReward() {
    ToUMeng(&UMengManager::UMengEveryDayTaskDoubleReward);
}
void PlatformManager::LogEventEveryDayAchievementDoubleReward() {
    ToUMeng(&UMengManager::UMengEveryDayAchievementDoubleReward);
}
void PlatformManager::LogEventTripleQuickenReward() {
    ToUMeng(&UMengManager::UMengTripleQuickenReward);
}
void PlatformManager::LogEventEnergyBoxReward() {
    ToUMeng(&UMengManager::UMengEnergyBoxReward);
}
void PlatformManager::LogEventGuideFinishTrain() {
    ToUMeng(&UMengManager::UMengGuideFinishTrain);
}
void PlatformManager::LogEventGuideFinishStart() {
    ToUMeng(&UMengManager::UMengGuideFinishStart);
}
void PlatformManager::LogEventGuideFinishDoubleQuicken() {
    ToUMeng(&UMengManager::UMengGuideFinishDoubleQuicken);
}
void PlatformManager::LogEventGuideFinishSkillLevelUp() {
    ToUMeng(&UMengManager::UMengGuideFinishSkillLevelUp);
}
void PlatformManager::LogEventGuideFinishSingleQuicken() {
    ToUMeng(&UMengManager::UMengGuideFinishSingleQuicken);
}
void PlatformManager::LogEventAdPlayInterstitial() {
    ToUMeng(&UMengManager::UMengInterstitialPlay);
}
void PlatformManager::LogEventInterstitialFinish() {
    ToUMeng(&UMengManager::UMengInterstitialFinish);
}
void PlatformManager::LogEventInterstitialCallback() {
    ToUMeng(&UMengManager::UMengInterstitialCallback);
}

// Events that carry values, from here to LogEventPackCar, go to UMeng only and pass their
// arguments on unchanged.
void PlatformManager::LogEventUnlockCar(int carId) {
    if (mUMengMgr != nullptr) {
        mUMengMgr->UMengUnlockCar(carId);
    }
}

void PlatformManager::LogEventFinishCar(int carId) {
    if (mUMengMgr != nullptr) {
        mUMengMgr->UMengFinishCar(carId);
    }
}

void PlatformManager::LogEventUpgradeOfflineProduce(int level) {
    if (mUMengMgr != nullptr) {
        mUMengMgr->UMengUpgradeOfflineProduce(level);
    }
}

void PlatformManager::LogEventUpgradeOfflineTime(int level) {
    if (mUMengMgr != nullptr) {
        mUMengMgr->UMengUpgradeOfflineTime(level);
    }
}

void PlatformManager::LogEventUpgradeCoinProduce(int level) {
    if (mUMengMgr != nullptr) {
        mUMengMgr->UMengUpgradeCoinProduce(level);
    }
}

void PlatformManager::LogEventDiamondAdd(std::uint64_t count) {
    if (mUMengMgr != nullptr) {
        mUMengMgr->UMengDiamondAdd(count);
    }
}

void PlatformManager::LogEventDiamondCost(std::uint64_t count) {
    if (mUMengMgr != nullptr) {
        mUMengMgr->UMengDiamondCost(count);
    }
}

void PlatformManager::LogEventPackCar(int index, int carId) {
    if (mUMengMgr != nullptr) {
        mUMengMgr->UMengPackCar(index, carId);
    }
}

// The two services are tested separately because each has its own flag: with only one on, that one
// still gets the event. The string argument is ignored.
void PlatformManager::LogEventInterstitialShow(const std::string&) {
    if (mAdjustMgr != nullptr) {
        mAdjustMgr->AdjustInterstitialShow();
    }
    if (mUMengMgr != nullptr) {
        mUMengMgr->UMengInterstitialShow();
    }
}

void PlatformManager::LogEventInterstitialTap(const std::string&) {
    if (mAdjustMgr != nullptr) {
        mAdjustMgr->AdjustInterstitialTap();
    }
    if (mUMengMgr != nullptr) {
        mUMengMgr->UMengInterstitialTap();
    }
}

// The three rewarded-ad events from here to LogEventRewardAdFinish reach UMeng only, with userData
// handed on untouched.
void PlatformManager::LogEventAdPlay(ObjectRef userData) {
    if (mUMengMgr != nullptr) {
        mUMengMgr->UMengRewardAdPlay(userData);
    }
}

void PlatformManager::LogEventRewardAdShow(ObjectRef userData) {
    if (mUMengMgr != nullptr) {
        mUMengMgr->UMengRewardAdShow(userData);
    }
}

void PlatformManager::LogEventRewardAdFinish(ObjectRef userData) {
    if (mUMengMgr != nullptr) {
        mUMengMgr->UMengRewardAdFinish(userData);
    }
}

// Adjust gets the bare tap, while UMeng also gets userData. The string argument goes to neither.
void PlatformManager::LogEventAdClick(ObjectRef userData, const std::string&) {
    if (mAdjustMgr != nullptr) {
        mAdjustMgr->AdjustVideoTap();
    }
    if (mUMengMgr != nullptr) {
        mUMengMgr->UMengRewardAdTap(userData);
    }
}

// This is where Adjust's video show event is sent; LogEventRewardAdShow feeds UMeng alone.
void PlatformManager::LogEventAdReward(ObjectRef userData, const std::string&) {
    if (mAdjustMgr != nullptr) {
        mAdjustMgr->AdjustVideoShow();
    }
    if (mUMengMgr != nullptr) {
        mUMengMgr->UMengRewardAdCallback(userData);
    }
}

// Banner events go to Adjust only, so they are dropped while it is off.
void PlatformManager::LogEventBannerShow() {
    if (mAdjustMgr != nullptr) {
        mAdjustMgr->AdjustBannerShow();
    }
}

void PlatformManager::LogEventBannerTap() {
    if (mAdjustMgr != nullptr) {
        mAdjustMgr->AdjustBannerTap();
    }
}

} // namespace brumbix
