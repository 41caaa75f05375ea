/*
 * Checks the spin wheel's single record, which holds the day's free spins, extra spins, a drawn
 * prize and the total of spins made. A load creates the record or refills the free spins once the
 * refresh time has come; Store puts a chosen state in place, and Restart unloads and loads again.
 * Restart therefore shows both what was saved and what the refill does, depending on where the
 * test has set the local clock.
 */
#include "game/state/spin/SpinModel.h"

#include "game/state/event/UIEvent.h"
#include "game/state/offline/LocalClockFixture.h"
#include "game/state/table/DefineTable.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix {
namespace {

class SpinModelTest : public test::LocalClockFixture {
protected:
    void SetUp() override {
        LocalClockFixture::SetUp();
        // Define 12 is the number of free spins a day, 3 in these tests.
        LoadTable(Tables().Define(), {{"free spins", "12", "", "3"}});
        const std::vector<std::string> names = {"SpinModel"};
        Models().Initialize(names);
    }
    SpinModel& Spin() { return *Models().GetModel<SpinModel>(); }
    void Load() { Models().InitModelData(EModuleType::Spin); }
    // A saved wheel as it would be read back at the next start.
    void Store(int free, int extra, int rewardId, int spins, const std::string& refresh) {
        // Loads first so that the model is running, then overwrites the record with id 0, the only
        // one the wheel uses.
        Load();
        Models().UpdateModelData(EModuleType::Spin, R"({"Id":0,"CountRefreshEveryDay":)" +
                                                        std::to_string(free) + R"(,"RefreshTime":")" +
                                                        refresh + R"(","CountAdd":)" + std::to_string(extra) +
                                                        R"(,"RewardId":)" + std::to_string(rewardId) +
                                                        R"(,"SpinCount":)" + std::to_string(spins) + "}");
    }
    void Restart() {
        Spin().Unload();
        Load();
    }
};

TEST_F(SpinModelTest, TheFirstStartGivesTheDaysFreeSpinsUntilTheComingMidnight) {
    Load();
    const SpinData* wheel = Spin().GetSpinData();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(Spin().GetSpinCount(), 3);
    EXPECT_EQ(wheel->CountAdd(), 0);
    EXPECT_EQ(wheel->RefreshTime().Ticks(), Local(2026, 3, 11));
    // The clock stands at noon, so midnight is 12 hours away, given in milliseconds.
    EXPECT_EQ(Spin().GetRefreshDelay(), 12u * 3600u * 1000u);
    EXPECT_EQ(Stored("Brumbix.ModuleData.13.0"),
              R"({"Id":0,"CountRefreshEveryDay":3,"RefreshTime":"2026-03-11T00:00:00+08:00","CountAdd":0,)"
              R"("RewardId":0,"SpinCount":0,"IsUpdate":true})");
    EXPECT_EQ(Stored("Brumbix.Module.13"), "[0]");
}

TEST_F(SpinModelTest, ASpinTakesAFreeSpinFirstThenAnExtraOneAndNothingWithoutEither) {
    struct Case {
        int free, extra;
        int freeAfter, extraAfter, spinsAfter;
    };
    // With 0 free and 2 extra an extra spin goes; with 1 and 2 the free one goes and both extras
    // stay. With neither, nothing changes and the total does not rise.
    for (const Case& c : {Case{0, 2, 0, 1, 1}, Case{1, 2, 0, 2, 1}, Case{0, 0, 0, 0, 0}}) {
        Store(c.free, c.extra, 0, 0, "2026-03-11T00:00:00+08:00");
        // Lets events caused by the stored state pass before recording starts.
        Frame();
        test::RecordedEvents events(UIEvent::RefreshSpinCount);
        Spin().SpendCount();
        Frame();
        const SpinData* wheel = Spin().GetSpinData();
        EXPECT_EQ(wheel->CountRefreshEveryDay(), c.freeAfter) << c.free << "+" << c.extra;
        EXPECT_EQ(wheel->CountAdd(), c.extraAfter) << c.free << "+" << c.extra;
        EXPECT_EQ(Spin().GetTotalSpinCount(), c.spinsAfter) << c.free << "+" << c.extra;
        // One event for a spin made and none for a refused one, so the count equals the spins.
        EXPECT_EQ(events.Count(UIEvent::RefreshSpinCount), c.spinsAfter);
        // The refresh midnight is still ahead, so this load does not refill and shows exactly what
        // was saved.
        Restart();
        EXPECT_EQ(Spin().GetSpinCount(), c.freeAfter + c.extraAfter) << "saved at once";
    }
}

TEST_F(SpinModelTest, AStartAtOrAfterTheRefreshMidnightRefillsTheFreeSpinsAndKeepsTheExtraOnes) {
    Store(0, 2, 0, 5, "2026-03-11T00:00:00+08:00");
    // One second before the refresh: the load leaves the free spins at 0 and only the 2 extras
    // remain.
    SetLocal(2026, 3, 10, 23, 59, 59);
    Restart();
    EXPECT_EQ(Spin().GetSpinCount(), 2);
    EXPECT_EQ(Spin().GetRefreshDelay(), 1000u);

    SetLocal(2026, 3, 11);
    // Midnight itself already counts as due, and the delay is 0 rather than negative.
    EXPECT_EQ(Spin().GetRefreshDelay(), 0u);
    Restart();
    const SpinData* wheel = Spin().GetSpinData();
    // Free spins are set to 3, while the extra spins and the total are left alone. The next
    // refresh moves to the following midnight.
    EXPECT_EQ(wheel->CountRefreshEveryDay(), 3);
    EXPECT_EQ(wheel->CountAdd(), 2);
    EXPECT_EQ(wheel->SpinCount(), 5);
    EXPECT_EQ(wheel->RefreshTime().Ticks(), Local(2026, 3, 12));

    // Days later, unused free spins are not carried over.
    SetLocal(2026, 3, 15, 7);
    Restart();
    // The 3 unused free spins are replaced, not added to: 3 free and 2 extra make 5, not 8. The
    // next refresh is counted from the day of the load, not from the missed one.
    EXPECT_EQ(Spin().GetSpinCount(), 5);
    EXPECT_EQ(Spin().GetSpinData()->RefreshTime().Ticks(), Local(2026, 3, 16));
}

TEST_F(SpinModelTest, APrizeDrawnWaitsForTheNextStartAndAPrestigeLeavesOnlyAFullDayOfFreeSpins) {
    Load();
    Spin().ModifyAddCount(2);
    Spin().SpendCount();
    Spin().SetReward(7);
    Restart();
    // The prize is part of the saved record, so one that was drawn but not yet handed out is still
    // known after a restart.
    EXPECT_EQ(Spin().GetRewardId(), 7);
    // 3 free and 2 extra less the one free spin used.
    EXPECT_EQ(Spin().GetSpinCount(), 4);

    // The record starts over as on a first start, so the prize, the extras and the total are lost
    // and the free spins are full again.
    PrestigeOrReset(EBackupType::Prestige, {EModuleType::Spin});
    EXPECT_EQ(Spin().GetRewardId(), 0);
    EXPECT_EQ(Spin().GetTotalSpinCount(), 0);
    EXPECT_EQ(Spin().GetSpinData()->CountAdd(), 0);
    EXPECT_EQ(Spin().GetSpinCount(), 3);
}

} // namespace
} // namespace brumbix
