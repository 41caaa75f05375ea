/*
 * Plain data that owns its strings, so it does not depend on the references a listener was handed.
 */
#pragma once

#include <string>

namespace brumbix {

// One report of the advert network, as queued for the main thread.
struct AdvertReport {
    // Apart from None, each kind matches one callback of the advert listener interfaces.
    enum class Kind {
        None,
        InitSuccess,
        InitFail,
        RewardLoaded,
        RewardLoadFail,
        RewardPlayStart,
        RewardPlayEnd,
        RewardPlayFail,
        RewardPlayClosed,
        RewardPlayClicked,
        Reward,
        InterstitialLoad,
        InterstitialLoadFail,
        InterstitialShow,
        InterstitialFailedToShow,
        InterstitialClose,
        InterstitialClick,
        InterstitialStartPlayingVideo,
        InterstitialEndPlayingVideo,
        InterstitialFailedToPlayVideo,
        BannerLoad,
        BannerLoadFail,
        BannerImpress,
        BannerClick,
        BannerAutoRefresh,
        BannerAutoRefreshFail,
        BannerClose,
        BannerCloseButtonTapped,
    };

    Kind kind = Kind::None;
    // The placement or unit id.
    std::string unitId;
    // Fields a kind has no use for keep their defaults, so read kind first; a false isReward alone
    // does not show that a reward was refused.
    std::string code;
    std::string message;
    std::string adSourceId;
    bool isReward = false;
};

} // namespace brumbix
