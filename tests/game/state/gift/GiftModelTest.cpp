/*
 * Follows limited-time gifts from waiting through open to finished or run out. Table rows built by
 * hand give each gift its goods, trigger and time limit; a trigger opens the next gift by sort
 * order, and a one-second clock in the model closes those past their limit. Wall clock and frame
 * clock move separately here: AdvanceTicks and AdvanceSeconds decide whether a gift is late, while
 * frames let the model notice it and deliver queued events.
 */
#include "game/state/gift/GiftModel.h"

#include "game/state/event/UIEvent.h"
#include "game/state/offline/LocalClockFixture.h"
#include "game/state/table/CultureTable.h"
#include "game/state/table/LanguageTable.h"
#include "game/state/table/RoleTable.h"
#include "game/state/table/ShopTable.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix {
namespace {

// A Shop row of a limited-time gift.
std::vector<std::string> Gift(int id, int sort, const std::string& goods, const std::string& trigger,
                              int seconds) {
    // Cells are read by position, so the empty and fixed ones must stay to keep goods, trigger and
    // seconds in their columns.
    return {"",
            std::to_string(id),
            "",
            "6",
            std::to_string(sort),
            "3",
            "0",
            goods,
            "img",
            "0",
            "0",
            "0",
            trigger,
            std::to_string(seconds),
            ""};
}
std::vector<std::string> Role(int id, int sort) {
    return {"", std::to_string(id), "", std::to_string(sort), "1", "", "", "0", "1", "", "0", ""};
}
std::vector<std::string> Part(int id, int role, int system, int part, int partName) {
    return {"",
            std::to_string(id),
            "",
            std::to_string(role),
            std::to_string(system),
            "0",
            "0",
            "0",
            "",
            "",
            std::to_string(part),
            "1",
            std::to_string(partName),
            "",
            "0",
            "10",
            "1",
            "1"};
}
std::vector<std::string> Text(int id, const std::string& text) {
    std::vector<std::string> row = {"", std::to_string(id), ""};
    // Fills the remaining twelve cells with the same text, so the result does not depend on which
    // language is active.
    row.resize(15, text);
    return row;
}

class GiftModelTest : public test::LocalClockFixture {
protected:
    void SetUp() override {
        LocalClockFixture::SetUp();
        // Tables are filled before the gifts load, as a gift looks up its trigger part there. A
        // trigger reads event type, role sort, system and part: 1_2_1_3 means type 1 and the role
        // sorted second, which is role 7, then system 1 and part 3, so part 701.
        LoadTable(Tables().Shop(),
                  {Gift(20001, 2, "2*50", "1_2_1_3", 600), Gift(20002, 1, "104*600", "2_1_1_2", 300),
                   Gift(20003, 3, "oops", "1_2", 60)});
        LoadTable(Tables().Role(), {Role(1, 1), Role(7, 2)});
        LoadTable(Tables().Culture(), {Part(101, 1, 1, 2, 5001), Part(701, 7, 1, 3, 5002)});
        LoadTable(Tables().Language(), {Text(5001, "Wheel"), Text(5002, "Boiler")});
        const std::vector<std::string> names = {"GiftModel"};
        Models().Initialize(names);
        Load();
    }
    GiftModel& Gifts() { return *Models().GetModel<GiftModel>(); }
    GiftData& Get(int id) { return *Gifts().Get(id); }
    // What the gift creation does: one waiting gift per row of Type 6.
    void Load() {
        Models().InitModelData(EModuleType::Gift);
        for (int id : {20001, 20002, 20003}) {
            Models().UpdateModelData(EModuleType::Gift,
                                     R"({"Id":)" + std::to_string(id) + R"(,"GiftType":1,"GiftStatus":1})");
        }
    }
    // Runs frames until the frame clock has moved on by `ms`.
    void RunFor(std::uint64_t ms) {
        // 45 frames for each 1000 ms, plus two spare ones because the division rounds down: 1000
        // ms give 47 frames.
        for (std::uint64_t frames = ms * 45 / 1000 + 2; frames > 0; --frames) {
            Frame();
        }
    }
};

TEST_F(GiftModelTest, AGiftReadsItsTriggerPartFromItsRowAndWritesIt) {
    const GiftData& wheel = Get(20001);
    EXPECT_EQ(wheel.EventType(), 1);
    EXPECT_EQ(wheel.RoleId(), 7);
    EXPECT_EQ(wheel.PartId(), 701);
    EXPECT_EQ(Get(20002).PartId(), 101);
    EXPECT_EQ(Get(20003).EventType(), 0) << "fewer than four trigger numbers";
    EXPECT_EQ(Get(20003).PartId(), 0);
    EXPECT_EQ(
        Stored("Brumbix.ModuleData.18.20001"),
        R"({"Id":20001,"GiftType":1,"GiftStatus":1,"OpenTime":"2026-03-10T12:00:00+08:00","EventType":1,)"
        R"("RoleId":7,"PartId":701,"GiftPartId":0,"IsUpdate":true})");
    // Ordered by the sort cell, 1, 2, 3, and not by id.
    EXPECT_EQ(Gifts().GetLimitGifts(), (std::vector<GiftData*>{&Get(20002), &Get(20001), &Get(20003)}));
    EXPECT_FALSE(Gifts().IsShowLimitGift());
}

TEST_F(GiftModelTest, AnOpenGiftShowsForItsTimeLimitThenRunsOutAtTheFirstCheckAfter) {
    int windows = 0;
    // The callback counts in a local of the test; opening a gift is expected to call it once.
    Gifts().SetProfitWindow([&windows] { ++windows; });
    GiftData& wheel = Get(20001);
    wheel.Unlock(701);
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(wheel.GiftPartId(), 701);
    EXPECT_EQ(wheel.GetPartName(), "Boiler");
    EXPECT_EQ(Gifts().GetLimitTimeGift(), std::vector<GiftData*>{&wheel});

    // 599.4 s have passed, so 0.6 s remain and are shown rounded up to a full second.
    AdvanceTicks(599 * host::kTicksPerSecond + 4'000'000);
    EXPECT_EQ(wheel.GetTimeLimitStr(), "00:00:01");
    // Now exactly 600 s. The text already reads 0, but the limit itself still belongs to the
    // offer.
    AdvanceTicks(6'000'000);
    EXPECT_EQ(wheel.GetTimeLimitStr(), "0");
    EXPECT_TRUE(wheel.IsShow()) << "600 s is still in time";
    // Delivers what is still queued before the recorder starts, so that its counts begin at zero.
    Frame();

    test::RecordedEvents events(UIEvent::RefreshLimitGift, UIEvent::RefreshLimitGiftTime);
    // One tick beyond the limit is enough, but the status changes only when the one-second check
    // runs, so frames have to follow.
    AdvanceTicks(1);
    RunFor(1000);
    EXPECT_EQ(wheel.GiftStatus(), EGiftStatus::OutTime);
    EXPECT_FALSE(wheel.IsShow());
    EXPECT_EQ(events.Count(UIEvent::RefreshLimitGift), 1);
    EXPECT_EQ(events.Count(UIEvent::RefreshLimitGiftTime), 1);
    EXPECT_EQ(Stored("Brumbix.ModuleData.18.20001").find(R"("GiftStatus":4)") != std::string::npos, true);
}

TEST_F(GiftModelTest, TriggersOpenTheFirstGiftNotTakenAndStartAllOverWhenEveryOneWasTaken) {
    // By sort: 20002, 20001, 20003.
    EXPECT_EQ(Gifts().UnlockNext(101), &Get(20002));
    // Still within the 300 s of 20002, so that gift counts as on offer and the trigger passes on
    // to the next in order.
    AdvanceSeconds(100);
    EXPECT_EQ(Gifts().UnlockNext(101), &Get(20001)) << "the gift on offer keeps its time; the next one opens";
    EXPECT_EQ(Get(20002).OpenTime().Ticks(), Local(2026, 3, 10, 12, 0, 0));
    EXPECT_EQ(Gifts().UnlockNext(101), &Get(20003));
    EXPECT_EQ(Gifts().UnlockNext(101), nullptr) << "every gift is on offer";
    EXPECT_EQ(Get(20002).OpenTime().Ticks(), Local(2026, 3, 10, 12, 0, 0));

    Get(20002).Finish();
    // The clock now stands 701 s after noon, 12:11:41. Gift 20001 opened at 100 s and has a limit
    // of 600 s, so it is one second late.
    AdvanceSeconds(601);
    EXPECT_EQ(Gifts().UnlockNext(701), &Get(20001)) << "a gift that ran out opens again";
    EXPECT_EQ(Get(20001).OpenTime().Ticks(), Local(2026, 3, 10, 12, 11, 41));
    Get(20001).Finish();
    EXPECT_EQ(Gifts().UnlockNext(101), &Get(20003));
    Get(20003).Finish();

    // With all three taken, the round begins again: the first by sort opens and the other two go
    // back to waiting.
    EXPECT_EQ(Gifts().UnlockNext(701), &Get(20002));
    EXPECT_EQ(Get(20002).GiftStatus(), EGiftStatus::Open);
    EXPECT_EQ(Get(20001).GiftStatus(), EGiftStatus::Close);
    EXPECT_EQ(Get(20003).GiftStatus(), EGiftStatus::Close);
}

TEST_F(GiftModelTest, OnlyAnOpenGiftIsTakenAndAWatchedAdvertDoublesIt) {
    GiftData& nitro = Get(20002);
    // Finishing a gift that was not opened must do nothing, so the status stays Close.
    nitro.Finish();
    EXPECT_EQ(nitro.GiftStatus(), EGiftStatus::Close);
    nitro.Unlock(101);
    struct Case {
        int rewardType;
        std::uint64_t count;
    };
    // Reward type 1 doubles the 600 of the goods 104*600; types 0 and 2 pay them once.
    for (const Case& c : {Case{0, 600}, Case{1, 1200}, Case{2, 600}}) {
        const Pooled<ItemInfo> reward = nitro.GetRealRewards(c.rewardType);
        ASSERT_TRUE(reward);
        EXPECT_EQ(reward->ItemId(), 104);
        EXPECT_EQ(reward->ItemCount(), c.count) << c.rewardType;
    }
    EXPECT_FALSE(Get(20003).GetRewards()) << "goods that are no pair";
    AdvanceSeconds(10);
    nitro.Finish();
    EXPECT_EQ(nitro.GiftStatus(), EGiftStatus::Finish);
    // Taking the gift replaces its opening time by the time it was taken, ten seconds later.
    EXPECT_EQ(nitro.OpenTime().Ticks(), Local(2026, 3, 10, 12, 0, 10));
    EXPECT_FALSE(nitro.IsShow());
}

// A clock left running by the unloaded model would tick beside the new one and give about six
// refreshes in three seconds. The bounds of 3 and 4 allow for where the first tick falls.
TEST_F(GiftModelTest, TheOneSecondClockEndsWithTheModelAndEachInitialisationRunsOne) {
    Get(20001).Unlock(701);
    PrestigeOrReset(EBackupType::Prestige, {EModuleType::Gift});
    EXPECT_TRUE(Gifts().GetAll().empty());
    Load();
    Get(20001).Unlock(701);
    Frame();
    test::RecordedEvents events(UIEvent::RefreshLimitGiftTime);
    RunFor(3000);
    EXPECT_GE(events.Count(UIEvent::RefreshLimitGiftTime), 3);
    EXPECT_LE(events.Count(UIEvent::RefreshLimitGiftTime), 4);

    Models().Clear();
    events.Reset();
    // After Clear no clock may be left, so two seconds of frames bring no refresh at all.
    RunFor(2000);
    EXPECT_EQ(events.Count(UIEvent::RefreshLimitGiftTime), 0);
}

} // namespace
} // namespace brumbix
