/*
 * Checks how granted items are stored and how they feed the tap multiplier. A grant becomes a
 * record keyed by local clock ticks, while the multiplier is a cached sum that changes only when
 * it is recomputed, loaded or dropped by a rebirth. The tests therefore grant first, recompute
 * second, and drain events before reading the log.
 */
#include "framework/core/setting/SettingManagerExtend.h"
#include "game/state/event/EventID.h"
#include "game/state/fixture/StateFixture.h"
#include "game/state/item/EItemType.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class ItemTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        LoadAll();
        NewGame(1);
        // Drains the setup's events before a test subscribes its log, so that the log holds only
        // what the test causes.
        Drain();
    }
    std::uint64_t Grant(std::int32_t id, std::uint64_t count, EItemSource source = EItemSource::Shop) {
        ItemInfo item;
        item.Init(id, count);
        return Items().AddItem(item, source);
    }
};

TEST_F(ItemTest, TheTapMultiplierSumsItsGrantsAndIsNeverBelowOne) {
    EXPECT_EQ(Items().CellProduceMultipleOnClick(), 1u);
    EventLog log({static_cast<int>(EventID::UpdateClickCoinProduce)});
    Grant(kItemIdCoin, 500);
    Grant(static_cast<int>(EItemType::CellProduceMultipleOnClick), 2);
    // Only a recomputation picks a grant up.
    EXPECT_EQ(Items().CellProduceMultipleOnClick(), 1u);
    Items().ReCalCellProduceMultipleOnClick();
    EXPECT_EQ(Items().CellProduceMultipleOnClick(), 2u);
    // Grants add up without the base of one: 2 + 3 gives 5, not 6. The 500 coins above don't
    // count, being another item.
    Grant(static_cast<int>(EItemType::CellProduceMultipleOnClick), 3);
    Items().ReCalCellProduceMultipleOnClick();
    Drain();
    EXPECT_EQ(Items().CellProduceMultipleOnClick(), 5u);
    EXPECT_EQ(log.Values(EventID::UpdateClickCoinProduce),
              (std::vector<std::vector<std::int64_t>>{{-1}, {-1}}));
    // Loading recomputes it without an event.
    Restart();
    LoadAll();
    Drain();
    EXPECT_EQ(Items().CellProduceMultipleOnClick(), 5u);
    EXPECT_EQ(log.Count(EventID::UpdateClickCoinProduce), 2);
}

TEST_F(ItemTest, GrantsInOneTickTakeTheNextFreeTickAndAreAllKept) {
    const std::uint64_t first = Grant(2, 10, EItemSource::Shop_RMB);
    const std::uint64_t second = Grant(2, 20);
    const std::uint64_t third = Grant(104, 30, EItemSource::Guide);
    EXPECT_EQ(first, static_cast<std::uint64_t>(GameEntry::Host().WallClock().LocalNowTicks()));
    // A taken tick moves the key on by one, so three grants at t get t, t + 1 and t + 2.
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(third, first + 2);
    Restart();
    LoadAll();
    ASSERT_EQ(Items().GetAll().size(), 3u);
    const ItemData& kept = *Items().Get(second);
    EXPECT_EQ(kept.ItemID(), 2);
    EXPECT_EQ(kept.ItemCount(), 20u);
    EXPECT_EQ(kept.Source(), EItemSource::Shop);
    // The key is first + 1 here, but the record's time stays the tick of the grant itself.
    EXPECT_EQ(kept.Time_Get().Ticks(), static_cast<std::int64_t>(first));
    EXPECT_EQ(Items().Get(first)->Source(), EItemSource::Shop_RMB);
}

TEST_F(ItemTest, NothingIsStoredWhileTheRecordsAreNotLoadedAndAPrestigeDropsTheMultiplier) {
    Grant(static_cast<int>(EItemType::CellProduceMultipleOnClick), 4);
    Items().ReCalCellProduceMultipleOnClick();
    EXPECT_EQ(Items().CellProduceMultipleOnClick(), 4u);
    Rebirth(EBackupType::Prestige, 1);
    EXPECT_EQ(Items().CellProduceMultipleOnClick(), 1u);
    EXPECT_TRUE(Items().GetAll().empty());

    // Cleared models have no loaded records, so this grant is dropped and the stored text stays an
    // empty array.
    Models().Clear();
    Grant(2, 5);
    EXPECT_TRUE(Items().GetAll().empty());
    EXPECT_EQ(SettingManagerExtend::GetModule(GameEntry::Setting(), EModuleType::Item), "[]");
}

} // namespace
} // namespace brumbix::test
