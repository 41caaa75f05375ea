/*
 * Plays absences of a chosen length against OffLineControl and checks the offer and the three ways
 * to claim it. AwayFor saves the leaving time, moves the clock and reloads the model, after which
 * Check opens the window if the absence was long enough. Claims go in as click events; the video
 * claim waits for its own finished advert. The Rewarded flag links one period to the next: a pause
 * stamps a new start only after the last period was paid.
 */
#include "game/flow/control/offline/OffLineControl.h"

#include "RewardFixture.h"
#include "SeenWindows.h"
#include "game/state/event/ApplicationEvent.h"
#include "host/CivilTime.h"
#include "platform/advert/TopScenario.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix::test {
namespace {

// Coins per second, set in SetUp and used again by Expected, so both sides of a comparison rest on
// the same speed.
constexpr std::uint64_t kSpeed = 120;

class OffLineControlTest : public RewardFixture {
protected:
    // The guide is marked as done first, since a pause during the tutorial does not stamp the
    // clock.
    void SetUp() override {
        RewardFixture::SetUp();
        Account().UpdateGuide(true);
        Game().RefreshCoinProduceSpeed(kSpeed);
        Control<OffLineControl>().Enter();
        Drain();
    }
    OffLineControl& Offline() { return Control<OffLineControl>(); }
    // The player leaves now and comes back `seconds` later (negative: the clock was set back).
    void AwayFor(std::int64_t seconds) {
        OffLine().GetOffLineData()->Restart();
        OffLine().SaveData(false);
        AdvanceSeconds(seconds);
        Models().InitModelData(EModuleType::OffLine);
        Offline().OnLineCalcData();
    }
    // What the tables pay for that many seconds at the test speed and the claim's percent.
    static std::uint64_t Expected(std::int64_t seconds, std::int32_t percent = 100) {
        const Define_TableLoader& define = GameEntry::Table().Define();
        const double capped = std::min<double>(static_cast<double>(seconds), define.GetUInit32(37));
        return static_cast<std::uint64_t>(std::nearbyint(
            define.GetFloat(36) * capped * static_cast<double>(kSpeed) / 100.0 * percent / 100.0));
    }
    void Claim(OffLineModel::RewardType type) {
        GameEntry::Event().Fire(this, UIEvent::ClickRewardOffLine, type);
        Drain();
    }

    SeenWindows m_Windows;
};

TEST_F(OffLineControlTest, TwoSecondsAwayOpenTheWindowAndTheRewardStopsAtTheMaximum) {
    const std::int64_t max = GameEntry::Table().Define().GetUInit32(37);
    // With a maximum of 2 or less, the 2 s case would no longer differ from the capped ones.
    ASSERT_GT(max, 2);
    struct Case {
        const char* name;
        std::int64_t away;
        bool window;
        std::int64_t paidSeconds;
    };
    // One second already has a reward but opens no window; two seconds do both. A clock set back
    // counts as no time, never as a negative one.
    const Case cases[] = {
        {"no time", 0, false, 0},
        {"1 s", 1, false, 1},
        {"2 s", 2, true, 2},
        {"the maximum", max, true, max},
        {"ten hours", 36000, true, max},
        {"clock set back", -3600, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Windows.opened.clear();
        AwayFor(c.away);
        EXPECT_EQ(Offline().TimeSinceLastTime(), std::max<std::int64_t>(c.away, 0));
        EXPECT_EQ(OffLine().GetRewardNum(kSpeed, OffLineModel::RewardType::Default), Expected(c.paidSeconds));
        Offline().Check();
        EXPECT_EQ(m_Windows.opened,
                  c.window ? std::vector<std::string>{"UIWelcomBackWindow"} : std::vector<std::string>{});
        EXPECT_EQ(Offline().GetReward(), c.window);
        // Claiming closes the offer, so the next case starts without one left open.
        if (c.window) {
            Claim(OffLineModel::RewardType::Default);
        }
    }
}

TEST_F(OffLineControlTest, TheDailyReminderComesAtNoonOfTheReturnDayOrTheNext) {
    constexpr std::int64_t kHour = 3600;
    struct Case {
        int hour;
        std::int64_t delaySeconds;
    };
    // The reminder goes to the first noon at or after the return, plus 5 s. Leaving at 10 for 2
    // hours returns exactly at noon, 2 hours away. Leaving at 11 returns at 13, so the next noon
    // is 25 hours away. Leaving at 23 returns at 1 the next day, and noon is 13 hours from the
    // start.
    for (const Case& c : {Case{10, 2 * kHour + 5}, Case{11, 25 * kHour + 5}, Case{23, 13 * kHour + 5}}) {
        SetLocalTime(2026, 3, 10, c.hour);
        EXPECT_EQ(OffLineControl::NoonReminderDelayMs(DateTime::Now().Ticks(), 2 * kHour),
                  c.delaySeconds * 1000)
            << c.hour;
    }
}

TEST_F(OffLineControlTest, AnAbsenceAcrossMidnightCountsItsWholeSpan) {
    // 120 s from 23:59:00 end at 00:01:00, so a difference of times of day alone would be
    // negative.
    SetLocalTime(2026, 3, 10, 23, 59, 0);
    AwayFor(120);
    EXPECT_EQ(Offline().TimeSinceLastTime(), 120);
    EXPECT_EQ(OffLine().GetRewardNum(kSpeed, OffLineModel::RewardType::Default), Expected(120));
}

TEST_F(OffLineControlTest, ThePlainClaimPaysOnceAndStartsTheNextPeriod) {
    AwayFor(600);
    Offline().Check();
    const double before = Account().GetCurrentCoin();
    Claim(OffLineModel::RewardType::Default);
    EXPECT_EQ(Account().GetCurrentCoin(), before + static_cast<double>(Expected(600)));
    EXPECT_FALSE(Offline().GetReward());
    EXPECT_TRUE(OffLine().GetOffLineData()->Rewarded());
    ASSERT_EQ(m_Windows.toasts.size(), 1u);
    EXPECT_NE(m_Windows.toasts[0].find("<color=#FFB400FF>"), std::string::npos);
}

TEST_F(OffLineControlTest, TheVideoClaimPaysOnlyForItsOwnFinishedVideo) {
    AwayFor(600);
    Offline().Check();
    AdvertRequests starts(EventID::PlayAdvertStart);
    const double before = Account().GetCurrentCoin();
    Claim(OffLineModel::RewardType::Video);
    ASSERT_EQ(starts.seen.size(), 1u);
    // The offer has no table row, so its advert runs under id -1, and the finish events below
    // carry the same id.
    EXPECT_EQ(starts.seen[0].dataId, -1);
    EXPECT_EQ(starts.seen[0].scenario, TopScenario::OffLineReward);
    EXPECT_EQ(Account().GetCurrentCoin(), before) << "nothing before the video is watched";

    int other = 0;
    GameEntry::Event().FireNow(this, EventID::PlayAdvertFinish, ObjectRef(&other), -1);
    Drain();
    EXPECT_EQ(Account().GetCurrentCoin(), before);
    EXPECT_TRUE(Offline().GetReward()) << "an abandoned or foreign video leaves the offer open";

    GameEntry::Event().FireNow(this, EventID::PlayAdvertFinish, ObjectRef(&Offline()), -1);
    Drain();
    // The video's percentage comes from row 7, and the diamond claim's from row 8.
    EXPECT_EQ(Account().GetCurrentCoin(),
              before + static_cast<double>(Expected(600, GameEntry::Table().Define().GetInt(7))));
    EXPECT_FALSE(Offline().GetReward());
}

TEST_F(OffLineControlTest, TheDiamondClaimChargesExactlyThePriceAndRefusesAShortBalance) {
    const std::uint64_t price = GameEntry::Table().Define().GetUInt64(9);
    // The price is unsigned, so price - 1 below would wrap around to a huge balance if the price
    // were zero.
    ASSERT_GT(price, 0u);
    AwayFor(600);
    Offline().Check();
    ErrorCodes errors;
    // One diamond short: the refusal must leave diamonds, coins and the offer as they were, so the
    // claim can be repeated after topping up.
    SetDiamonds(price - 1);
    const double before = Account().GetCurrentCoin();
    Claim(OffLineModel::RewardType::Diamond);
    EXPECT_EQ(errors.codes, std::vector<LogicError>{LogicError::DiamondNotEnough});
    EXPECT_EQ(Account().GetCurrentDiamond(), price - 1);
    EXPECT_EQ(Account().GetCurrentCoin(), before);
    EXPECT_TRUE(Offline().GetReward());

    SetDiamonds(price);
    Claim(OffLineModel::RewardType::Diamond);
    EXPECT_EQ(Account().GetCurrentDiamond(), 0u);
    EXPECT_EQ(Account().GetCurrentCoin(),
              before + static_cast<double>(Expected(600, GameEntry::Table().Define().GetInt(8))));
    EXPECT_FALSE(Offline().GetReward());
}

TEST_F(OffLineControlTest, APauseStampsTheClockOnlyAfterAPaidPeriodAndTheReturnWelcomesBack) {
    // Marks the last period as paid, which is what allows the pause to stamp a new start.
    OffLine().GetOffLineData()->SetRewarded();
    const std::int64_t left = DateTime::Now().Ticks() + 5 * host::kTicksPerSecond;
    AdvanceSeconds(5);
    GameEntry::Event().Fire(this, ApplicationEvent::ApplicationPause, true);
    Drain();
    EXPECT_EQ(OffLine().GetOffLineData()->LastOffLineTime().Ticks(), left);
    EXPECT_FALSE(OffLine().GetOffLineData()->Rewarded());

    AdvanceSeconds(30);
    // The pause 5 s in has started a period that is not paid yet. Stamping again here would throw
    // away the 30 s since then.
    GameEntry::Event().Fire(this, ApplicationEvent::ApplicationPause, true);
    Drain();
    EXPECT_EQ(OffLine().GetOffLineData()->LastOffLineTime().Ticks(), left)
        << "an unpaid period keeps its start";

    // Loads the saved start again, so the return finds 30 s of absence, well above the 2 s needed.
    Models().InitModelData(EModuleType::OffLine);
    GameEntry::Event().Fire(this, ApplicationEvent::ApplicationPause, false);
    Drain();
    EXPECT_EQ(m_Windows.opened, std::vector<std::string>{"UIWelcomBackWindow"});
    EXPECT_TRUE(Offline().GetReward());
}

TEST_F(OffLineControlTest, DuringTheTutorialThePauseLeavesTheClockAlone) {
    Account().UpdateGuide(false);
    // The period is marked as paid, so only the unfinished tutorial can keep the pause from
    // stamping.
    OffLine().GetOffLineData()->SetRewarded();
    const std::int64_t paid = OffLine().GetOffLineData()->LastOffLineTime().Ticks();
    AdvanceSeconds(60);
    GameEntry::Event().Fire(this, ApplicationEvent::ApplicationPause, true);
    Drain();
    EXPECT_EQ(OffLine().GetOffLineData()->LastOffLineTime().Ticks(), paid);
    EXPECT_TRUE(OffLine().GetOffLineData()->Rewarded());
}

} // namespace
} // namespace brumbix::test
