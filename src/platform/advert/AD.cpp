/*
 * Forwards the game's advert calls to the TopOnManager singleton, adding a guard around start-up
 * and a remote switch for rewarded videos.
 */
#include "platform/advert/AD.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "platform/facade/PlatformManager.h"

#include <cstdint>
#include <exception>

namespace brumbix {

void AD::InitAD() {
    // A std::exception from Init is logged and goes no further, so the caller carries on.
    try {
        TopOnManager::GetInstance().Init();
    } catch (const std::exception& ex) {
        GameEntry::Logger().Error(std::string("广告初始化失败:") + ex.what());
    }
}

bool AD::IsRewardReady() {
    return TopOnManager::GetInstance().IsRewardReady();
}

bool AD::PlayReward(ObjectRef userData, TopOnManager::RewardCallback callback,
                    const std::string& cpCustomId) {
    // Starts at 0, so a lookup that leaves it untouched counts as switched off.
    std::int64_t open = 0;
    PlatformManager::GetInstance().TryGetRemoteConfigValueByLong("jiliad_open", open);
    if (open > 0) {
        return TopOnManager::GetInstance().PlayReward(userData, std::move(callback), cpCustomId);
    }
    // Runs before PlayReward returns, so the caller must be ready for it by then. An empty
    // callback is skipped, as calling one would throw.
    if (callback) {
        callback(userData, eADRewardResult::eADR_LoadFailure);
    }
    return false;
}

bool AD::PlayInterstitialAd(const std::string& cpCustomId) {
    return TopOnManager::GetInstance().PlayInterstitialAd(cpCustomId);
}

void AD::ShowBanner(int iType, const std::string& cpPlaceId) {
    if (type == ADSDKType::eADSDKType_TopOn) {
        TopOnManager::GetInstance().ShowBanner(iType, cpPlaceId);
    }
}

bool AD::HideBanner(int iType) {
    return TopOnManager::GetInstance().HideBanner(iType);
}

void AD::OnApplicationPause(bool isPaused) {
    TopOnManager::GetInstance().OnApplicationPause(isPaused);
}

} // namespace brumbix
