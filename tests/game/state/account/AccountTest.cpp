/*
 * Checks the account's money, boosts, timed offers and grow level by comparing up to three views
 * of one operation: the live record, the JSON in the setting store and the UI events. Balances are
 * not stored but derived, as a produced total minus a cost total. Changes are saved within the
 * call itself, whereas events wait in a queue, so a test calls Drain before it counts them. Each
 * test starts from a new game whose own events are already drained.
 */
#include "framework/core/json/JsonUtils.h"
#include "framework/core/setting/SettingManagerExtend.h"
#include "game/state/event/UIEvent.h"
#include "game/state/fixture/StateFixture.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class AccountTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        LoadAll();
        NewGame(1);
        Drain();
    }
    // Looked up on each call instead of being kept, and dereferenced unchecked: use it only while
    // an account exists.
    AccountData& Data() { return *Account().GetAccountData(); }
    // The account as saved.
    JsonData Saved() {
        // Reads the setting store, not the live record, so a change that was made but not saved
        // shows up here.
        return Utility::JsonUtils::ToJsonObject(SettingManagerExtend::GetModuleData(
            GameEntry::Setting(), EModuleType::Account, AccountData::kAccountId));
    }
    void SetDiamonds(std::uint64_t freeIn, std::uint64_t freeOut, std::uint64_t boughtIn,
                     std::uint64_t boughtOut) {
        // Starts from the whole current record and replaces only the four totals, so the other
        // fields keep their values. The balance becomes (freeIn - freeOut) + (boughtIn -
        // boughtOut).
        JsonData json = Data().ToJsonData();
        json["DiamondProduceTotal"] = freeIn;
        json["DiamondCostTotal"] = freeOut;
        json["DiamondFromShopProduceTotal"] = boughtIn;
        json["DiamondFromShopCostTotal"] = boughtOut;
        Models().UpdateModelData(EModuleType::Account, Utility::JsonUtils::ToJson(json));
    }
};

TEST_F(AccountTest, ANewAccountHoldsTheStartingBalances) {
    EXPECT_EQ(Data().Id(), 1109);
    EXPECT_DOUBLE_EQ(Account().GetCurrentCoin(), 100.0);
    EXPECT_EQ(Account().GetCurrentDiamond(), 10u);
    EXPECT_EQ(Account().GetGrowLevel(), EGrowLevel::Ten);
    EXPECT_FALSE(Data().IsFinishGuide());
}

TEST_F(AccountTest, DiamondsAreSpentFromTheFreePoolFirstAndNoPoolGoesBelowZero) {
    struct Case {
        std::uint64_t spend;
        std::uint64_t freeCost, boughtCost, left;
    };
    // 10 free and 50 bought diamonds.
    const Case cases[] = {
        {30, 10, 20, 30},
        {10, 10, 0, 50},
        {4, 4, 0, 56},
        {100, 10, 50, 0},
    };
    for (const Case& c : cases) {
        // Both pools are refilled for each case, before the log begins, so that only the spending
        // is counted.
        SetDiamonds(10, 0, 50, 0);
        EventLog log({static_cast<int>(UIEvent::RefreshDiamondProduce)});
        Account().AddDiamondCost(c.spend);
        Drain();
        EXPECT_EQ(Data().DiamondCostTotal(), c.freeCost) << c.spend;
        EXPECT_EQ(Data().DiamondProduceTotal(), 10u) << c.spend;
        EXPECT_EQ(Data().DiamondFromShopCostTotal(), c.boughtCost) << c.spend;
        EXPECT_EQ(Account().GetCurrentDiamond(), c.left) << c.spend;
        EXPECT_EQ(log.Count(UIEvent::RefreshDiamondProduce), 1) << c.spend;
        EXPECT_EQ(Saved()["DiamondFromShopCostTotal"], c.boughtCost) << c.spend;
    }
}

TEST_F(AccountTest, ProductionFoldsPendingCostsIntoTheProducedTotal) {
    Account().AddCoinCost(100);
    EXPECT_DOUBLE_EQ(Account().GetCurrentCoin(), 0.0);
    // The balance of 100 - 100 plus the new 5 becomes the produced total, and the cost total
    // returns to 0.
    Account().AddCoinProduce(5);
    EXPECT_DOUBLE_EQ(Data().CoinCostTotal(), 0.0);
    EXPECT_DOUBLE_EQ(Data().CoinProduceTotal(), 5.0);
    EXPECT_DOUBLE_EQ(Account().GetCurrentCoin(), 5.0);
    // The balance is never clamped.
    Account().AddCoinCost(50);
    EXPECT_DOUBLE_EQ(Account().GetCurrentCoin(), -45.0);
    // A cost alone folds nothing: it stays a total of its own, 50 here, until the next production.
    EXPECT_DOUBLE_EQ(Saved()["CoinCostTotal"].get<double>(), 50.0);
}

TEST_F(AccountTest, BoostCountersStopAtZeroAndStillAnnounce) {
    EventLog log(
        {static_cast<int>(UIEvent::DoubleValidTime), static_cast<int>(UIEvent::UpdateThreeValidTime)});
    // The double speed counter is already 0, yet the call announces once. Triple speed goes 2, 1,
    // 0, 0, and its one addition and three subtractions make four events.
    Account().SubDoubleSpeed();
    Account().AddThreeSpeedTime(2);
    Account().SubThreeSpeed();
    Account().SubThreeSpeed();
    Account().SubThreeSpeed();
    Drain();
    EXPECT_EQ(Account().GetDoubleSpeedTime(), 0);
    EXPECT_FALSE(Account().IsThreeSpeed());
    EXPECT_EQ(log.Count(UIEvent::DoubleValidTime), 1);
    EXPECT_EQ(log.Count(UIEvent::UpdateThreeValidTime), 4);
    Account().AddDoubleSpeedTime(30);
    EXPECT_EQ(Saved()["DoubleSpeedTime"], 30);
}

TEST_F(AccountTest, OffersShowForTheirTicksAndComeBackAfterTheirInterval) {
    // Energy: interval 2, shown 3, so shown on ticks 3-5, 9-11, ...; triple speed: interval 3, shown 2.
    std::string energy, triple;
    for (int tick = 1; tick <= 12; ++tick) {
        Account().UpdateOnlineTotalTime(1);
        energy += Account().IsShowEnergy() ? 'E' : '.';
        triple += Account().IsShowThreeSpeed() ? 'T' : '.';
    }
    // A full cycle is interval + shown + 1 ticks, 6 for both offers. The first wait equals the
    // interval, but later ones are a tick longer: energy is hidden on ticks 1-2, then on 6-8.
    EXPECT_EQ(energy, "..EEE...EEE.");
    EXPECT_EQ(triple, "...TT....TT.");
    EXPECT_EQ(Account().GetOnlineTotalTime(), 12);
}

TEST_F(AccountTest, TripleSpeedRunningFreezesItsOffer) {
    // Without running triple speed, the same ten ticks would show the offer on ticks 4, 5 and 10.
    Account().AddThreeSpeedTime(100);
    for (int tick = 0; tick < 10; ++tick) {
        Account().UpdateOnlineTotalTime(1);
    }
    EXPECT_FALSE(Account().IsShowThreeSpeed());
    EXPECT_EQ(Data().ThreeSpeedIntervalTime(), 0);
}

TEST_F(AccountTest, TimeAwayHidesOrShortensTheShownOffers) {
    struct Case {
        std::int64_t away;
        std::int32_t shownAfter;
        int events;
    };
    // The offer has 3 left. An absence of 5 or of exactly 3 uses that up, which hides it, resets
    // its interval and announces once. An absence of 1 leaves 3 - 1 = 2, touches no interval and
    // fires nothing.
    for (const Case& c : {Case{5, 0, 1}, Case{3, 0, 1}, Case{1, 2, 0}}) {
        Data().SetEnergyShowTime(3);
        Data().SetEnergyIntervalTime(2);
        EventLog log({static_cast<int>(UIEvent::UpdateEnergyTime)});
        Account().OnlineCalcOutTime(c.away);
        Drain();
        EXPECT_EQ(Data().EnergyShowTime(), c.shownAfter) << c.away;
        EXPECT_EQ(Data().EnergyIntervalTime(), c.events == 1 ? 0 : 2) << c.away;
        EXPECT_EQ(log.Count(UIEvent::UpdateEnergyTime), c.events) << c.away;
        EXPECT_EQ(Saved()["EnergyShowTime"], c.shownAfter) << c.away;
    }
}

TEST_F(AccountTest, GrowLevelZeroOrMissingReadsAsTenAndAGrowLevelChangeIsStored) {
    // One record holds a zero and the other lacks the field; neither may reach a caller as a level
    // of zero.
    for (const char* text : {R"({"Id":1109,"GrowLevel":0})", R"({"Id":1109})"}) {
        Models().UpdateModelData(EModuleType::Account, text);
        EXPECT_EQ(Account().GetGrowLevel(), EGrowLevel::Ten) << text;
    }
    EventLog log({static_cast<int>(UIEvent::RefreshRoleGrowLevel)});
    // Changed through the game, the level must also arrive in the account's saved record, and the
    // event carries the account's id.
    Game().RefreshRoleGrowLevel(EGrowLevel::Hundred);
    Drain();
    EXPECT_EQ(Game().GrowLevel(), EGrowLevel::Hundred);
    EXPECT_EQ(Saved()["GrowLevel"], 100);
    EXPECT_EQ(log.Values(UIEvent::RefreshRoleGrowLevel), (std::vector<std::vector<std::int64_t>>{{1109}}));
}

TEST_F(AccountTest, WithoutAnAccountTheMoneyOperationsLogAndAnswerZero) {
    // Loading without NewGame leaves the model with no account. The log is cleared afterwards, so
    // only the calls below can add errors.
    Models().Clear();
    LoadAll();
    m_Log.Clear();
    EXPECT_EQ(Account().GetCurrentCoin(), 0.0);
    Account().AddDiamondCost(5);
    EXPECT_EQ(Account().GetGrowLevel(), EGrowLevel::Ten);
    EXPECT_FALSE(Account().IsDoubleSpeed());
    // Four calls leave two errors, so at least two of them answer their default silently. The
    // assertion guards the indexing below.
    ASSERT_EQ(m_Log.Errors().size(), 2u);
    EXPECT_EQ(m_Log.Errors()[0],
              "\xEF\xBF\xBD\xCB\xBA\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xCE\xAA"
              "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(AccountTest, BoughtDiamondsSurviveAPrestigeAndAResetButTheTutorialOnlyAPrestige) {
    for (EBackupType type : {EBackupType::Prestige, EBackupType::Reset}) {
        Account().AddDiamondFromShopProduce(70);
        // In the first pass this takes the 10 free diamonds and 15 bought ones, so the bought cost
        // total is not zero when the rebirth comes.
        Account().AddDiamondCost(25);
        Account().AddCoinProduce(1e6);
        Account().UpdateGuide(true);
        // Read just before the rebirth rather than written as constants, since the bought totals
        // carry over from the Prestige pass into the Reset pass.
        const std::uint64_t boughtIn = Data().DiamondFromShopProduceTotal();
        const std::uint64_t boughtOut = Data().DiamondFromShopCostTotal();
        Rebirth(type, 1);
        EXPECT_DOUBLE_EQ(Account().GetCurrentCoin(), 100.0);
        EXPECT_EQ(Data().DiamondProduceTotal(), 10u);
        EXPECT_EQ(Data().DiamondCostTotal(), 0u);
        EXPECT_EQ(Data().DiamondFromShopProduceTotal(), boughtIn);
        EXPECT_EQ(Data().DiamondFromShopCostTotal(), boughtOut);
        EXPECT_EQ(Data().IsFinishGuide(), type == EBackupType::Prestige);
        // Saved at once, so a crash right after the restore keeps them.
        EXPECT_EQ(Saved()["DiamondFromShopProduceTotal"], boughtIn);
    }
}

TEST_F(AccountTest, OnlineSecondsCountFromZeroAfterEveryStart) {
    Account().UpdateOnlineTotalTime(40);
    EXPECT_EQ(Saved()["OnlineTotalTime"], 40);
    Restart();
    LoadAll();
    EXPECT_EQ(Account().GetOnlineTotalTime(), 0);
    // Coins still at 100 show that the saved account was loaded, so the zero above is a reset of
    // one field and not an empty record.
    EXPECT_DOUBLE_EQ(Account().GetCurrentCoin(), 100.0);
}

} // namespace
} // namespace brumbix::test
