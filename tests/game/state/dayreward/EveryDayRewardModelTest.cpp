/*
 * Checks how login days are counted and which reward each brings, on a local clock the tests set.
 * Every new login day adds one stored record; a start reloads the records, then Login answers
 * whether the day is already known. Today's place in the cycle follows from the day count and the
 * number of table rows that hold a reward.
 */
#include "game/state/dayreward/EveryDayRewardModel.h"

#include "game/state/offline/LocalClockFixture.h"
#include "game/state/table/RewardTable.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix {
namespace {

class EveryDayRewardModelTest : public test::LocalClockFixture {
protected:
    void SetUp() override {
        LocalClockFixture::SetUp();
        // The second column is the day, the last its items as id*count. Seven rows hold six
        // rewards, as day 3 is left empty.
        LoadTable(Tables().Reward(), {{"", "1", "", "2*10"},
                                      {"", "2", "", "1*500;2*1"},
                                      {"", "3", "", ""},
                                      {"", "4", "", "103*1"},
                                      {"", "5", "", "2*20"},
                                      {"", "6", "", "104*600"},
                                      {"", "7", "", "2*50"}});
        const std::vector<std::string> names = {"EveryDayRewardModel"};
        Models().Initialize(names);
    }
    EveryDayRewardModel& Days() { return *Models().GetModel<EveryDayRewardModel>(); }
    // A start of the game: the records load and the every-day-reward control logs in.
    bool Start() {
        // Dropping the live records first makes the load read what was stored, as after a real
        // restart. The result is true for a day already known and false when a new one was begun.
        Days().Unload();
        Models().InitModelData(EModuleType::EveryDayReward);
        return Days().Login();
    }
};

TEST_F(EveryDayRewardModelTest, LoginDaysCountOnePerDayOfStartsWhateverTheGapBetweenThem) {
    EXPECT_FALSE(Start());
    EXPECT_EQ(Days().GetCurrentData()->Days(), 1);
    EXPECT_EQ(Days().GetToday(), 1);
    EXPECT_EQ(Stored("Brumbix.ModuleData.10.0"),
              R"({"Id":0,"LoginTime":"2026-03-10T12:00:00+08:00","LoginEndTime":"2026-03-11T00:00:00+08:00",)"
              R"("Rewarded":false,"Days":1,"IsUpdate":true})");

    // Later the same day, up to its midnight, the day is known.
    SetLocal(2026, 3, 10, 23, 59, 59);
    EXPECT_TRUE(Start());
    // Exactly midnight, equal to the stored LoginEndTime, still belongs to the day before.
    SetLocal(2026, 3, 11);
    EXPECT_TRUE(Start());

    // Thursday after Tuesday is the second login day; the next start that day changes nothing.
    SetLocal(2026, 3, 12, 9);
    EXPECT_FALSE(Start());
    EXPECT_TRUE(Start());
    EXPECT_EQ(Days().GetCurrentData()->Days(), 2);
    EXPECT_EQ(Days().GetAll().size(), 2u);
    EXPECT_EQ(Stored("Brumbix.Module.10"), "[0,1]");
}

TEST_F(EveryDayRewardModelTest, TheCycleRunsOverTheDaysThatHaveARewardAndStartsAgain) {
    // Day 3's reward is empty, so the cycle has six rewards.
    struct Case {
        int days, today;
    };
    // Today is (days - 1) % 6 + 1: day 6 gives 6, day 7 starts again at 1 and day 12 gives 6.
    for (const Case& c : {Case{1, 1}, Case{5, 5}, Case{6, 6}, Case{7, 1}, Case{12, 6}, Case{13, 1}}) {
        Models().InitModelData(EModuleType::EveryDayReward);
        Models().UpdateModelData(EModuleType::EveryDayReward,
                                 R"({"Id":0,"LoginTime":"2026-03-10T08:00:00+08:00",)"
                                 R"("LoginEndTime":"2026-03-11T00:00:00+08:00","Rewarded":false,"Days":)" +
                                     std::to_string(c.days) + "}");
        Models().InitModelData(EModuleType::EveryDayReward);
        EXPECT_EQ(Days().GetToday(), c.today) << "day " << c.days;
        // Drops this case's record before the next one brings its own day count.
        Models().Clear();
    }
}

TEST_F(EveryDayRewardModelTest, TodaysRewardIsTakenOnceEvenAcrossARestart) {
    Start();
    SetLocal(2026, 3, 11, 8);
    Start();
    // The second login day pays "1*500;2*1", of which the first item is returned. The call also
    // marks the day as rewarded, and the mark is saved, so a repeat gives null even after a
    // restart.
    const ItemInfo* reward = Days().GetTodayReward();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->ItemId(), 1);
    EXPECT_EQ(reward->ItemCount(), 500u);
    EXPECT_EQ(Days().GetTodayReward(), nullptr);
    EXPECT_TRUE(Start());
    EXPECT_EQ(Days().GetTodayReward(), nullptr);
    // One item for each rewarded day; day 2's second item is not counted, or there would be seven.
    EXPECT_EQ(Days().GetAllRewardItems().size(), 6u);
}

TEST_F(EveryDayRewardModelTest, WithoutRewardsTodayIsTheDayCountAndNothingIsGiven) {
    // No rewards means no cycle length to divide by, so today is simply the count of the three
    // starts, 3.
    LoadTable(Tables().Reward(), {});
    Start();
    SetLocal(2026, 3, 12);
    Start();
    SetLocal(2026, 3, 20);
    Start();
    EXPECT_EQ(Days().GetToday(), 3);
    EXPECT_EQ(Days().GetTodayReward(), nullptr);
}

TEST_F(EveryDayRewardModelTest, APrestigeOrAResetStartsTheCountAgainAtDayOne) {
    for (EBackupType type : {EBackupType::Prestige, EBackupType::Reset}) {
        Start();
        SetLocal(2026, 3, 11);
        Start();
        PrestigeOrReset(type, {EModuleType::EveryDayReward});
        // The date has not changed since the last start, but its record is gone, so the day counts
        // as new.
        EXPECT_FALSE(Days().Login());
        EXPECT_EQ(Days().GetCurrentData()->Days(), 1);
        EXPECT_EQ(Days().GetAll().size(), 1u);
        Models().Clear();
        // Puts the clock back so that the Reset pass begins at the same hour as the Prestige pass.
        SetLocal(2026, 3, 10, 12);
    }
}

} // namespace
} // namespace brumbix
