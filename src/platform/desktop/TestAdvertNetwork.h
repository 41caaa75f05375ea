#pragma once

#include "platform/advert/IAdvertSdk.h"
#include "platform/desktop/DesktopNativeSettings.h"
#include "platform/desktop/TestAdvertSheet.h"

#include <climits>
#include <memory>
#include <string>

namespace brumbix {

class NativeWorker;

namespace host {
class World;
}

// A local advert network: rewarded videos, interstitials and banners load after a short delay and play
// for a few seconds, then report as a real network would, on the native side's thread. The outcome of a
// rewarded video is a setting: watched to the end (rewarded), closed early, or nothing ever loads. While
// a video or an interstitial plays, its sheet shows a countdown and a close button, which ends it early
// as an abandon. Its calls come on the main thread; the delays run on the game's timers.
class TestAdvertNetwork final : public IAdvertSdk {
public:
    static constexpr const char* kAdSourceId = "test-network";

    TestAdvertNetwork(NativeWorker& worker, host::World& world, AdvertOutcome outcome, int loadDelayMs,
                      int showMs)
        : m_Worker(worker), m_Sheet(std::make_unique<TestAdvertSheet>(world)), m_Outcome(outcome),
          m_LoadDelayMs(loadDelayMs), m_ShowMs(showMs) {}
    ~TestAdvertNetwork() override;
    TestAdvertNetwork(const TestAdvertNetwork&) = delete;
    TestAdvertNetwork& operator=(const TestAdvertNetwork&) = delete;

    void SetChannel(const std::string& channel) override { m_Channel = channel; }
    void SetSubChannel(const std::string& subChannel) override { m_SubChannel = subChannel; }
    void SetLogDebug(bool debug) override { m_Debug = debug; }
    void InitSDK(const std::string& appId, const std::string& appKey, IAdvertInitListener* listener) override;

    void SetRewardVideoListener(IRewardVideoListener* listener) override { m_Reward = listener; }
    void LoadRewardVideo(const std::string& placementId, const AdvertExtras& extras) override;
    void ShowRewardVideo(const std::string& placementId, const AdvertExtras& extras) override;

    void SetInterstitialListener(IInterstitialListener* listener) override { m_Interstitial = listener; }
    void LoadInterstitial(const std::string& placementId, const AdvertExtras& extras) override;
    void ShowInterstitial(const std::string& placementId) override;

    void SetBannerListener(IBannerListener* listener) override { m_Banner = listener; }
    void LoadBanner(const std::string& placementId, const AdvertExtras& extras) override;
    void ShowBanner(const std::string& placementId, const std::string& position) override;
    void RemoveBanner(const std::string& placementId) override;

    const std::string& Channel() const { return m_Channel; }
    const std::string& SubChannel() const { return m_SubChannel; }
    bool Debug() const { return m_Debug; }
    // The scenario of the last rewarded video shown.
    const std::string& LastScenario() const { return m_LastScenario; }
    const std::string& BannerPosition() const { return m_BannerPosition; }
    int LoadRequests() const { return m_LoadRequests; }
    const TestAdvertSheet& Sheet() const { return *m_Sheet; }
    // The sheet's close button: ends what plays at once, without a reward.
    void CloseEarly();

private:
    static constexpr int kNoTimer = INT_MIN;

    template <class F>
    int Later(int delayMs, F&& step);
    // Shows the sheet and counts down; `finish` runs at the end of the countdown, `abandon` on close.
    void Play(bool rewarded, std::function<void()> finish, std::function<void()> abandon);
    void StopPlaying();

    NativeWorker& m_Worker;
    std::unique_ptr<TestAdvertSheet> m_Sheet;
    std::function<void()> m_Abandon;
    int m_EndTimer = kNoTimer;
    int m_TickTimer = kNoTimer;
    int m_SecondsLeft = 0;
    AdvertOutcome m_Outcome;
    int m_LoadDelayMs;
    int m_ShowMs;
    std::string m_Channel;
    std::string m_SubChannel;
    bool m_Debug = false;
    IRewardVideoListener* m_Reward = nullptr;
    IInterstitialListener* m_Interstitial = nullptr;
    IBannerListener* m_Banner = nullptr;
    bool m_RewardLoaded = false;
    bool m_RewardLoading = false;
    bool m_InterstitialLoaded = false;
    bool m_InterstitialLoading = false;
    bool m_BannerLoaded = false;
    bool m_BannerLoading = false;
    std::string m_LastScenario;
    std::string m_BannerPosition;
    int m_LoadRequests = 0;
};

} // namespace brumbix
