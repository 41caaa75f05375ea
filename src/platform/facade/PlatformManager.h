#pragma once

#include "framework/core/event/ObjectRef.h"
#include "platform/bridge/PlatformCallbacks.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace brumbix {

class AdjustManager;
class AndroidNativeCallback;
class INativeActivity;
class PlatformSDK;
class PlatformSDKManager;
class SDKLoginInfoBase;
class SDKLogoutInfoBase;
class SDKPayInfoBase;
class SDKShareInfoBase;
class TopOnManager;
class UMengManager;

// The game's one way to the platform: the host's activity (device facts, configuration values, local
// notifications), the channel SDK (login, payment, store queries), and the analytics and attribution
// services, which every LogEvent operation feeds when they are on. It owns the platform's objects, so
// that one owner frees them all. Main thread only.
class PlatformManager {
public:
    static PlatformManager& GetInstance();
    // Whether the instance was made (GetInstance makes it).
    static bool Exists();
    // Frees the instance and everything it owns (tests, process exit). Any native side must have stopped
    // calling back first.
    static void DestroyInstance();

    ~PlatformManager();
    PlatformManager(const PlatformManager&) = delete;
    PlatformManager& operator=(const PlatformManager&) = delete;

    // Starts the channel SDK, then attribution and analytics when the host switches them on.
    void Init();
    void InitActivity();
    bool HasActivity() const { return mActivity != nullptr; }

    bool isNotchScreen();
    bool isNetworkAvailable();
    void VibrateOnce(int milliSeconds, int amp);
    std::string GetLanguageString();

    // The host's configuration value, or the default without an activity.
    bool GetDefaultDataBool(std::string_view dataName, bool defaultValue);
    std::string GetDefaultDataString(std::string_view dataName, std::string_view defaultValue);
    int GetDefaultDataInt(std::string_view dataName, int defaultValue);
    bool GetDebugModel();
    // Always true; a null key (none) answers 1.
    bool TryGetRemoteConfigValueByLong(std::optional<std::string_view> key, std::int64_t& lvalue);

    void SetNotifaction(int type, int delayMs, const std::string& title, const std::string& subtext,
                        const std::string& content);
    void SetRepeatingNotifaction(int type, int delayMs, const std::string& title, const std::string& subtext,
                                 const std::string& content);
    void ClearAllNotifaction();

    // The current SDK, or null before Init or when none was chosen.
    PlatformSDK* GetSDK() const;
    int GetCurrentChannl() const;
    void SDKLogin(SDKLoginInfoBase* loginInfo, PlatformCallbackWithString callback);
    void SDKPay(SDKPayInfoBase* payInfo, PlatformCallbackWithString callback);
    void SDKLogout(SDKLogoutInfoBase* logoutInfo, PlatformCallbackWithString callback);
    void SDKShare(SDKShareInfoBase* shareInfo, PlatformCallbackWithString callback);
    void SDKQuerySkuDetails();
    void SDKConsumeProduct(const std::string& parameter);
    void SDKRestorePurchase(PlatformCallbackWithString callback);

    void LogEventRegister(const std::string& account);
    void LogEventLogin(const std::string& account);
    void LogEventPay(const std::string& productID);
    void LogEventIapSuccess(float price, const std::string& currency, const std::string& orderId);
    void LogEventNewUser(int isNew);
    void LogEventEnterLoadingUI();
    void LogEventEnterMainUI();
    void LogEventUnlockCar(int carId);
    void LogEventFinishCar(int carId);
    void LogEventUpgradeOfflineProduce(int level);
    void LogEventUpgradeOfflineTime(int level);
    void LogEventUpgradeCoinProduce(int level);
    void LogEventClickEvolution();
    void LogEventClickSpin();
    void LogEventDiamondAdd(std::uint64_t count);
    void LogEventDiamondCost(std::uint64_t count);
    void LogEventEveryDayTaskDoubleReward();
    void LogEventEveryDayAchievementDoubleReward();
    void LogEventTripleQuickenReward();
    void LogEventEnergyBoxReward();
    void LogEventPackCar(int index, int carId);
    void LogEventGuideFinishTrain();
    void LogEventGuideFinishStart();
    void LogEventGuideFinishDoubleQuicken();
    void LogEventGuideFinishSkillLevelUp();
    void LogEventGuideFinishSingleQuicken();
    void LogEventAdPlayInterstitial();
    void LogEventInterstitialShow(const std::string& adSense);
    void LogEventInterstitialFinish();
    void LogEventInterstitialCallback();
    void LogEventInterstitialTap(const std::string& adSense);
    void LogEventAdPlay(ObjectRef userData);
    void LogEventRewardAdShow(ObjectRef userData);
    void LogEventRewardAdFinish(ObjectRef userData);
    void LogEventAdClick(ObjectRef userData, const std::string& adSense);
    void LogEventAdReward(ObjectRef userData, const std::string& adSense);
    void LogEventBannerShow();
    void LogEventBannerTap();
    void LogEventAdCancel(ObjectRef) {}
    void LogEventAdLoadFailed(ObjectRef) {}
    // The start-of-day snapshots of the player's progress, each a JSON text.
    void LogEventQueryFinishRole(const std::string& snapshot);
    void LogEventQueryUnFinishRole(const std::string& snapshot);
    void LogEventQueryAllSkill(const std::string& snapshot);
    void LogEventRewardADShow_ReYun(const std::string&, const std::string&, const std::string&) {}
    void LogEventRewardADClick_ReYun(const std::string&, const std::string&) {}
    void LogEventAppDuration_ReYun(std::int64_t) {}

    // The services the LogEvent operations feed; null while off.
    UMengManager* GetUMengManager() const { return mUMengMgr; }
    AdjustManager* GetAdjustManager() const { return mAdjustMgr; }

    // The platform's objects, each made on first use.
    PlatformSDKManager& SdkManager();
    UMengManager& UMeng();
    AdjustManager& Adjust();
    TopOnManager& TopOn();
    AndroidNativeCallback& NativeCallback();

private:
    PlatformManager();

    template <class T>
    T& Owned(std::unique_ptr<T>& slot);
    // Sends an analytics event without arguments when analytics is on.
    void ToUMeng(void (UMengManager::*call)());

    INativeActivity* mActivity = nullptr;
    PlatformSDKManager* mSdkMgr = nullptr;
    AdjustManager* mAdjustMgr = nullptr;
    UMengManager* mUMengMgr = nullptr;

    std::mutex m_OwnedLock;
    std::unique_ptr<PlatformSDKManager> m_SdkManager;
    std::unique_ptr<UMengManager> m_UMeng;
    std::unique_ptr<AdjustManager> m_Adjust;
    std::unique_ptr<TopOnManager> m_TopOn;
    std::unique_ptr<AndroidNativeCallback> m_NativeCallback;
};

} // namespace brumbix
