/*
 * Exercises the coin tick and the two rates behind it, coins per second and coins per tap. Some
 * tests call the control's methods directly with a speed set by hand; the others call Enter, so
 * that its timer and event handlers work, and call Exit before they end. Results are read from the
 * account and the game data. Events fired or caused along the way are queued, so a test calls
 * Drain before it looks at their effect.
 */
#include "game/flow/control/coin/CoinProduceControl.h"

#include "ControlFixture.h"
#include "game/state/game/CoinProduction.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class CoinProduceControlTest : public ControlFixture {};

struct TickCase {
    std::int32_t doubleSeconds;
    std::int32_t threeSeconds;
    std::uint64_t factor;
};

TEST_F(CoinProduceControlTest, TickPaysTheBoostFactorAndTakesASecondOffEachRunningBoost) {
    // The boosts add up instead of multiplying: none pays 1, double 2, triple 3, and both together
    // 2 + 3 = 5, not 6. At a speed of 7 the rows therefore pay 7, 14, 21, 35 and 14 coins.
    const TickCase cases[] = {{0, 0, 1}, {5, 0, 2}, {0, 5, 3}, {5, 5, 5}, {1, 0, 2}};
    CoinProduceControl& control = Control<CoinProduceControl>();
    for (const TickCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "double " << c.doubleSeconds << " triple " << c.threeSeconds);
        // The account can only be given time to add, so the difference sets the exact value. After
        // the row with 5 seconds one tick leaves 4, and the next row, which wants 0, adds 0 - 4 =
        // -4.
        Account().AddDoubleSpeedTime(c.doubleSeconds - Account().GetDoubleSpeedTime());
        // Triple time left by an earlier row would be added to this row's time and change its
        // factor, so it is used up first.
        while (Account().IsThreeSpeed()) {
            Account().SubThreeSpeed();
        }
        Account().AddThreeSpeedTime(c.threeSeconds);
        Game().RefreshCoinProduceSpeed(7);
        const double before = Account().GetCurrentCoin();
        const std::int64_t online = Account().GetOnlineTotalTime();
        control.RefreshCoinProduce();
        // Exact comparison of doubles works here because the balances are small whole numbers,
        // which a double holds without rounding.
        EXPECT_EQ(Account().GetCurrentCoin() - before, 7.0 * static_cast<double>(c.factor));
        // Without a running boost the stored time has to stay at 0 and not drop to -1.
        EXPECT_EQ(Account().GetDoubleSpeedTime(), c.doubleSeconds > 0 ? c.doubleSeconds - 1 : 0);
        EXPECT_EQ(Account().GetOnlineTotalTime(), online + 1);
    }
    // The last second of double speed was spent: the next tick pays once.
    const double before = Account().GetCurrentCoin();
    control.RefreshCoinProduce();
    EXPECT_EQ(Account().GetCurrentCoin() - before, 7.0);
}

TEST_F(CoinProduceControlTest, ZeroSpeedStillCountsOnlineTime) {
    Game().RefreshCoinProduceSpeed(0);
    const double before = Account().GetCurrentCoin();
    const std::int64_t online = Account().GetOnlineTotalTime();
    Control<CoinProduceControl>().RefreshCoinProduce();
    EXPECT_EQ(Account().GetCurrentCoin(), before);
    // Online time has to advance even when there is nothing to pay, so the tick may not return
    // early on a speed of zero.
    EXPECT_EQ(Account().GetOnlineTotalTime(), online + 1);
}

TEST_F(CoinProduceControlTest, EnteringComputesTheRatesAndPaysEverySecondUntilExit) {
    CoinProduceControl& control = Control<CoinProduceControl>();
    LevelPart(1101, 10);
    control.Enter();
    // Nothing but the frame and the base rate of Define 2 produce at first.
    const std::uint64_t expected = static_cast<std::uint64_t>(Part(1101).GetProduce() + 2.0);
    // The cast drops any fraction of the sum, so the speed is compared in whole coins per second.
    EXPECT_EQ(Game().CoinProduceSpeed(), expected);
    EXPECT_NE(control.TimerId, CoinProduceControl::kNoTimer);

    const double before = Account().GetCurrentCoin();
    // RunFor takes milliseconds. The first payment is due only after a full second, and each
    // further second adds exactly one more.
    RunFor(1000);
    EXPECT_EQ(Account().GetCurrentCoin(), before + static_cast<double>(expected));
    RunFor(1000);
    EXPECT_EQ(Account().GetCurrentCoin(), before + 2.0 * static_cast<double>(expected));

    control.Exit();
    EXPECT_EQ(control.TimerId, CoinProduceControl::kNoTimer);
    const double stopped = Account().GetCurrentCoin();
    // A timer that survived Exit would pay three times in this span.
    RunFor(3000);
    EXPECT_EQ(Account().GetCurrentCoin(), stopped);
}

TEST_F(CoinProduceControlTest, PartChangesRecomputeTheSpeedOnlyOnTheirEvent) {
    CoinProduceControl& control = Control<CoinProduceControl>();
    control.Enter();
    const std::uint64_t start = Game().CoinProduceSpeed();
    Part(1101).AddLevel(20);
    // The speed is a stored value. AddLevel only queues the event, so the old speed stands until
    // the queue is drained.
    EXPECT_EQ(Game().CoinProduceSpeed(), start);
    Drain(); // the level change fires UpdateCoinProduceSpeed
    EXPECT_EQ(Game().CoinProduceSpeed(), CoinProduction::CoinsPerSecond());
    EXPECT_GT(Game().CoinProduceSpeed(), start);
    control.Exit();
}

TEST_F(CoinProduceControlTest, ClickRecomputationNeedsAnIntPayloadAndEchoesIt) {
    CoinProduceControl& control = Control<CoinProduceControl>();
    control.Enter();
    EventLog log({static_cast<int>(UIEvent::RefreshCoinClickProduce)});
    // A payload of the wrong type must stop the handler before it announces a new rate: one error
    // is logged and no refresh reaches the windows.
    GameEntry::Event().Fire(this, EventID::UpdateClickCoinProduce, std::string("bad"));
    Drain();
    EXPECT_EQ(log.Count(UIEvent::RefreshCoinClickProduce), 0);
    ASSERT_EQ(m_Log.Errors().size(), 1u);
    EXPECT_NE(m_Log.Errors()[0].find("事件参数类型错误"), std::string::npos);

    // The number in the payload comes back unchanged in the refresh event, negative values
    // included.
    GameEntry::Event().Fire(this, EventID::UpdateClickCoinProduce, -1);
    Drain();
    EXPECT_EQ(log.Values(UIEvent::RefreshCoinClickProduce), (std::vector<std::vector<std::int64_t>>{{-1}}));
    control.Exit();
}

// The shipped tap skill's effect rows are plain amounts: a tap pays the value at every level.
TEST_F(CoinProduceControlTest, ATapPaysTheTapSkillsValueAtEveryLevel) {
    CoinProduceControl& control = Control<CoinProduceControl>();
    control.Enter();
    SkillData* tap = Skills().GetSkillData(ESkillType::ClickCoinProduce);
    ASSERT_NE(tap, nullptr);
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        // Checked first, because a value of 0 on both sides would satisfy the comparison below
        // without proving anything.
        EXPECT_GT(tap->GetProduce(), 0);
        EXPECT_EQ(Game().ClickCoinProduce(), static_cast<std::uint64_t>(tap->GetProduce()));
        tap->AddLevel(1);
        Drain(); // the level change fires UpdateClickCoinProduce
    }
    control.Exit();
}

TEST_F(CoinProduceControlTest, NoTapSkillMeansNoCoinsPerTap) {
    // Removes by id until the lookup finds no tap skill, so the test doesn't depend on how many
    // the new game holds.
    while (const SkillData* tap = Skills().GetSkillData(ESkillType::ClickCoinProduce)) {
        Skills().Remove(tap->Id());
    }
    // Starts from a value other than 0, so that the 0 below can only come from the calculation.
    Game().RefreshClickCoinProduce(99);
    Control<CoinProduceControl>().CalculateClickCoinProduce();
    EXPECT_EQ(Game().ClickCoinProduce(), 0u);
}

} // namespace
} // namespace brumbix::test
