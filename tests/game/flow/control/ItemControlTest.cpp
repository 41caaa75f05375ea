#include "game/flow/control/item/ItemControl.h"

#include "RewardFixture.h"
#include "game/flow/seam/WindowSeams.h"
#include "game/state/item/EItemType.h"
#include "game/state/table/PackageTable.h"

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
    // Time travel pays seconds times speed, so a known speed is needed: 3600 seconds at 250 make
    // the 900000 coins in the table below.
    Game().RefreshCoinProduceSpeed(250);
    struct Case {
        const char* name;
        std::int32_t id;
        std::uint64_t count;
        // The source matters for diamonds: those from Shop_RMB are added to the bought total,
        // those from Shop to the free one.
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
        // The rows share one account, so each is measured against the values left by the row
        // before.
        const double coins = Account().GetCurrentCoin();
        const std::uint64_t free = Account().GetAccountData()->DiamondProduceTotal();
        const std::uint64_t bought = Account().GetAccountData()->DiamondFromShopProduceTotal();
        const std::int32_t doubleSeconds = Account().GetDoubleSpeedTime();
        const std::int32_t spins = Spin().GetSpinData()->CountAdd();
        const std::size_t records = Records();
        Grant(c.id, c.count, c.source);
        Drain();
        // Every row checks all the balances and not just its own, so an item that also changed
        // another one would be noticed.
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
    // One object is fired twice with different counts. Each event has to keep the value it was
    // fired with, giving 2 + 3 = 5; if both saw the later value, the sum would be 3 + 3 = 6.
    ItemInfo item = Item(tap, 2);
    GameEntry::Event().Fire(this, EventID::AddItem, item, EItemSource::Shop);
    item.Init(tap, 3); // the same object again before the queue drains
    // The last argument is optional: a grant with it and one without it must both be applied.
    GameEntry::Event().Fire(this, EventID::AddItem, item, EItemSource::Shop, false);
    const double coins = Account().GetCurrentCoin();
    // Two grants of the same item wait in the queue together, and neither may replace the other:
    // 10 + 20 = 30.
    Grant(kItemIdCoin, 10);
    Grant(kItemIdCoin, 20);
    Drain();
    EXPECT_EQ(Items().CellProduceMultipleOnClick(), 5u);
    EXPECT_EQ(Account().GetCurrentCoin(), coins + 30);
}

TEST_F(ItemControlTest, UnknownIdsAndOtherPayloadsChangeNothing) {
    const double coins = Account().GetCurrentCoin();
    const std::size_t records = Records();
    // Cleared so that the warning found below must come from these grants and not from the setup.
    m_Log.Clear();
    Grant(777, 5);
    // Two plain numbers, and then no payload at all, don't match the item payload, so both are
    // ignored without a record.
    GameEntry::Event().Fire(this, EventID::AddItem, 1, 5);
    GameEntry::Event().Fire(this, EventID::AddItem);
    Drain();
    EXPECT_EQ(Records(), records);
    EXPECT_EQ(Account().GetCurrentCoin(), coins);
    // The unknown id is named in the log.
    EXPECT_TRUE(m_Log.Contains(host::ConsoleLevel::Warning, "777"))
        << ::testing::PrintToString(m_Log.Marked());
}

TEST_F(ItemControlTest, NothingIsAppliedAfterExit) {
    // The event can still be fired after Exit, but the control no longer listens, so the coins are
    // never booked.
    Control<ItemControl>().Exit();
    const double coins = Account().GetCurrentCoin();
    Grant(kItemIdCoin, 100);
    Drain();
    EXPECT_EQ(Account().GetCurrentCoin(), coins);
}

} // namespace
} // namespace brumbix::test

namespace brumbix::test {
namespace {

// Windows as the item control asks for them: only the time-travel results are kept.
class ResultSeams final : public IWindowSeams {
public:
    void OpenWindow(std::string_view, std::function<void()>) override {}
    void CloseWindow(std::string_view) override {}
    bool IsUIShow(std::string_view) const override { return false; }
    bool IsShowPop() const override { return false; }
    void CloseLayer(int) override {}
    void PreloadWindow(std::string_view, std::function<void()>) override {}
    void WarnWithOkOnlyWithoutClose(int, int, std::function<void()>) override {}
    void ShowToast(std::string_view) override {}
    // Keeps the seconds and coins it is told about instead of opening a window, so a test can
    // compare both and count the calls.
    void ShowTimeTravelResult(std::uint64_t seconds, std::uint64_t coins) override {
        results.emplace_back(seconds, coins);
    }
    std::vector<std::pair<std::uint64_t, std::uint64_t>> results;
};

// Deriving from the other fixture takes over its setup only; its tests belong to that class and
// are not run again here.
class TimeTravelTest : public ItemControlTest {
protected:
    void SetUp() override {
        ItemControlTest::SetUp();
        WindowSeams::Set(&seams);
    }
    void TearDown() override {
        // The global pointer is cleared while the member it points to still exists; the fixture is
        // destroyed after this, and a later test would otherwise reach a dead object.
        WindowSeams::Set(nullptr);
        ItemControlTest::TearDown();
    }
    ResultSeams seams;
};

TEST_F(TimeTravelTest, ATimeTravelPaysItsSecondsOfProductionAsTheTablesGiveThem) {
    Game().RefreshCoinProduceSpeed(250);
    const Define_TableLoader& define = GameEntry::Table().Define();
    const std::uint64_t guide = static_cast<std::uint64_t>(define.GetInt(31));
    const std::uint64_t energy = static_cast<std::uint64_t>(define.GetInt(53));
    const ItemInfo* crate = GameEntry::Table().Package().GetReward(1);
    ASSERT_NE(crate, nullptr);
    // The flag says whether the result is to be shown. It doesn't affect the payment, which all
    // rows expect.
    struct Case {
        const char* name;
        std::uint64_t seconds;
        EItemSource source;
        bool shown;
    };
    const Case cases[] = {
        {"the tutorial's free travel", guide, EItemSource::Guide, true},
        {"a wooden crate", crate->ItemCount(), EItemSource::Box, true},
        {"the energy box, which reports itself", energy, EItemSource::Energy, false},
    };
    // Pins the table values, so a changed table shows up here and not as an odd amount below. At a
    // speed of 250 they pay 250 * 300 = 75000 and 250 * 600 = 150000 coins.
    EXPECT_EQ(guide, 300u);
    EXPECT_EQ(crate->ItemCount(), 600u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seams.results.clear();
        const double coins = Account().GetCurrentCoin();
        GameEntry::Event().Fire(this, EventID::AddItem,
                                Item(static_cast<int>(EItemType::TimeTravel), c.seconds), c.source, c.shown);
        Drain();
        EXPECT_EQ(Account().GetCurrentCoin() - coins, 250.0 * static_cast<double>(c.seconds));
        if (c.shown) {
            ASSERT_EQ(seams.results.size(), 1u);
            EXPECT_EQ(seams.results[0].first, c.seconds);
            // The window must be told the same amount that was added to the account.
            EXPECT_EQ(seams.results[0].second, 250u * c.seconds);
        } else {
            // The coins were still paid, as checked above; only the report is left out.
            EXPECT_TRUE(seams.results.empty());
        }
    }
}

} // namespace
} // namespace brumbix::test
