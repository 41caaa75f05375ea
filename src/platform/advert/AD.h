#pragma once

#include "framework/core/event/ObjectRef.h"
#include "platform/advert/TopOnManager.h"
#include "platform/advert/eADRewardResult.h"

#include <string>

namespace brumbix {

// The game's entry to adverts, on the main thread; the outcome of a rewarded video reaches the callback
// on the main thread too.
class AD final {
public:
    enum class ADSDKType : int {
        eADSDKType_PolyAd = 0,
        eADSDKType_IronSource = 1,
        eADSDKType_ChuanShanJia = 2,
        eADSDKType_TopOn = 3,
    };
    static constexpr ADSDKType type = ADSDKType::eADSDKType_TopOn;

    AD() = delete;

    static void InitAD();
    static bool IsRewardReady();
    // With the remote value "jiliad_open" at 0 or less the callback gets LoadFailure at once.
    static bool PlayReward(ObjectRef userData, TopOnManager::RewardCallback callback,
                           const std::string& cpCustomId);
    static bool PlayInterstitialAd(const std::string& cpCustomId);
    static void ShowBanner(int iType, const std::string& cpPlaceId);
    static bool HideBanner(int iType);
    static void OnApplicationPause(bool isPaused);
};

} // namespace brumbix
