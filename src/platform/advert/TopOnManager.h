#pragma once

#include "framework/core/event/GameEventArgs.h"
#include "framework/core/event/ObjectRef.h"
#include "platform/advert/AdvertReport.h"
#include "platform/advert/IAdvertSdk.h"
#include "platform/advert/eADRewardResult.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace brumbix {

// Drives the advert network: keeps the load state of rewarded videos, interstitials and banners, reloads
// after use, sends the advert analytics through the platform facade and reports a rewarded video's
// outcome to its caller. The network's reports are queued and take effect on the main thread.
class TopOnManager {
public:
    using RewardCallback = std::function<void(ObjectRef userData, eADRewardResult result)>;

    // The platform's one instance, made on first use.
    static TopOnManager& GetInstance();

    TopOnManager();
    ~TopOnManager();
    TopOnManager(const TopOnManager&) = delete;
    TopOnManager& operator=(const TopOnManager&) = delete;

    bool Init();
    bool IsRewardReady();
    bool PlayReward(ObjectRef userData, RewardCallback callback, const std::string& cpCustomId);
    bool PlayInterstitialAd(const std::string& cpCustomId);
    void ShowBanner(int iType, const std::string& cpPlaceId);
    bool HideBanner(int iType);
    void OnApplicationPause(bool isPaused);

    bool IsInit() const { return bisInit; }
    bool IsRewardAdLoaded() const { return bisRewardAdLoaded; }
    bool IsInterstitialAdLoaded() const { return bisInterstitialAdLoaded; }
    bool IsBannerAdLoaded() const { return bisBannerAdLoaded; }
    const std::string& RewardAdId() const { return rewardAdId; }

private:
    class InitListener;
    class RewardAdCallback;
    class InterstitialAdCallback;
    class BannerAdCallback;

    void ClearData();
    void LoadRewardVideo();
    void ShowRewardVideo(const std::string& cpCustomId);
    void LoadInterstitialAd();
    void ShowInterstitialAd();
    void LoadBannerAd();
    void ShowBannerAd(int type);
    void HideBannerAd();

    bool InterstitialOn() const;
    bool BannerOn() const;
    // Queued from the network's thread; applied here on the main thread.
    void Report(AdvertReport report);
    void OnReport(ObjectRef sender, const GameEventArgs& e);
    void Apply(const AdvertReport& report);
    void ApplyReward(const AdvertReport& report);
    void ApplyInterstitial(const AdvertReport& report);
    void ApplyBanner(const AdvertReport& report);
    // Calls the stored callback, if any, with the stored user data.
    void Result(eADRewardResult result);

    std::string rewardAdId;
    std::string interstitialAdId;
    std::string bannerAdId;
    ObjectRef userdata;
    RewardCallback RewardPlayResult;
    bool bisInit = false;
    bool bisRewardAdLoaded = false;
    bool bisInterstitialAdLoaded = false;
    bool bisBannerAdLoaded = false;
    // The scenario of a video asked for while none was loaded: shown as soon as one loads.
    std::optional<std::string> m_PendingShow;
    IAdvertSdk* m_Sdk = nullptr;
    std::unique_ptr<InitListener> m_InitListener;
    std::unique_ptr<RewardAdCallback> rewardadListener;
    std::unique_ptr<InterstitialAdCallback> interstitialadListener;
    std::unique_ptr<BannerAdCallback> banneradListener;
    bool m_Subscribed = false;
};

} // namespace brumbix
