#include "platform/desktop/TestAdvertNetwork.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/core/timer/TimerManager.h"
#include "platform/desktop/NativeWorker.h"

namespace brumbix {
namespace {

constexpr const char* kNoFillCode = "4001";
constexpr const char* kNoFillMessage = "no fill (test advert network)";

bool TimersReady() {
    return GameEntry::Exists() && GameEntry::HasSlot(ModuleSlot::Timer);
}

} // namespace

TestAdvertNetwork::~TestAdvertNetwork() {
    if (TimersReady()) {
        GameEntry::Timer().RemoveByOwner(this);
    }
}

template <class F>
void TestAdvertNetwork::Later(int delayMs, F&& step) {
    if (TimersReady()) {
        GameEntry::Timer().AddTimer(this, static_cast<std::uint32_t>(delayMs < 0 ? 0 : delayMs),
                                    std::function<void()>(std::forward<F>(step)));
    }
}

void TestAdvertNetwork::InitSDK(const std::string& appId, const std::string& appKey,
                                IAdvertInitListener* listener) {
    if (listener == nullptr) {
        return;
    }
    const bool ok = !appId.empty() && !appKey.empty();
    m_Worker.Post([listener, ok] {
        ok ? listener->initSuccess() : listener->initFail("the app id or the app key is missing");
    });
}

void TestAdvertNetwork::LoadRewardVideo(const std::string& placementId, const AdvertExtras&) {
    ++m_LoadRequests;
    if (m_Reward == nullptr || m_RewardLoading) {
        return;
    }
    m_RewardLoading = true;
    Later(m_LoadDelayMs, [this, placementId] {
        m_RewardLoading = false;
        IRewardVideoListener* listener = m_Reward;
        if (m_Outcome == AdvertOutcome::Fail) {
            m_Worker.Post([listener, placementId] {
                listener->onRewardedVideoAdLoadFail(placementId, kNoFillCode, kNoFillMessage);
            });
            return;
        }
        m_RewardLoaded = true;
        m_Worker.Post([listener, placementId] { listener->onRewardedVideoAdLoaded(placementId); });
    });
}

void TestAdvertNetwork::ShowRewardVideo(const std::string& placementId, const AdvertExtras& extras) {
    IRewardVideoListener* listener = m_Reward;
    if (listener == nullptr) {
        return;
    }
    if (!m_RewardLoaded) {
        m_Worker.Post([listener, placementId] {
            listener->onRewardedVideoAdPlayFail(placementId, "4002",
                                                "no video is loaded (test advert network)");
        });
        return;
    }
    m_RewardLoaded = false;
    const auto scenario = extras.find("Scenario");
    m_LastScenario = scenario != extras.end() ? scenario->second : std::string();
    m_Worker.Post(
        [listener, placementId] { listener->onRewardedVideoAdPlayStart(placementId, kAdSourceId); });
    const bool rewarded = m_Outcome == AdvertOutcome::Reward;
    Later(m_ShowMs, [this, listener, placementId, rewarded] {
        m_Worker.Post([listener, placementId, rewarded] {
            if (rewarded) {
                listener->onRewardedVideoAdPlayEnd(placementId, kAdSourceId);
                listener->onReward(placementId, kAdSourceId);
            }
            listener->onRewardedVideoAdPlayClosed(placementId, rewarded);
        });
    });
}

void TestAdvertNetwork::LoadInterstitial(const std::string& placementId, const AdvertExtras&) {
    if (m_Interstitial == nullptr || m_InterstitialLoading) {
        return;
    }
    m_InterstitialLoading = true;
    Later(m_LoadDelayMs, [this, placementId] {
        m_InterstitialLoading = false;
        IInterstitialListener* listener = m_Interstitial;
        if (m_Outcome == AdvertOutcome::Fail) {
            m_Worker.Post([listener, placementId] {
                listener->onInterstitialAdLoadFail(placementId, kNoFillCode, kNoFillMessage);
            });
            return;
        }
        m_InterstitialLoaded = true;
        m_Worker.Post([listener, placementId] { listener->onInterstitialAdLoad(placementId); });
    });
}

void TestAdvertNetwork::ShowInterstitial(const std::string& placementId) {
    IInterstitialListener* listener = m_Interstitial;
    if (listener == nullptr) {
        return;
    }
    if (!m_InterstitialLoaded) {
        m_Worker.Post([listener, placementId] { listener->onInterstitialAdFailedToShow(placementId); });
        return;
    }
    m_InterstitialLoaded = false;
    m_Worker.Post([listener, placementId] {
        listener->onInterstitialAdShow(placementId);
        listener->onInterstitialAdStartPlayingVideo(placementId);
    });
    Later(m_ShowMs, [this, listener, placementId] {
        m_Worker.Post([listener, placementId] {
            listener->onInterstitialAdEndPlayingVideo(placementId);
            listener->onInterstitialAdClose(placementId);
        });
    });
}

void TestAdvertNetwork::LoadBanner(const std::string& placementId, const AdvertExtras&) {
    if (m_Banner == nullptr || m_BannerLoading) {
        return;
    }
    m_BannerLoading = true;
    Later(m_LoadDelayMs, [this, placementId] {
        m_BannerLoading = false;
        IBannerListener* listener = m_Banner;
        if (m_Outcome == AdvertOutcome::Fail) {
            m_Worker.Post([listener, placementId] {
                listener->onAdLoadFail(placementId, kNoFillCode, kNoFillMessage);
            });
            return;
        }
        m_BannerLoaded = true;
        m_Worker.Post([listener, placementId] { listener->onAdLoad(placementId); });
    });
}

void TestAdvertNetwork::ShowBanner(const std::string& placementId, const std::string& position) {
    IBannerListener* listener = m_Banner;
    if (listener == nullptr || !m_BannerLoaded) {
        return;
    }
    m_BannerPosition = position;
    m_Worker.Post([listener, placementId] { listener->onAdImpress(placementId); });
}

void TestAdvertNetwork::RemoveBanner(const std::string&) {
    m_BannerPosition.clear();
}

} // namespace brumbix
