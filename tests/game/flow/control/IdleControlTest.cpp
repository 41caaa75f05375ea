/*
 * Checks the waiting time between interstitials. The coin control is entered because its tick
 * counts the online seconds that the idle control compares with its limits. CheckAfter lets time
 * pass, fires one check and reports whether an interstitial was asked for.
 */
#include "game/flow/control/advert/IdleControl.h"

#include "RewardFixture.h"
#include "game/flow/control/coin/CoinProduceControl.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

// The pacing driven by the coin tick on the fixture's frame clock.
class IdleControlTest : public RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        Control<CoinProduceControl>().Enter();
        Control<IdleControl>().Enter();
    }
    // Seconds of ticks, then one tap's check; whether it asked for an interstitial.
    bool CheckAfter(int seconds) {
        RunFor(seconds * 1000);
        EventLog log({static_cast<int>(EventID::PlayInterstitialAd)});
        GameEntry::Event().Fire(this, EventID::CheckInsertAd);
        Drain();
        // The check's handler may queue a new event while the first Drain runs; the second one
        // delivers it to the log.
        Drain();
        return log.Count(EventID::PlayInterstitialAd) == 1;
    }
    IdleControl& Idle() { return Control<IdleControl>(); }
};

TEST_F(IdleControlTest, TheFirstInterstitialComesAfter140SecondsOnlineThenEvery70) {
    // The limit has to be exceeded, not just reached: 140 seconds are refused and 141 accepted.
    // Later waits work the same way, with 70 refused and 71 accepted.
    EXPECT_FALSE(CheckAfter(140)) << "exactly 140 s";
    EXPECT_EQ(Idle().onlineTime, 140);
    EXPECT_TRUE(CheckAfter(1));
    EXPECT_EQ(Idle().lastPlayAd, 0);
    EXPECT_FALSE(CheckAfter(70));
    EXPECT_TRUE(CheckAfter(1));
}

TEST_F(IdleControlTest, AnEarnedVideoStartsTheWaitAgain) {
    // 200 seconds are already past the first limit, so the refusal after 140 more can only come
    // from the restarted count.
    RunFor(200 * 1000);
    int asker = 0;
    GameEntry::Event().Fire(this, EventID::PlayAdvertStart, 0, std::string("a0f6d9c2e4b871"));
    // The sender is not the idle control: a video earned for another requester restarts the wait
    // too.
    GameEntry::Event().FireNow(this, EventID::PlayAdvertFinish, ObjectRef(&asker), 0);
    Drain();
    EXPECT_EQ(Idle().onlineTime, 0);
    EXPECT_FALSE(CheckAfter(140));
    EXPECT_TRUE(CheckAfter(1));
}

TEST_F(IdleControlTest, AForcedTutorialStepHoldsEveryInterstitial) {
    Models().UpdateModelData(EModuleType::Guide, R"({"Id":1,"IsFinish":false,"IsOpen":true})");
    Account().UpdateGuide(false);
    Models().GetModel<GuideModel>()->InitGuideGroup();
    ASSERT_TRUE(Models().GetModel<GuideModel>()->IsHaveForceGuide());
    // 300 seconds are well past the limit of 140, so only the forced step can hold the
    // interstitial back.
    EXPECT_FALSE(CheckAfter(300));
}

} // namespace
} // namespace brumbix::test
