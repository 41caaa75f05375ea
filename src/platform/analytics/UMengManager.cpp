/*
 * Sends the game's named analytics events, with the channel and the account put first in each.
 * Init decides from the configuration whether sending is enabled and starts the SDK. The public
 * event methods are thin wrappers that choose a name and attributes; they end in Send, or in
 * SendRewardAd for rewarded videos. Both drop events silently while umengEnable is false or m_Sdk
 * is null, so game code can call the wrappers without checking.
 */
#include "platform/analytics/UMengManager.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/setting/SettingManagerExtend.h"
#include "platform/bridge/EPlatformChannel.h"
#include "platform/config/PlatformDefine.h"
#include "platform/facade/PlatformManager.h"
#include "platform/native/NativeRuntime.h"

#include <stdexcept>

namespace brumbix {

UMengManager& UMengManager::GetInstance() {
    return PlatformManager::GetInstance().UMeng();
}

// Has two ways to fail: a missing app key or channel name disables sending, logs an error and
// returns, while a missing SDK throws. The configuration is checked first, so without it the SDK's
// absence goes unnoticed.
void UMengManager::Init() {
    PlatformManager& platform = PlatformManager::GetInstance();
    const std::string appKey =
        platform.GetDefaultDataString(PlatformDefine::CUSTOM_UMENG_APPID, PlatformDefine::UMengAppID());
    channelId = EPlatformChannelName(platform.GetCurrentChannl());
    const bool logEnable = platform.GetDebugModel();
    GameEntry::Logger().Info(std::string("UMeng 打点,appid:") + ", channelId:" + channelId +
                             ", logEnable:" + (logEnable ? "True" : "False"));
    if (appKey.empty() || channelId.empty()) {
        umengEnable = false;
        GameEntry::Logger().Error("没有配置正确友盟参数，不启用友盟打点!!!");
        return;
    }
    IAnalyticsSdk* sdk = NativeRuntime::AnalyticsSdk();
    if (sdk == nullptr) {
        throw std::runtime_error("the analytics SDK is not present");
    }
    // Assigned only after the null check, so a throw leaves m_Sdk and umengEnable as they were.
    m_Sdk = sdk;
    umengEnable = true;
    GameEntry::Logger().Info("友盟环境配置正确,启用打点!!!");
    m_Sdk->Start(appKey, channelId);
    m_Sdk->SetLogEnabled(logEnable);
}

std::string UMengManager::GetAccountID() const {
    return SettingManagerExtend::GetString(GameEntry::Setting(), EGameConfig::UserAccount, "-1");
}

// Yields "unknown" both when no resolver is set and when the resolver has no label for this user
// data, so the source attribute is there in either case.
std::string UMengManager::GetAdFrom(ObjectRef userData) const {
    if (m_AdFromResolver) {
        if (std::optional<std::string> label = m_AdFromResolver(userData)) {
            GameEntry::Logger().Info("广告点击来源:" + *label);
            return *label;
        }
    }
    return "unknown";
}

int UMengManager::GetAdFromSource(ObjectRef) const {
    GameEntry::Logger().Info("广告点击来源:{0}", 0);
    return 0;
}

// Built anew for each event, so the account is the one in the settings at that moment, and a
// change of account needs no new Init.
IAnalyticsSdk::Attributes UMengManager::Common() const {
    return {{"channel", channelId}, {"account", GetAccountID()}};
}

// Extras follow the common pairs, in the order given. UMengUnlockCar(7) sends channel, account,
// then carid "7". The list is taken by value, so its pairs can be moved out.
void UMengManager::Send(std::string_view name, IAnalyticsSdk::Attributes extra) {
    if (!umengEnable || m_Sdk == nullptr) {
        return;
    }
    IAnalyticsSdk::Attributes attributes = Common();
    for (auto& pair : extra) {
        attributes.push_back(std::move(pair));
    }
    m_Sdk->Event(std::string(name), attributes);
}

// Sends two events per step: one under the step's own name, then "ZQ_RewardAdType" with the same
// attributes plus the type. A tap, for example, gives "ZQ_RewardAdTap" with channel, account and
// source, then the shared event with type "Click" added.
void UMengManager::SendRewardAd(std::string_view name, ObjectRef userData, std::string_view type) {
    // Checked here as well because this method calls the SDK directly and not through Send. It
    // also keeps the resolver from running for an event that would be dropped.
    if (!umengEnable || m_Sdk == nullptr) {
        return;
    }
    IAnalyticsSdk::Attributes attributes = Common();
    attributes.emplace_back("source", GetAdFrom(userData));
    m_Sdk->Event(std::string(name), attributes);
    attributes.emplace_back("type", std::string(type));
    m_Sdk->Event("ZQ_RewardAdType", attributes);
}

// The caller supplies the event name here, unlike in the wrappers below.
void UMengManager::UMengSnapshot(std::string_view name, const std::string& snapshot) {
    Send(name, {{"snapshot", snapshot}});
}

void UMengManager::UMengEnterLoadingUI() {
    Send("ZQ_EnterLoadingUI");
}
void UMengManager::UMengEnterMainUI() {
    Send("ZQ_EnterMainUI");
}
void UMengManager::UMengRegister() {
    Send("ZQ_Register");
}
void UMengManager::UMengLogin() {
    Send("ZQ_Login");
}
void UMengManager::UMengUnlockCar(int carId) {
    Send("ZQ_UnlockCar", {{"carid", std::to_string(carId)}});
}
void UMengManager::UMengFinishCar(int carId) {
    Send("ZQ_FinishCar", {{"carid", std::to_string(carId)}});
}
void UMengManager::UMengUpgradeOfflineProduce(int level) {
    Send("ZQ_OfflineProduce", {{"level", std::to_string(level)}});
}
void UMengManager::UMengUpgradeOfflineTime(int level) {
    Send("ZQ_OfflineTime", {{"level", std::to_string(level)}});
}
void UMengManager::UMengUpgradeCoinProduce(int level) {
    Send("ZQ_CoinProduce", {{"level", std::to_string(level)}});
}
void UMengManager::UMengClickEvolution() {
    Send("ZQ_ClickEvolution");
}
void UMengManager::UMengClickSpin() {
    Send("ZQ_ClickSpin");
}
// The count is the amount handed in by the caller, written as decimal text; nothing is summed up
// here.
void UMengManager::UMengDiamondAdd(std::uint64_t count) {
    Send("ZQ_DiamondAdd", {{"count", std::to_string(count)}});
}
void UMengManager::UMengDiamondCost(std::uint64_t count) {
    Send("ZQ_DiamondCost", {{"count", std::to_string(count)}});
}
void UMengManager::UMengInterstitialPlay() {
    Send("ZQ_InterstitialPlay");
}
void UMengManager::UMengInterstitialShow() {
    Send("ZQ_InterstitialShow");
}
void UMengManager::UMengInterstitialFinish() {
    Send("ZQ_InterstitialFinish");
}
void UMengManager::UMengInterstitialCallback() {
    Send("ZQ_InterstitialCallback");
}
void UMengManager::UMengInterstitialTap() {
    Send("ZQ_InterstitialTap");
}
// The type word is what tells the steps apart inside the shared event, so each of these five
// wrappers needs its own.
void UMengManager::UMengRewardAdPlay(ObjectRef userData) {
    SendRewardAd("ZQ_RewardAdPlay", userData, "Play");
}
void UMengManager::UMengRewardAdShow(ObjectRef userData) {
    SendRewardAd("ZQ_RewardAdShow", userData, "Show");
}
void UMengManager::UMengRewardAdFinish(ObjectRef userData) {
    SendRewardAd("ZQ_RewardAdFinish", userData, "Finish");
}
void UMengManager::UMengRewardAdCallback(ObjectRef userData) {
    SendRewardAd("ZQ_RewardAdCallback", userData, "CallBack");
}
void UMengManager::UMengRewardAdTap(ObjectRef userData) {
    SendRewardAd("ZQ_RewardAdTap", userData, "Click");
}
void UMengManager::UMengEveryDayTaskDoubleReward() {
    Send("ZQ_EveryDayTaskDoubleReward");
}
void UMengManager::UMengEveryDayAchievementDoubleReward() {
    Send("ZQ_EveryDayAchievementDoubleReward");
}
void UMengManager::UMengTripleQuickenReward() {
    Send("ZQ_TripleQuickenReward");
}
void UMengManager::UMengEnergyBoxReward() {
    Send("ZQ_EnergyBoxReward");
}
// The index becomes part of the event name, multiplied by ten: 1 gives "ZQ_PackCar10", 3 gives
// "ZQ_PackCar30" and 10 gives "ZQ_PackCar100". An index of 0 or 11 sends nothing, which limits the
// names to ten.
void UMengManager::UMengPackCar(int index, int carId) {
    if (index >= 1 && index <= 10) {
        Send("ZQ_PackCar" + std::to_string(index * 10), {{"carId", std::to_string(carId)}});
    }
}
// Each guide step has an event name of its own instead of a step attribute, so a new step needs a
// new wrapper.
void UMengManager::UMengGuideFinishTrain() {
    Send("ZQ_GuideFinishTrain");
}
void UMengManager::UMengGuideFinishStart() {
    Send("ZQ_GuideFinishStart");
}
void UMengManager::UMengGuideFinishDoubleQuicken() {
    Send("ZQ_GuideFinishDoubleQuicken");
}
void UMengManager::UMengGuideFinishSkillLevelUp() {
    Send("ZQ_GuideFinishSkillLevelUp");
}
void UMengManager::UMengGuideFinishSingleQuicken() {
    Send("ZQ_GuideFinishSingleQuicken");
}

} // namespace brumbix
