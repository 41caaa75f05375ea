/*
 * Checks how time spent away is measured and turned into a reward, on a clock that moves only when
 * a test moves it. RefreshOffLineData() makes the record, SaveData(true) marks the departure, and
 * loading the module again starts a new measurement of the span. GetRewardNum() then prices that
 * span, capped at the maximum time. SetRewarded() closes the period; until then further absences
 * add to it.
 */
#include "game/state/offline/OffLineModel.h"

#include "game/state/account/AccountModel.h"
#include "game/state/guide/GuideModel.h"
#include "game/state/offline/LocalClockFixture.h"
#include "game/state/table/DefineTable.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace brumbix {
namespace {

using RewardType = OffLineModel::RewardType;

class OffLineModelTest : public test::LocalClockFixture {
protected:
    void SetUp() override {
        LocalClockFixture::SetUp();
        // The expected values rest on these rows: 36 and 37 give the base rate of 30 and the base
        // limit of 7200 seconds, and 7 and 8 match the 200 and 300 percent of the Video and
        // Diamond offers.
        LoadTable(Tables().Define(), {{"", "7", "", "200"},
                                      {"", "8", "", "300"},
                                      {"", "16", "", "2000-01-01 02:00:00"},
                                      {"", "17", "", "30"},
                                      {"", "36", "", "30"},
                                      {"", "37", "", "7200"}});
        const std::vector<std::string> names = {"AccountModel", "GuideModel", "OffLineModel"};
        Models().Initialize(names);
        // Only the offline module is loaded; the account stays absent until the pause test loads
        // it.
        Models().InitModelData(EModuleType::OffLine);
    }
    OffLineModel& OffLine() { return *Models().GetModel<OffLineModel>(); }
    std::int64_t SpanSeconds() { return OffLine().GetOffLineSpan() / host::kTicksPerSecond; }
    // The offline control's entry: the clock exists and its limits are known.
    void Enter() { OffLine().RefreshOffLineData(0, 0); }
    // The game goes to the background and comes back `seconds` later (the clock reloaded on return).
    void AwayFor(std::int64_t seconds) {
        // The order matters: save at the old time, move the clock, then reload, since a span once
        // measured stays fixed until the next load.
        OffLine().SaveData(true);
        AdvanceSeconds(seconds);
        Models().InitModelData(EModuleType::OffLine);
        Enter();
    }
};

TEST_F(OffLineModelTest, WithoutTheClockNothingIsAwayAndNothingIsPaid) {
    AdvanceSeconds(3600);
    EXPECT_EQ(OffLine().GetOffLineSpan(), 0);
    EXPECT_EQ(OffLine().GetMax_OffLineTime(), 0u);
    EXPECT_EQ(OffLine().GetMax_OffLineRate(), 0.0f);
    EXPECT_EQ(OffLine().GetRewardNum(1000, RewardType::Diamond), 0u);
    OffLine().SaveData(true);
    EXPECT_EQ(Stored("Brumbix.ModuleData.9.0"), "");
}

TEST_F(OffLineModelTest, TheFirstComputationMakesTheClockAlreadyRewardedWithItsStoredLimits) {
    // The arguments add to the table's limits: 30 * 100 + 5 is 3005 and 7200 + 60 is 7260.
    OffLine().RefreshOffLineData(5, 60);
    const OffLineData* clock = OffLine().GetOffLineData();
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(clock->Rewarded());
    EXPECT_EQ(clock->Max_OffLineRate(), 3005u);
    EXPECT_EQ(clock->Max_OffLineTime(), 7260u);
    EXPECT_EQ(OffLine().GetOffLineSpan(), 0);
    OffLine().SaveData(false);
    EXPECT_EQ(Stored("Brumbix.ModuleData.9.0"),
              R"({"Id":0,"LastOffLineTime":"2026-03-10T12:00:00+08:00","Max_OffLineTime":7260,)"
              R"("Max_OffLineRate":3005,"Rewarded":true,"IsUpdate":true})");
}

TEST_F(OffLineModelTest, TheTimeAwayIsNeverNegativeAndPaysAtMostTheMaximum) {
    struct Case {
        std::int64_t away, span, paidSeconds;
    };
    // 7201 seconds give a span of 7201 but pay for 7200, and a clock set back a minute counts as
    // zero.
    for (const Case& c : {Case{0, 0, 0}, Case{2, 2, 2}, Case{7200, 7200, 7200}, Case{7201, 7201, 7200},
                          Case{36000, 36000, 7200}, Case{-60, 0, 0}}) {
        Enter();
        AwayFor(c.away);
        EXPECT_EQ(SpanSeconds(), c.span) << c.away;
        // The rate of 30 per hundred coins a second.
        EXPECT_EQ(OffLine().GetRewardNum(100, RewardType::Default),
                  static_cast<std::uint64_t>(c.paidSeconds) * 30)
            << c.away;
        // Claiming closes this case's period and the clock returns to noon, so the absences of the
        // cases don't add up.
        OffLine().GetOffLineData()->SetRewarded();
        Models().Clear();
        SetLocal(2026, 3, 10, 12);
        Models().InitModelData(EModuleType::OffLine);
    }
}

TEST_F(OffLineModelTest, TimeAwayCountsAcrossMidnightAndEachOfferHasItsPercent) {
    SetLocal(2026, 3, 10, 23, 30);
    Enter();
    AwayFor(3600);
    EXPECT_EQ(SpanSeconds(), 3600);
    // 10 coins * 3600 seconds * 0.3 is 10800, which the other offers double and triple. A product
    // too large for the type stops at its maximum instead of wrapping.
    EXPECT_EQ(OffLine().GetRewardNum(10, RewardType::Default), 10800u);
    EXPECT_EQ(OffLine().GetRewardNum(10, RewardType::Video), 21600u);
    EXPECT_EQ(OffLine().GetRewardNum(10, RewardType::Diamond), 32400u);
    EXPECT_EQ(OffLine().GetRewardNum(std::numeric_limits<std::uint64_t>::max(), RewardType::Diamond),
              std::numeric_limits<std::uint64_t>::max());
}

TEST_F(OffLineModelTest, OneReturnPricesEveryOfferOnTheSameSpan) {
    Enter();
    AwayFor(100);
    const std::uint64_t plain = OffLine().GetRewardNum(100, RewardType::Default);
    AdvanceSeconds(30);
    EXPECT_EQ(OffLine().GetRewardNum(100, RewardType::Default), plain);
    EXPECT_EQ(SpanSeconds(), 100);
    Models().InitModelData(EModuleType::OffLine);
    EXPECT_EQ(SpanSeconds(), 130) << "the next return measures again";
}

TEST_F(OffLineModelTest, AnUnclaimedRewardKeepsItsPeriodAndClaimingStartsTheNextOne) {
    Enter();
    AwayFor(600);
    // Back in the background before claiming: the period goes on from its old start.
    AwayFor(600);
    EXPECT_EQ(SpanSeconds(), 1200);
    AdvanceSeconds(5);
    OffLine().GetOffLineData()->SetRewarded();
    // Noon plus two absences of 600 seconds and the 5 seconds before the claim is 12:20:05; the
    // moment of the claim starts the next period.
    EXPECT_EQ(OffLine().GetOffLineData()->LastOffLineTime().Ticks(), Local(2026, 3, 10, 12, 20, 5));
    AwayFor(60);
    EXPECT_EQ(SpanSeconds(), 60);
}

TEST_F(OffLineModelTest, TheClockIsSavedOnPauseOnlyWithAFinishedTutorialAndNoAdvert) {
    EXPECT_FALSE(OffLine().CanAppPauseSaveOfflineInfo()) << "no account";
    Models().InitModelData(EModuleType::Account);
    Models().UpdateModelData(EModuleType::Account, R"({"Id":1109,"IsFinishGuide":false})");
    EXPECT_FALSE(OffLine().CanAppPauseSaveOfflineInfo());
    Models().UpdateModelData(EModuleType::Account, R"({"Id":1109,"IsFinishGuide":true})");
    EXPECT_TRUE(OffLine().CanAppPauseSaveOfflineInfo());
    OffLine().isAdvert = true;
    EXPECT_FALSE(OffLine().CanAppPauseSaveOfflineInfo());
}

TEST_F(OffLineModelTest, APrestigeKeepsNoClock) {
    Enter();
    // Backup and restore carry no offline record over, so a later Enter() would make a new one,
    // already rewarded.
    PrestigeOrReset(EBackupType::Prestige, {EModuleType::OffLine});
    EXPECT_EQ(OffLine().GetOffLineData(), nullptr);
    EXPECT_EQ(Stored("Brumbix.ModuleData.9.0"), "");
}

} // namespace
} // namespace brumbix
