#include "game/flow/control/spin/SpinControl.h"

#include "RewardFixture.h"
#include "framework/core/setting/SettingManagerExtend.h"
#include "game/flow/control/item/ItemControl.h"
#include "game/state/table/TurntableTable.h"
#include "platform/advert/TopScenario.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace brumbix::test {
namespace {

constexpr std::uint32_t kDayMs = 86'400'000;

class SpinControlTest : public RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        Control<ItemControl>().Enter();
    }
    SpinControl& Wheel() { return Control<SpinControl>(); }
    void EnterWheel() {
        Wheel().Enter();
        Drain();
    }
    // Every draw returns r in [0, total).
    void Always(std::int64_t r) {
        Wheel().SetRoll([r](std::int64_t) { return r; });
    }
    void Ask(int way) {
        GameEntry::Event().Fire(this, EventID::Spin, way);
        Drain();
    }
    std::vector<std::int64_t> Won(EventLog& log) {
        std::vector<std::int64_t> ids;
        for (const auto& values : log.Values(UIEvent::PlaySpin)) {
            ids.push_back(values.empty() ? -1 : values.front());
        }
        return ids;
    }
    void UseUpSpins() {
        while (Spin().GetSpinCount() > 0) {
            Spin().SpendCount();
        }
    }
};

TEST_F(SpinControlTest, EachWayPaysItsPriceAndKeepsThePrizePendingUntilTheWheelAsks) {
    EnterWheel();
    EventLog log({static_cast<int>(UIEvent::PlaySpin), static_cast<int>(EventID::Task_Spin)});
    AdvertRequests adverts(EventID::PlayAdvertStart);
    Always(0);
    const std::int32_t spins = Spin().GetSpinCount();
    ASSERT_GT(spins, 0);
    Ask(SpinControl::kWayCount);
    EXPECT_EQ(Spin().GetSpinCount(), spins - 1);
    EXPECT_EQ(Spin().GetRewardId(), 1);
    EXPECT_EQ(Won(log), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(log.Count(EventID::Task_Spin), 1);

    // Diamonds: charged Define 11, refused with the shortage code below it.
    const std::uint64_t price = GameEntry::Table().Define().GetInt(SpinControl::kDefinePrice);
    SetDiamonds(price - 1);
    ErrorCodes errors;
    Ask(SpinControl::kWayDiamond);
    EXPECT_EQ(errors.codes, (std::vector<LogicError>{LogicError::DiamondNotEnough}));
    EXPECT_EQ(Account().GetCurrentDiamond(), price - 1);
    SetDiamonds(price);
    Always(14); // past slot 1's weight of 14: slot 2
    Ask(SpinControl::kWayDiamond);
    EXPECT_EQ(Account().GetCurrentDiamond(), 0u);
    EXPECT_EQ(Spin().GetRewardId(), 2);

    // The advert way spins only when this control's video is watched.
    Ask(SpinControl::kWayAdvert);
    ASSERT_EQ(adverts.seen.size(), 1u);
    EXPECT_EQ(adverts.seen[0].dataId, SpinControl::kAdvertDataId);
    EXPECT_EQ(adverts.seen[0].scenario, TopScenario::FreeTurntable);
    int other = 0;
    GameEntry::Event().FireNow(this, EventID::PlayAdvertFinish, ObjectRef(&other), -2);
    Drain();
    EXPECT_EQ(log.Count(UIEvent::PlaySpin), 2);
    GameEntry::Event().FireNow(this, EventID::PlayAdvertFinish, ObjectRef(&Wheel()), -2);
    Drain();
    EXPECT_EQ(log.Count(UIEvent::PlaySpin), 3);

    // No spins left, or an unknown way: nothing.
    UseUpSpins();
    Ask(SpinControl::kWayCount);
    Ask(7);
    EXPECT_EQ(log.Count(UIEvent::PlaySpin), 3);
}

TEST_F(SpinControlTest, WeightsDecideHowOftenEachCellIsDrawn) {
    const Turntable_TableLoader& wheel = GameEntry::Table().Turntable();
    EnterWheel();
    // Draws of r in [0, total): the first 14 are slot 1, the next 14 slot 2, the last one slot 16.
    struct Case {
        std::int64_t r;
        std::int32_t id;
    };
    for (const Case c : {Case{0, 1}, Case{13, 1}, Case{14, 2}, Case{27, 2}, Case{28, 3},
                         Case{wheel.TotalWeight() - 2, 15}, Case{wheel.TotalWeight() - 1, 16}}) {
        Always(c.r);
        Wheel().Spin();
        EXPECT_EQ(Spin().GetRewardId(), c.id) << c.r;
    }
    std::mt19937_64 seeded(27);
    Wheel().SetRoll([&](std::int64_t total) {
        return std::uniform_int_distribution<std::int64_t>(0, total - 1)(seeded);
    });
    std::array<int, 17> drawn{};
    constexpr int kSpins = 20000;
    for (int i = 0; i < kSpins; ++i) {
        Wheel().Spin();
        ++drawn.at(static_cast<std::size_t>(Spin().GetRewardId()));
    }
    Drain();
    const double total = static_cast<double>(wheel.TotalWeight());
    for (std::int32_t id = 1; id <= SpinControl::kCellCount; ++id) {
        const double expected = kSpins * wheel.Item(id)->Weight() / total;
        EXPECT_NEAR(drawn[id], expected, 5.0 * std::sqrt(expected) + 1.0) << id;
    }
}

TEST_F(SpinControlTest, ThePendingPrizeIsPaidOnceThroughTheItemsEvenAfterARestart) {
    EnterWheel();
    Always(0);
    Wheel().Spin(); // slot 1: 300 s of time travel
    Drain();
    Always(14);
    Wheel().Spin(); // slot 2: 5 diamonds, replacing the pending one
    Drain();
    const std::uint64_t diamonds = Account().GetCurrentDiamond();
    GameEntry::Event().Fire(this, EventID::GetSpinReward);
    Drain();
    EXPECT_EQ(Account().GetCurrentDiamond(), diamonds + 5);
    EXPECT_EQ(Spin().GetRewardId(), 0);
    GameEntry::Event().Fire(this, EventID::GetSpinReward);
    Drain();
    EXPECT_EQ(Account().GetCurrentDiamond(), diamonds + 5);

    // A prize left pending by a quit is paid at the next entry.
    Always(14);
    Wheel().Spin();
    Drain();
    Wheel().Exit();
    Restart();
    LoadAll();
    EXPECT_EQ(Spin().GetRewardId(), 2);
    EnterWheel();
    EXPECT_EQ(Account().GetCurrentDiamond(), diamonds + 10);
    EXPECT_EQ(Spin().GetRewardId(), 0);
}

TEST_F(SpinControlTest, APrizeIdOutsideTheWheelIsRefusedWithAnError) {
    EnterWheel();
    const std::uint64_t diamonds = Account().GetCurrentDiamond();
    for (std::int32_t id : {17, 99}) {
        Spin().SetReward(id);
        GameEntry::Event().Fire(this, EventID::GetSpinReward);
        Drain();
        EXPECT_EQ(Spin().GetRewardId(), 0) << id;
    }
    EXPECT_EQ(Account().GetCurrentDiamond(), diamonds);
    EXPECT_EQ(m_Log.Errors(),
              (std::vector<std::string>{"Spin reward 17 is not a prize of the wheel; dropped",
                                        "Spin reward 99 is not a prize of the wheel; dropped"}));
}

TEST_F(SpinControlTest, TheRatingRowAsksOnceFromTheThirdSpin) {
    EnterWheel();
    // Slot 5 holds the draws 48 to 53, after 14 + 14 + 10 + 10.
    Always(50);
    for (int spin = 1; spin <= 4; ++spin) {
        SCOPED_TRACE(spin);
        Spin().ModifyAddCount(1);
        Ask(SpinControl::kWayCount);
        ASSERT_EQ(Spin().GetRewardId(), SpinControl::kStarId);
        GameEntry::Event().Fire(this, EventID::GetSpinReward);
        Drain();
        EXPECT_EQ(Wheel().ShouldStar(), spin == 3);
        GameEntry::Event().Fire(this, UIEvent::CloseUIGetItemWindow);
        Drain();
        EXPECT_FALSE(Wheel().ShouldStar());
    }
    EXPECT_TRUE(SettingManagerExtend::GetBool(GameEntry::Setting(), EGameConfig::HasShowedStar, false));
}

// The wheel's record refreshes at local midnight, whenever the session began.
TEST_F(SpinControlTest, TheMidnightChainRefillsTheSpinsAtEachLocalMidnight) {
    const std::int32_t full = Spin().GetSpinCount();
    EventLog zero({static_cast<int>(EventID::RefreshOnZero)});
    SetLocalTime(2026, 3, 10, 23, 59, 30);
    EnterWheel();
    EXPECT_EQ(Wheel().MidnightDelay(), 30'000u);
    UseUpSpins();

    // Before: nothing yet.
    AdvanceSeconds(29);
    RunFor(29'000);
    Drain();
    EXPECT_EQ(zero.Count(EventID::RefreshOnZero), 0);
    EXPECT_EQ(Spin().GetSpinCount(), 0);
    // At midnight: the spins are full again and the next wait is the whole next day.
    AdvanceSeconds(1);
    RunFor(1'100);
    Drain();
    EXPECT_EQ(zero.Count(EventID::RefreshOnZero), 1);
    EXPECT_EQ(Spin().GetSpinCount(), full);
    EXPECT_EQ(Wheel().MidnightDelay(), kDayMs);

    // A timer that comes early, before the wall clock's midnight, waits for the rest.
    UseUpSpins();
    Wheel().Exit();
    SetLocalTime(2026, 3, 11, 23, 59, 59);
    EnterWheel();
    EXPECT_EQ(Wheel().MidnightDelay(), 1'000u);
    RunFor(1'100);
    Drain();
    EXPECT_EQ(zero.Count(EventID::RefreshOnZero), 1);
    EXPECT_GT(Wheel().MidnightDelay(), 0u);

    // After: a session entered past the refresh time (here a day later, the model loaded before it)
    // refreshes at once and then waits for the following midnight.
    SetLocalTime(2026, 3, 12, 0, 0, 0);
    Wheel().Exit();
    EnterWheel();
    Drain();
    EXPECT_EQ(zero.Count(EventID::RefreshOnZero), 2);
    EXPECT_EQ(Spin().GetSpinCount(), full);
    EXPECT_EQ(Wheel().MidnightDelay(), kDayMs);

    Wheel().Exit();
    EXPECT_EQ(Wheel().MidnightTimerId(), std::numeric_limits<int>::min());
}

} // namespace
} // namespace brumbix::test
