/*
 * Checks the daily allowance of doubled shop payouts: three on the first load, one fewer for each
 * payment, back to three at the first pass after midnight. The count and its last refill time sit
 * in one saved record, which both Load and ResetOnZero may refill. Tests therefore set the clock
 * before either call.
 */
#include "game/state/doublead/DoubleFromADModel.h"

#include "game/state/offline/LocalClockFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix {
namespace {

class DoubleFromADModelTest : public test::LocalClockFixture {
protected:
    // Registers the model without loading its data, so that a test can choose the time of the
    // first load.
    void SetUp() override {
        LocalClockFixture::SetUp();
        const std::vector<std::string> names = {"DoubleFromADModel"};
        Models().Initialize(names);
    }
    DoubleFromADModel& Doubles() { return *Models().GetModel<DoubleFromADModel>(); }
    void Load() { Models().InitModelData(EModuleType::DoubleFromAD); }
    // What the shop control does when it pays a doubled purchase.
    void PayDoubled() {
        DoubleFromADData* record = Doubles().Get(DoubleFromADModel::kDoubleShopId);
        record->CostCount();
        Doubles().SaveData(record);
    }
};

TEST_F(DoubleFromADModelTest, TheFirstLoadGivesThreeForRow10001AndSavesThem) {
    Load();
    EXPECT_EQ(Doubles().GetDoubleCount(), 3);
    // The whole text is compared, so field names and their order are part of the check.
    EXPECT_EQ(Stored("Brumbix.ModuleData.17.10001"),
              R"({"Id":10001,"lastResetTime":"2026-03-10T12:00:00+08:00","countRemain":3,"IsUpdate":true})");
    EXPECT_EQ(Stored("Brumbix.Module.17"), "[10001]");
}

TEST_F(DoubleFromADModelTest, ThreeDoubledPayoutsADayNeverBelowZeroRefilledAtTheNextMidnight) {
    Load();
    // One payment more than the allowance: the fourth must leave the count at 0 and not wrap or go
    // negative.
    for (int i = 0; i < 4; ++i) {
        PayDoubled();
    }
    EXPECT_EQ(Doubles().GetDoubleCount(), 0);

    SetLocal(2026, 3, 10, 23, 59, 59);
    Doubles().ResetOnZero();
    EXPECT_EQ(Doubles().GetDoubleCount(), 0);

    SetLocal(2026, 3, 11);
    Doubles().ResetOnZero();
    EXPECT_EQ(Doubles().GetDoubleCount(), 3);
    PayDoubled();

    // A start on a later day refills on its own load.
    SetLocal(2026, 3, 14, 8);
    Doubles().Unload();
    Load();
    EXPECT_EQ(Doubles().GetDoubleCount(), 3);
}

TEST_F(DoubleFromADModelTest, APassRefillsOnlyAtOrAfterTheMidnightFollowingTheLastRefill) {
    struct Case {
        int refillDay, refillHour, passDay, passHour, passMinute;
        bool refills;
    };
    // Midnight decides, not elapsed time: a refill at 23:00 is renewed an hour later, while one at
    // 0:00 is not renewed at 23:59.
    for (const Case& c :
         {Case{10, 9, 10, 23, 0, false}, Case{10, 9, 11, 0, 0, true}, Case{10, 0, 10, 23, 59, false},
          Case{10, 23, 11, 0, 0, true}, Case{10, 9, 9, 12, 0, false}}) {
        SetLocal(2026, 3, c.refillDay, c.refillHour);
        Load();
        DoubleFromADData* record = Doubles().Get(DoubleFromADModel::kDoubleShopId);
        // Leaves one payout, so that a refill, which gives 3, can be told from no refill.
        record->Init(1);
        SetLocal(2026, 3, c.passDay, c.passHour, c.passMinute);
        Doubles().ResetOnZero();
        EXPECT_EQ(Doubles().GetDoubleCount(), c.refills ? 3 : 1)
            << "refill " << c.refillDay << " " << c.refillHour << ":00, pass " << c.passDay << " "
            << c.passHour;
        if (c.refills) {
            // The refill records the time of the pass, from which the next midnight is then
            // counted.
            EXPECT_EQ(record->LastResetTime().Ticks(), Local(2026, 3, c.passDay, c.passHour, c.passMinute));
        }
        Models().Clear();
    }
}

} // namespace
} // namespace brumbix
