/*
 * Plays adverts through AD against a desktop native side with a chosen outcome, then checks the
 * callback results, the analytics lines and the log. Start installs the native side with its
 * config, then runs AD::InitAD and PlatformManager's Init, and one test leaves it out to see the
 * failure path. The network is not ready when Start returns, so tests call Settle or RunFor to let
 * pending work finish before they read results. Tests that compare event sequences delete the
 * analytics file first, so that start-up lines cannot mix in.
 */
#include "PlatformFixture.h"
#include "platform/advert/AD.h"
#include "platform/advert/TopScenario.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace brumbix::test {
namespace {

using R = eADRewardResult;

// Collects the results of adverts. Its address serves as the user data and the callback captures
// it as well, so the object must not move and must outlive the last callback.
struct Caller {
    std::vector<R> results;
    bool onMainThread = true;
    // Taken when the object is built, so a Caller has to be created on the thread where the
    // results are expected.
    std::thread::id mainThread = std::this_thread::get_id();

    TopOnManager::RewardCallback Callback() {
        return [this](ObjectRef userData, R result) {
            EXPECT_EQ(userData.Identity(), this);
            // The flag is sticky: one result on another thread leaves it false whatever follows.
            onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
            results.push_back(result);
        };
    }
};

class AdvertTest : public PlatformFixture {
protected:
    // Analytics and attribution are both switched on, so their lines land in one file and their
    // order relative to each other can be compared. The interstitial flag goes straight into the
    // config, while banners are always on.
    DesktopNative& Start(AdvertOutcome outcome, int loadDelayMs = 0, bool interstitial = true) {
        DesktopNative& native = StartNative(StoreOutcome::Approve, outcome,
                                            WriteConfig({{"CUSTOM_ENABLE_UMENG", true},
                                                         {"CUSTOM_ENABLE_ADJUST", true},
                                                         {"CUSTOM_TOPON_ENABLE_INTERSTITIALAD", interstitial},
                                                         {"CUSTOM_TOPON_ENABLE_BANNERAD", true}},
                                                        loadDelayMs, 0));
        AD::InitAD();
        PlatformManager::GetInstance().Init();
        return native;
    }

    // Reduces the recorded lines to strings in file order. A line with an event gives its name,
    // and a line without one is taken as attribution and gives its token after the word token, so
    // it must have that field.
    std::vector<std::string> AnalyticsEvents() const {
        std::vector<std::string> names;
        for (const nlohmann::ordered_json& line : AnalyticsLines()) {
            names.push_back(line.contains("event") ? line["event"].get<std::string>()
                                                   : "token " + line["token"].get<std::string>());
        }
        return names;
    }
};

// Both lists are compared whole and in order. loadDelayMs sets the native side's load delay and
// also how long the test waits.
struct SequenceCase {
    const char* name;
    AdvertOutcome outcome;
    int loadDelayMs;
    std::vector<R> results;
    std::vector<std::string> events;
};

// gtest finds this by argument-dependent lookup and prints the case name on a failure instead of
// the raw bytes.
void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from the fixture.
class RewardSequenceTest : public AdvertTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(RewardSequenceTest, ReportsReachTheCallerInOrderOnTheMainThread) {
    const SequenceCase& c = GetParam();
    DesktopNative& native = Start(c.outcome, c.loadDelayMs);
    Settle(); // initialised; with no delay the first video has loaded too
    Caller caller;
    // From here the file holds only what PlayReward sets off.
    std::filesystem::remove(AnalyticsFile());
    EXPECT_TRUE(AD::PlayReward(&caller, caller.Callback(), std::string(TopScenario::FreeGetDiamond)));
    // No result may arrive inside the call itself; results come once the test lets time pass.
    EXPECT_TRUE(caller.results.empty());
    // Runs 200 ms past the load delay, so the case with a delay of 2000 gets 2200 ms in which to
    // load and play.
    RunFor(c.loadDelayMs + 200);
    Settle();
    EXPECT_EQ(caller.results, c.results);
    EXPECT_TRUE(caller.onMainThread);
    EXPECT_EQ(AnalyticsEvents(), c.events);
    // With Fail no video is shown, so there is no scenario to compare.
    if (c.outcome != AdvertOutcome::Fail) {
        EXPECT_EQ(native.Adverts().LastScenario(), TopScenario::FreeGetDiamond);
    }
}

// Each reward event is followed by a ZQ_RewardAdType line. A full view gives such pairs for Play,
// Show, Finish and Callback, with the attribution token before the Callback pair. Closing early
// ends the list after the Show pair, and a failed load after the Play pair. The delayed case
// expects the same lists as Rewarded, because a request made before the video has loaded is kept
// and played when it arrives.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardSequenceTest,
    ::testing::Values(SequenceCase{"Rewarded",
                                   AdvertOutcome::Reward,
                                   0,
                                   {R::eADR_Given, R::eADR_Close},
                                   {"ZQ_RewardAdPlay", "ZQ_RewardAdType", "ZQ_RewardAdShow",
                                    "ZQ_RewardAdType", "ZQ_RewardAdFinish", "ZQ_RewardAdType",
                                    "token n8gr\u2026(6)", "ZQ_RewardAdCallback", "ZQ_RewardAdType"}},
                      SequenceCase{
                          "ClosedEarly",
                          AdvertOutcome::Abandon,
                          0,
                          {R::eADR_Close},
                          {"ZQ_RewardAdPlay", "ZQ_RewardAdType", "ZQ_RewardAdShow", "ZQ_RewardAdType"}},
                      SequenceCase{"NeverLoads",
                                   AdvertOutcome::Fail,
                                   0,
                                   {R::eADR_LoadFailure},
                                   {"ZQ_RewardAdPlay", "ZQ_RewardAdType"}},
                      SequenceCase{"AskedBeforeTheVideoLoaded",
                                   AdvertOutcome::Reward,
                                   2000,
                                   {R::eADR_Given, R::eADR_Close},
                                   {"ZQ_RewardAdPlay", "ZQ_RewardAdType", "ZQ_RewardAdShow",
                                    "ZQ_RewardAdType", "ZQ_RewardAdFinish", "ZQ_RewardAdType",
                                    "token n8gr\u2026(6)", "ZQ_RewardAdCallback", "ZQ_RewardAdType"}}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

TEST_F(AdvertTest, BeforeInitialisationTheCallerHearsInitFailure) {
    Start(AdvertOutcome::Reward);
    Caller caller;
    // Nothing has settled since Start, so the network is still initialising. The call returns
    // false and the failure reaches the callback before it returns.
    EXPECT_FALSE(AD::PlayReward(&caller, caller.Callback(), "s"));
    EXPECT_EQ(caller.results, (std::vector<R>{R::eADR_InitFailure}));
    // With a null callback there is nobody to tell, so the refusal shows in the return value and
    // the log.
    EXPECT_FALSE(AD::PlayReward(nullptr, nullptr, "s"));
    EXPECT_TRUE(Logged("===> 出事了  广告回调不能是null"));
}

TEST_F(AdvertTest, AVideoCanBeWatchedAgainAfterItsReload) {
    Start(AdvertOutcome::Reward);
    Settle();
    Caller caller;
    // One Caller collects both rounds, so four results in this order show that the rounds did not
    // mix. The Settle in each round lets the video finish and reload before the next request.
    for (int i = 0; i < 2; ++i) {
        AD::PlayReward(&caller, caller.Callback(), "s");
        Settle();
    }
    EXPECT_EQ(caller.results, (std::vector<R>{R::eADR_Given, R::eADR_Close, R::eADR_Given, R::eADR_Close}));
}

TEST_F(AdvertTest, ReadinessStartsAnInitialisationOrALoadWhenItAnswersNo) {
    DesktopNative& native = Start(AdvertOutcome::Fail);
    // Asked before anything has settled, the query answers no and also starts initialisation
    // again, which the log line confirms.
    EXPECT_FALSE(AD::IsRewardReady());
    EXPECT_TRUE(Logged("TopOn 广告初始化失败，需要重新初始化."));
    Settle();
    // Counted after settling, so loads from start-up are left out and each of the two queries
    // below must add exactly one request.
    const int loads = native.Adverts().LoadRequests();
    EXPECT_FALSE(AD::IsRewardReady());
    EXPECT_FALSE(AD::IsRewardReady());
    EXPECT_EQ(native.Adverts().LoadRequests(), loads + 2);
    EXPECT_TRUE(Logged("TopOn 激励视频广告加载失败，需要重新加载。"));

    // The native side and the manager both go before Start builds new ones with another outcome.
    // The native reference from above is not used past this point.
    m_Native.reset();
    PlatformManager::DestroyInstance();
    Start(AdvertOutcome::Reward);
    Settle();
    EXPECT_TRUE(AD::IsRewardReady());
}

TEST_F(AdvertTest, TheNetworkIsStartedWithTheBuildsIdsAndNoChannelYet) {
    DesktopNative& native = Start(AdvertOutcome::Reward);
    EXPECT_EQ(native.Adverts().Channel(), "NONE");
    EXPECT_EQ(native.Adverts().SubChannel(), "NONE");
    EXPECT_FALSE(native.Adverts().Debug());
    EXPECT_EQ(TopOnManager::GetInstance().RewardAdId(), "b80d36e4c1a97f");
    EXPECT_TRUE(Logged("TopOn App Id:a9c4e07d2b1f63"));
    EXPECT_FALSE(Logged("3e8f1c07a9d24b6e5f0c81d7a2e94b36")) << "the app key is never logged";
}

TEST_F(AdvertTest, WithoutTheNetworkTheStartIsLoggedAsAFailure) {
    // Start is left out, so InitAD finds no native side to work with.
    AD::InitAD();
    EXPECT_TRUE(Logged("广告初始化失败:the advert SDK is not present"));
    Caller caller;
    EXPECT_FALSE(AD::PlayReward(&caller, caller.Callback(), "s"));
    EXPECT_EQ(caller.results, (std::vector<R>{R::eADR_InitFailure}));
    // Clears the line logged by InitAD, so the same text found below must come from the new
    // attempt that IsRewardReady makes.
    ClearConsole();
    EXPECT_FALSE(AD::IsRewardReady());
    EXPECT_TRUE(Logged("广告初始化失败:the advert SDK is not present"));
}

TEST_F(AdvertTest, AnInterstitialPlaysWithAttributionBeforeAnalytics) {
    Start(AdvertOutcome::Reward);
    Settle();
    std::filesystem::remove(AnalyticsFile());
    EXPECT_TRUE(AD::PlayInterstitialAd("is"));
    Settle();
    // The whole sequence is compared, so the attribution token must come after the Play event and
    // before Show. Interstitials have no type lines between their events.
    EXPECT_EQ(AnalyticsEvents(),
              (std::vector<std::string>{"ZQ_InterstitialPlay", "token c9tq\u2026(6)", "ZQ_InterstitialShow",
                                        "ZQ_InterstitialFinish", "ZQ_InterstitialCallback"}));
    EXPECT_TRUE(TopOnManager::GetInstance().IsInterstitialAdLoaded()) << "reloaded after its close";
}

TEST_F(AdvertTest, WithInterstitialsOffNothingPlaysOrIsSent) {
    Start(AdvertOutcome::Reward, 0, false);
    Settle();
    EXPECT_FALSE(AD::PlayInterstitialAd("is"));
    Settle();
    // The file is not deleted before this check, so it also proves that start-up writes no lines.
    EXPECT_TRUE(AnalyticsLines().empty());
    EXPECT_TRUE(Logged("TopOn 播放插屏广告关闭了， 广告位:b80d36e4c1a97f"));
}

TEST_F(AdvertTest, TheBannerShowsAtTheTopOrBottomAndHides) {
    DesktopNative& native = Start(AdvertOutcome::Reward);
    Settle();
    ASSERT_TRUE(TopOnManager::GetInstance().IsBannerAdLoaded());
    // The first argument picks the place, 0 for the top and 1 for the bottom, and moving the
    // banner needs no hide in between.
    AD::ShowBanner(0, "p");
    EXPECT_EQ(native.Adverts().BannerPosition(), "top");
    AD::ShowBanner(1, "p");
    EXPECT_EQ(native.Adverts().BannerPosition(), "bottom");
    Settle();
    // Two ShowBanner calls give two impressions, so moving the banner counts as showing it again.
    EXPECT_EQ(CountLogged("Developer callback onAdImpress :b80d36e4c1a97f"), 2);
    EXPECT_TRUE(AD::HideBanner(0));
    EXPECT_EQ(native.Adverts().BannerPosition(), "");
    AD::OnApplicationPause(true);
    EXPECT_TRUE(Logged("TopOnManager OnApplicationPause:True"));
}

} // namespace
} // namespace brumbix::test
