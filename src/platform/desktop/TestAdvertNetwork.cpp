/*
 * Plays the part of an advert network with timers and an on-screen sheet. A load call starts a
 * delay through Later; when it ends, a loaded flag is set, or a failure is chosen, and the
 * listener's callback is posted to m_Worker. A show call needs that flag. For videos and
 * interstitials it then enters Play, which runs the sheet, a one-second tick and an end timer,
 * until either the end timer or CloseEarly goes through StopPlaying and reports the result. The
 * members are touched on the calling side; posted jobs work from copies.
 */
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
    // The timers' steps capture this, so those still pending must go before the object does.
    if (TimersReady()) {
        GameEntry::Timer().RemoveByOwner(this);
    }
}

template <class F>
int TestAdvertNetwork::Later(int delayMs, F&& step) {
    if (!TimersReady()) {
        return kNoTimer;
    }
    // A negative delay counts as 0; cast to unsigned, -1 would become a wait of over four billion
    // milliseconds.
    return GameEntry::Timer().AddTimer(this, static_cast<std::uint32_t>(delayMs < 0 ? 0 : delayMs),
                                       std::function<void()>(std::forward<F>(step)));
}

void TestAdvertNetwork::Play(bool rewarded, std::function<void()> finish, std::function<void()> abandon) {
    // Ends an advert still playing, without running its callbacks, so that two never share the
    // sheet and the timer ids.
    StopPlaying();
    m_Abandon = std::move(abandon);
    // Rounds up to whole seconds: 3000 ms gives 3, and 3500 ms gives (3500 + 999) / 1000 = 4.
    m_SecondsLeft = (m_ShowMs + 999) / 1000;
    m_Sheet->Show(rewarded, m_SecondsLeft, [this] { CloseEarly(); });
    if (TimersReady() && m_SecondsLeft > 0) {
        // Ticks once a second. With 3500 ms the count starts at 4 and shows 3, 2 and 1, then the
        // end timer stops it at 3.5 s, before a fourth tick.
        m_TickTimer = GameEntry::Timer().AddTimer(this, 1000, m_SecondsLeft,
                                                  [this] { m_Sheet->SetSecondsLeft(--m_SecondsLeft); });
    }
    m_EndTimer = Later(m_ShowMs, [this, finish = std::move(finish)] {
        // This timer is the one running now, so its id is forgotten first and StopPlaying does not
        // try to remove it.
        m_EndTimer = kNoTimer;
        StopPlaying();
        finish();
    });
}

// The common end of a natural finish, an early close and a new Play. It also works when nothing
// plays, and it runs neither callback: the caller does that afterwards.
void TestAdvertNetwork::StopPlaying() {
    if (TimersReady()) {
        for (int* timer : {&m_EndTimer, &m_TickTimer}) {
            if (*timer != kNoTimer) {
                GameEntry::Timer().Remove(*timer);
            }
        }
    }
    m_EndTimer = kNoTimer;
    m_TickTimer = kNoTimer;
    m_Abandon = nullptr;
    m_Sheet->Hide();
}

void TestAdvertNetwork::CloseEarly() {
    if (!m_Sheet->IsShown()) {
        return;
    }
    // Copied because StopPlaying clears m_Abandon. The callback runs last, when the sheet is
    // hidden and the timers are gone.
    const std::function<void()> abandon = m_Abandon;
    StopPlaying();
    if (abandon) {
        abandon();
    }
}

void TestAdvertNetwork::InitSDK(const std::string& appId, const std::string& appKey,
                                IAdvertInitListener* listener) {
    if (listener == nullptr) {
        return;
    }
    // The values themselves are not checked: two non-empty strings give success.
    const bool ok = !appId.empty() && !appKey.empty();
    m_Worker.Post([listener, ok] {
        ok ? listener->initSuccess() : listener->initFail("the app id or the app key is missing");
    });
}

void TestAdvertNetwork::LoadRewardVideo(const std::string& placementId, const AdvertExtras&) {
    // Counts each call, even one that the next check ignores.
    ++m_LoadRequests;
    // A load asked for while one is pending is dropped, so the pending one answers once for both.
    if (m_Reward == nullptr || m_RewardLoading) {
        return;
    }
    m_RewardLoading = true;
    Later(m_LoadDelayMs, [this, placementId] {
        m_RewardLoading = false;
        // Read when the delay ends, so a listener set in the meantime gets the reply. The job
        // takes the pointer and the id by value and reads no member on the worker's thread.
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
    // One load pays for one show; the next show needs a new load.
    m_RewardLoaded = false;
    const auto scenario = extras.find("Scenario");
    m_LastScenario = scenario != extras.end() ? scenario->second : std::string();
    m_Worker.Post(
        [listener, placementId] { listener->onRewardedVideoAdPlayStart(placementId, kAdSourceId); });
    const bool rewarded = m_Outcome == AdvertOutcome::Reward;
    // Shared by both ways a video can end. With a reward the order is play end, reward, closed;
    // without one, just closed with false.
    auto closed = [this, listener, placementId](bool reward) {
        m_Worker.Post([listener, placementId, reward] {
            if (reward) {
                listener->onRewardedVideoAdPlayEnd(placementId, kAdSourceId);
                listener->onReward(placementId, kAdSourceId);
            }
            listener->onRewardedVideoAdPlayClosed(placementId, reward);
        });
    };
    // Watching to the end earns the reward only under the Reward outcome; closing early never
    // does.
    Play(
        true, [closed, rewarded] { closed(rewarded); }, [closed] { closed(false); });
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
    // Used up by this show, as with a rewarded video.
    m_InterstitialLoaded = false;
    m_Worker.Post([listener, placementId] {
        listener->onInterstitialAdShow(placementId);
        listener->onInterstitialAdStartPlayingVideo(placementId);
    });
    // Watched to the end, it reports the end of the video and then the close; closed early, it
    // reports the close alone.
    Play(
        false,
        [this, listener, placementId] {
            m_Worker.Post([listener, placementId] {
                listener->onInterstitialAdEndPlayingVideo(placementId);
                listener->onInterstitialAdClose(placementId);
            });
        },
        [this, listener, placementId] {
            m_Worker.Post([listener, placementId] { listener->onInterstitialAdClose(placementId); });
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
    // A banner that is not loaded gets no failure callback. The loaded flag is not used up here,
    // so one load serves repeated shows.
    if (listener == nullptr || !m_BannerLoaded) {
        return;
    }
    m_BannerPosition = position;
    m_Worker.Post([listener, placementId] { listener->onAdImpress(placementId); });
}

void TestAdvertNetwork::RemoveBanner(const std::string&) {
    // Forgets the position but keeps the loaded flag, so the banner can be shown again without
    // another load.
    m_BannerPosition.clear();
}

} // namespace brumbix
