#pragma once

#include "framework/core/event/ObjectRef.h"
#include "platform/analytics/IAnalyticsSdk.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brumbix {

// Records the game's product events with the analytics service: each a named event whose attributes
// start with the sales channel and the player's account. Every event is dropped while the service is
// off. Main thread only.
class UMengManager {
public:
    // The source label of a rewarded video's user data, or none when it is not the advert control's
    // request; set by the game flow, which knows the senders.
    using AdFromResolver = std::function<std::optional<std::string>(ObjectRef userData)>;

    // The platform's one instance, made on first use.
    static UMengManager& GetInstance();

    UMengManager() = default;
    UMengManager(const UMengManager&) = delete;
    UMengManager& operator=(const UMengManager&) = delete;

    void Init();
    bool IsEnabled() const { return umengEnable; }
    const std::string& ChannelId() const { return channelId; }

    // The saved player account, "-1" before the first login.
    std::string GetAccountID() const;
    std::string GetAdFrom(ObjectRef userData) const;
    int GetAdFromSource(ObjectRef userData) const;
    void SetAdFromResolver(AdFromResolver resolver) { m_AdFromResolver = std::move(resolver); }

    void UMengEnterLoadingUI();
    void UMengEnterMainUI();
    void UMengRegister();
    void UMengLogin();
    void UMengUnlockCar(int carId);
    void UMengFinishCar(int carId);
    void UMengUpgradeOfflineProduce(int level);
    void UMengUpgradeOfflineTime(int level);
    void UMengUpgradeCoinProduce(int level);
    void UMengClickEvolution();
    void UMengClickSpin();
    void UMengDiamondAdd(std::uint64_t count);
    void UMengDiamondCost(std::uint64_t count);
    void UMengInterstitialPlay();
    void UMengInterstitialShow();
    void UMengInterstitialFinish();
    void UMengInterstitialCallback();
    void UMengInterstitialTap();
    void UMengRewardAdPlay(ObjectRef userData);
    void UMengRewardAdShow(ObjectRef userData);
    void UMengRewardAdFinish(ObjectRef userData);
    void UMengRewardAdCallback(ObjectRef userData);
    void UMengRewardAdTap(ObjectRef userData);
    void UMengEveryDayTaskDoubleReward();
    void UMengEveryDayAchievementDoubleReward();
    void UMengTripleQuickenReward();
    void UMengEnergyBoxReward();
    // Index 1 to 10 sends "ZQ_PackCar10" to "ZQ_PackCar100"; any other index sends nothing.
    void UMengPackCar(int index, int carId);
    void UMengGuideFinishTrain();
    void UMengGuideFinishStart();
    void UMengGuideFinishDoubleQuicken();
    void UMengGuideFinishSkillLevelUp();
    void UMengGuideFinishSingleQuicken();
    // A snapshot of the player's progress under "snapshot", after the channel and the account (which the
    // recorder writes masked, never in the clear).
    void UMengSnapshot(std::string_view name, const std::string& snapshot);

private:
    void Send(std::string_view name, IAnalyticsSdk::Attributes extra = {});
    // The event and then "ZQ_RewardAdType" with the same attributes and the type.
    void SendRewardAd(std::string_view name, ObjectRef userData, std::string_view type);
    IAnalyticsSdk::Attributes Common() const;

    bool umengEnable = false;
    std::string channelId = "NONE";
    IAnalyticsSdk* m_Sdk = nullptr;
    AdFromResolver m_AdFromResolver;
};

} // namespace brumbix
