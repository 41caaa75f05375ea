/*
 * Abstract boundary between the game and an advert network: IAdvertSdk takes the requests, and
 * four listener interfaces carry the answers back. Requests return nothing, so success or failure
 * is known only from a later callback. Those callbacks arrive off the main thread, so an
 * implementation has to hand its data over before touching main-thread state. Loading and showing
 * are separate calls for each advert form, tied together by the placement id.
 */
#pragma once

#include <map>
#include <string>

namespace brumbix {

// The advert network's SDK as the game calls it, and the reports it sends back on a thread of its own.
using AdvertExtras = std::map<std::string, std::string>;

// Gets the outcome of InitSDK, to which it is passed directly rather than through a setter.
class IAdvertInitListener {
public:
    virtual ~IAdvertInitListener() = default;
    virtual void initSuccess() = 0;
    virtual void initFail(const std::string& message) = 0;
};

// Strings come by reference in all these callbacks; copy what must outlast the call, for instance
// when queueing it for another thread.
class IRewardVideoListener {
public:
    virtual ~IRewardVideoListener() = default;
    virtual void onRewardedVideoAdLoaded(const std::string& placementId) = 0;
    virtual void onRewardedVideoAdLoadFail(const std::string& placementId, const std::string& code,
                                           const std::string& message) = 0;
    virtual void onRewardedVideoAdPlayStart(const std::string& placementId,
                                            const std::string& adSourceId) = 0;
    virtual void onRewardedVideoAdPlayEnd(const std::string& placementId, const std::string& adSourceId) = 0;
    // Failures carry a code and message in place of the advert source id that start and end give.
    virtual void onRewardedVideoAdPlayFail(const std::string& placementId, const std::string& code,
                                           const std::string& message) = 0;
    // Closing and earning are reported apart: this one has the flag but no source id, while
    // onReward has the source id.
    virtual void onRewardedVideoAdPlayClosed(const std::string& placementId, bool isReward) = 0;
    virtual void onRewardedVideoAdPlayClicked(const std::string& placementId,
                                              const std::string& adSourceId) = 0;
    virtual void onReward(const std::string& placementId, const std::string& adSourceId) = 0;
};

// Showing and video playback have separate failure callbacks, and only the playback one brings a
// code and message.
class IInterstitialListener {
public:
    virtual ~IInterstitialListener() = default;
    virtual void onInterstitialAdLoad(const std::string& unitId) = 0;
    virtual void onInterstitialAdLoadFail(const std::string& unitId, const std::string& code,
                                          const std::string& message) = 0;
    virtual void onInterstitialAdShow(const std::string& unitId) = 0;
    virtual void onInterstitialAdFailedToShow(const std::string& unitId) = 0;
    virtual void onInterstitialAdClose(const std::string& unitId) = 0;
    virtual void onInterstitialAdClick(const std::string& unitId) = 0;
    virtual void onInterstitialAdStartPlayingVideo(const std::string& unitId) = 0;
    virtual void onInterstitialAdEndPlayingVideo(const std::string& unitId) = 0;
    virtual void onInterstitialAdFailedToPlayVideo(const std::string& unitId, const std::string& code,
                                                   const std::string& message) = 0;
};

// Automatic refreshes have their own success and failure callbacks, distinct from those of the
// load that was asked for.
class IBannerListener {
public:
    virtual ~IBannerListener() = default;
    virtual void onAdLoad(const std::string& unitId) = 0;
    virtual void onAdLoadFail(const std::string& unitId, const std::string& code,
                              const std::string& message) = 0;
    virtual void onAdImpress(const std::string& unitId) = 0;
    virtual void onAdClick(const std::string& unitId) = 0;
    virtual void onAdAutoRefresh(const std::string& unitId) = 0;
    virtual void onAdAutoRefreshFail(const std::string& unitId, const std::string& code,
                                     const std::string& message) = 0;
    virtual void onAdClose(const std::string& unitId) = 0;
    virtual void onAdCloseButtonTapped(const std::string& unitId) = 0;
};

// Calls made on the network, all on the main thread; listeners stay registered until replaced.
class IAdvertSdk {
public:
    virtual ~IAdvertSdk() = default;

    virtual void SetChannel(const std::string& channel) = 0;
    virtual void SetSubChannel(const std::string& subChannel) = 0;
    virtual void SetLogDebug(bool debug) = 0;
    // The listener is a raw pointer with no ownership expressed, so whoever passes it has to keep
    // it alive for as long as reports may arrive.
    virtual void InitSDK(const std::string& appId, const std::string& appKey,
                         IAdvertInitListener* listener) = 0;

    // One listener serves all rewarded placements; the placement id in each callback tells them
    // apart.
    virtual void SetRewardVideoListener(IRewardVideoListener* listener) = 0;
    // The extras are string pairs in a std::map, so a key can occur only once.
    virtual void LoadRewardVideo(const std::string& placementId, const AdvertExtras& extras) = 0;
    virtual void ShowRewardVideo(const std::string& placementId, const AdvertExtras& extras) = 0;

    virtual void SetInterstitialListener(IInterstitialListener* listener) = 0;
    virtual void LoadInterstitial(const std::string& placementId, const AdvertExtras& extras) = 0;
    // Unlike ShowRewardVideo, takes no extras; for interstitials they can be given only when
    // loading.
    virtual void ShowInterstitial(const std::string& placementId) = 0;

    virtual void SetBannerListener(IBannerListener* listener) = 0;
    virtual void LoadBanner(const std::string& placementId, const AdvertExtras& extras) = 0;
    // position: "top" or "bottom".
    virtual void ShowBanner(const std::string& placementId, const std::string& position) = 0;
    // Names the banner by the same placement id as LoadBanner and ShowBanner, so the caller must
    // remember which one it put up.
    virtual void RemoveBanner(const std::string& placementId) = 0;
};

} // namespace brumbix
