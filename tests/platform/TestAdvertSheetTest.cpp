/*
 * Plays test adverts on the desktop native side and checks the sheet on screen against the results
 * the game receives. Start sets the outcome and brings up the advert and platform layers, Play
 * asks for a reward video, and RunFor moves game time past the three-second countdown. Settle is
 * needed around these steps, because replies come from the native thread and are handled in later
 * frames.
 */
#include "PlatformFixture.h"
#include "host/scene/World.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Text.h"
#include "platform/advert/AD.h"
#include "platform/advert/TopScenario.h"

#include <gtest/gtest.h>
#include <vector>

namespace brumbix::test {
namespace {

using R = eADRewardResult;

// The sheet the test network draws while an advert plays, with adverts of three seconds.
class TestAdvertSheetTest : public PlatformFixture {
protected:
    // Adverts load without delay and show for 3000 ms. The settling at the end lets the start-up
    // replies arrive before a test plays anything.
    DesktopNative& Start(AdvertOutcome outcome) {
        DesktopNative& native = StartNative(
            StoreOutcome::Approve, outcome,
            WriteConfig({{"CUSTOM_ENABLE_UMENG", true}, {"CUSTOM_TOPON_ENABLE_INTERSTITIALAD", true}}, 0,
                        3000));
        AD::InitAD();
        PlatformManager::GetInstance().Init();
        Settle();
        return native;
    }
    // Looked up afresh on each call, and null while there is no such object.
    host::GameObject* Sheet() {
        return Host().SceneWorld().PersistentRoot().Find(TestAdvertSheet::kObjectName);
    }
    // A missing sheet, child or text component gives an empty string, so a comparison fails
    // instead of crashing.
    std::string TextOf(const char* path) {
        host::GameObject* object = Sheet() != nullptr ? Sheet()->Find(path) : nullptr;
        const host::Text* text = object != nullptr ? object->GetComponent<host::Text>() : nullptr;
        return text != nullptr ? text->GetText() : std::string();
    }
    void Play() {
        AD::PlayReward(
            this, [this](ObjectRef, R result) { results.push_back(result); },
            std::string(TopScenario::FreeDoubleSpeed));
        Settle();
    }

    // In order of arrival, as one advert can report more than once.
    std::vector<R> results;
};

TEST_F(TestAdvertSheetTest, AVideoShowsAboveEverythingAndCountsDownToItsReward) {
    DesktopNative& native = Start(AdvertOutcome::Reward);
    Play();
    ASSERT_TRUE(native.Adverts().Sheet().IsShown());
    ASSERT_NE(Sheet(), nullptr);
    EXPECT_GT(Sheet()->GetComponent<host::Canvas>()->SortingOrder(), 10000);
    EXPECT_EQ(TextOf("Title"), "Test advert");
    EXPECT_EQ(TextOf("Countdown"), "Reward in 3 s");
    // RunFor turns 1100 ms into 1100 * 45 / 1000 + 2 = 51 frames, a little over a second.
    RunFor(1100);
    // Less than two seconds remain by now, so the countdown rounds up.
    EXPECT_EQ(TextOf("Countdown"), "Reward in 2 s");
    EXPECT_TRUE(results.empty());
    // Another 92 frames, 143 in all, which takes the advert past its three seconds.
    RunFor(2000);
    Settle();
    EXPECT_FALSE(native.Adverts().Sheet().IsShown());
    // The reward comes before the close.
    EXPECT_EQ(results, (std::vector<R>{R::eADR_Given, R::eADR_Close}));
}

// The outcome is set to Reward, yet closing early gives no reward.
TEST_F(TestAdvertSheetTest, TheCloseButtonAbandonsAtOnceWhateverTheSetting) {
    DesktopNative& native = Start(AdvertOutcome::Reward);
    Play();
    RunFor(1100);
    Sheet()->Find("CloseBtn")->GetComponent<host::Button>()->OnClick().Invoke();
    Settle();
    EXPECT_FALSE(native.Adverts().Sheet().IsShown());
    EXPECT_EQ(results, (std::vector<R>{R::eADR_Close}));
    // Longer than the advert had left, so a countdown still running would have added a second
    // result.
    RunFor(3000);
    EXPECT_EQ(results, (std::vector<R>{R::eADR_Close})) << "the countdown was stopped";
}

TEST_F(TestAdvertSheetTest, WithAbandonSetTheCountdownEndsWithoutReward) {
    DesktopNative& native = Start(AdvertOutcome::Abandon);
    Play();
    EXPECT_TRUE(native.Adverts().Sheet().IsShown());
    RunFor(3200);
    Settle();
    EXPECT_EQ(results, (std::vector<R>{R::eADR_Close}));
    EXPECT_FALSE(native.Adverts().Sheet().IsShown());
}

// No callback is passed here, so the sheet's text and its closing are what can be checked.
TEST_F(TestAdvertSheetTest, AnInterstitialUsesTheSheetWithoutReward) {
    DesktopNative& native = Start(AdvertOutcome::Reward);
    AD::PlayInterstitialAd("is");
    Settle();
    ASSERT_TRUE(native.Adverts().Sheet().IsShown());
    EXPECT_EQ(TextOf("Countdown"), "Closes in 3 s");
    RunFor(3200);
    Settle();
    EXPECT_FALSE(native.Adverts().Sheet().IsShown());
}

} // namespace
} // namespace brumbix::test
