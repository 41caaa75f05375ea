#include "game/flow/control/item/ItemControl.h"

#include "RewardFixture.h"
#include "game/state/item/EItemType.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class ItemControlTest : public RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        Control<ItemControl>().Enter();
    }
    std::size_t Records() { return Items().GetAll().size(); }
};

TEST_F(ItemControlTest, EachKindChangesItsBalanceOrBoost) {
    Game().RefreshCoinProduceSpeed(250);
    struct Case {
        const char* name;
        std::int32_t id;
        std::uint64_t count;
        EItemSource source;
        double coins;
        std::uint64_t freeDiamonds;
        std::uint64_t boughtDiamonds;
        std::int32_t doubleSeconds;
        std::int32_t extraSpins;
    };
    const Case cases[] = {
        {"coins", kItemIdCoin, 1234, EItemSource::Spin, 1234, 0, 0, 0, 0},
        {"free diamonds", kItemIdDiamond, 30, EItemSource::Shop, 0, 30, 0, 0, 0},
        {"bought diamonds", kItemIdDiamond, 40, EItemSource::Shop_RMB, 0, 0, 40, 0, 0},
        {"time travel", static_cast<int>(EItemType::TimeTravel), 3600, EItemSource::Energy, 900000, 0, 0, 0,
         0},
        {"extra spins", static_cast<int>(EItemType::SpinNumLimit), 3, EItemSource::Box, 0, 0, 0, 0, 3},
        {"double speed", static_cast<int>(EItemType::DoubleBuf), 600, EItemSource::DayTask, 0, 0, 0, 600, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double coins = Account().GetCurrentCoin();
        const std::uint64_t free = Account().GetAccountData()->DiamondProduceTotal();
        const std::uint64_t bought = Account().GetAccountData()->DiamondFromShopProduceTotal();
        const std::int32_t doubleSeconds = Account().GetDoubleSpeedTime();
        const std::int32_t spins = Spin().GetSpinData()->CountAdd();
        const std::size_t records = Records();
        Grant(c.id, c.count, c.source);
        Drain();
        EXPECT_EQ(Account().GetCurrentCoin() - coins, c.coins);
        EXPECT_EQ(Account().GetAccountData()->DiamondProduceTotal() - free, c.freeDiamonds);
        EXPECT_EQ(Account().GetAccountData()->DiamondFromShopProduceTotal() - bought, c.boughtDiamonds);
        EXPECT_EQ(Account().GetDoubleSpeedTime() - doubleSeconds, c.doubleSeconds);
        EXPECT_EQ(Spin().GetSpinData()->CountAdd() - spins, c.extraSpins);
        EXPECT_EQ(Records(), records + 1) << "every grant is recorded";
    }
}

TEST_F(ItemControlTest, TwoGrantsOfOneFrameBothCount) {
    const int tap = static_cast<int>(EItemType::CellProduceMultipleOnClick);
    ItemInfo item = Item(tap, 2);
    GameEntry::Event().Fire(this, EventID::AddItem, item, EItemSource::Shop);
    item.Init(tap, 3); // the same object again before the queue drains
    GameEntry::Event().Fire(this, EventID::AddItem, item, EItemSource::Shop, false);
    const double coins = Account().GetCurrentCoin();
    Grant(kItemIdCoin, 10);
    Grant(kItemIdCoin, 20);
    Drain();
    EXPECT_EQ(Items().CellProduceMultipleOnClick(), 5u);
    EXPECT_EQ(Account().GetCurrentCoin(), coins + 30);
}

TEST_F(ItemControlTest, UnknownIdsAndOtherPayloadsChangeNothing) {
    const double coins = Account().GetCurrentCoin();
    const std::size_t records = Records();
    m_Log.Clear();
    Grant(777, 5);
    GameEntry::Event().Fire(this, EventID::AddItem, 1, 5);
    GameEntry::Event().Fire(this, EventID::AddItem);
    Drain();
    EXPECT_EQ(Records(), records);
    EXPECT_EQ(Account().GetCurrentCoin(), coins);
}

TEST_F(ItemControlTest, NothingIsAppliedAfterExit) {
    Control<ItemControl>().Exit();
    const double coins = Account().GetCurrentCoin();
    Grant(kItemIdCoin, 100);
    Drain();
    EXPECT_EQ(Account().GetCurrentCoin(), coins);
}

} // namespace
} // namespace brumbix::test
