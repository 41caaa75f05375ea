/*
 * Buys part levels through the UpdatePartLevel event and checks the amount, the price, the
 * refusals, the events passed on and the sound. Most tests go through Buy and read the part, the
 * account and the logged events. LevelsToBuy and ProgressSound are static and are also called
 * directly, the latter with the part already at its new level.
 */
#include "game/flow/control/part/PartAttrControl.h"

#include "ControlFixture.h"
#include "ErrorCodes.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class PartAttrControlTest : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        Control<PartAttrControl>().Enter();
    }
    void TearDown() override {
        Control<PartAttrControl>().Exit();
        ControlFixture::TearDown();
    }
    void Buy(std::int32_t partId, std::int32_t step) {
        GameEntry::Event().Fire(this, EventID::UpdatePartLevel, partId, step);
        Drain();
    }
};

struct BuyCase {
    const char* name;
    // Zero also counts from the top, so the full part's case starts at the maximum.
    std::int32_t startLevel; // from the top when negative
    std::int32_t step;
    double spare; // coins beyond the price; negative for short
    std::int32_t bought;
    std::vector<LogicError> codes;
};

TEST_F(PartAttrControlTest, BuysAtMostTheLevelsLeftAtTheCurrentLevelsPrice) {
    // The frame has 150 levels, so five below the top is 145 and a step of 10 buys min(10, 150 -
    // 145) = 5. A refused purchase buys nothing at all, not as many levels as the coins would
    // cover.
    const BuyCase cases[] = {
        {"a whole step", 10, 10, 0, 10, {}},
        {"five below the top with step 10", -5, 10, 0, 5, {}},
        {"exact balance", 20, 100, 0, 100, {}},
        {"one coin short", 20, 10, -1, 0, {LogicError::CoinNotEnough}},
        {"already full", -0, 10, 1000, 0, {LogicError::PartFullLevel}},
    };
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(c.name);
        PartsData& frame = Part(1101);
        const std::int32_t maxLevel = frame.GetMaxLevel();
        const std::int32_t start = c.startLevel > 0 ? c.startLevel : maxLevel + c.startLevel;
        // The part keeps its level from the case before, so the difference may be negative: from
        // 150 to 20 it is -130.
        frame.AddLevel(start - frame.CurrentLevel());
        Drain();
        ASSERT_EQ(frame.CurrentLevel(), start);
        const std::int32_t levels = std::min(c.step, maxLevel - start);
        // All levels of one purchase cost what the current level costs, so the price does not
        // climb within a step.
        const double price = static_cast<double>(frame.GetUpgradeCost()) * levels;
        SetCoins(price + c.spare);
        ErrorCodes errors;
        Buy(1101, c.step);
        EXPECT_EQ(frame.CurrentLevel(), start + c.bought);
        EXPECT_EQ(errors.codes, c.codes);
        // A purchase leaves exactly the spare coins; a refusal leaves the whole balance.
        EXPECT_EQ(Account().GetCurrentCoin(), c.bought > 0 ? c.spare : price + c.spare);
    }
}

TEST_F(PartAttrControlTest, LockedAndUnknownPartsChangeNothing) {
    ASSERT_TRUE(Part(1102).IsLock());
    // More than enough coins, so the balance cannot be what stops these purchases.
    SetCoins(1e12);
    ErrorCodes errors;
    Buy(1102, 10);
    Buy(999999, 10);
    // Only the locked part gives a code for the player. The unknown id is reported in the log
    // alone.
    EXPECT_EQ(errors.codes, std::vector<LogicError>{LogicError::PartLock});
    EXPECT_EQ(Part(1102).CurrentLevel(), 0);
    EXPECT_EQ(Account().GetCurrentCoin(), 1e12);
    ASSERT_EQ(m_Log.Errors().size(), 1u);
    EXPECT_NE(m_Log.Errors()[0].find("无效的部件Id 999999"), std::string::npos);
}

TEST_F(PartAttrControlTest, ShortCoinsFireTheShortageBeforeTheCode) {
    SetCoins(0);
    std::vector<int> order;
    EventLog log({static_cast<int>(UIEvent::CoinNotEnoughEvent), static_cast<int>(UIEvent::LogicError)});
    Buy(1101, 10);
    // Both events come from one purchase, and the log keeps them in the order they arrived.
    ASSERT_EQ(log.seen.size(), 2u);
    EXPECT_EQ(log.seen[0].id, static_cast<int>(UIEvent::CoinNotEnoughEvent));
    EXPECT_EQ(log.seen[1].id, static_cast<int>(UIEvent::LogicError));
}

TEST_F(PartAttrControlTest, APurchasePassesItsLevelsToTheRoleAndThePartsProductionOn) {
    SetCoins(1e12);
    EventLog log(
        {static_cast<int>(EventID::UpdateRoleLevel), static_cast<int>(EventID::UpdateCoinProduceSpeed)});
    Buy(1101, 10);
    // The values are the role and the levels bought, not the part's new level.
    EXPECT_EQ(log.Values(EventID::UpdateRoleLevel), (std::vector<std::vector<std::int64_t>>{{1, 10}}));
    EXPECT_GE(log.Count(EventID::UpdateCoinProduceSpeed), 1);
}

TEST_F(PartAttrControlTest, HalfWaySoundOnlyWhenThePurchaseCrossesTheMark) {
    struct Case {
        std::int32_t after; // level after buying 10, of the frame's 150
        bool crossesHalf;
    };
    // Half of 150 is 75. The mark is crossed when the new level is at least 75 and the level 10
    // below it is not: 84 came from 74 and counts, 85 came from 75 and does not.
    const Case cases[] = {{40, false}, {75, true}, {80, true}, {84, true}, {74, false}, {85, false}};
    PartsData& frame = Part(1101);
    ASSERT_EQ(frame.GetMaxLevel(), 150);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        frame.AddLevel(c.after - frame.CurrentLevel());
        EXPECT_EQ(PartAttrControl::ProgressSound(Parts(), frame, 10),
                  c.crossesHalf ? PartSound::Part50Percent : PartSound::None);
    }
}

TEST_F(PartAttrControlTest, FullPartSoundsNameWhatIsLeftOfTheRole) {
    SetCoins(1e30);
    PartsData& frame = Part(1101);
    frame.AddLevel(frame.GetMaxLevel() - 10 - frame.CurrentLevel());
    Drain();
    // Drops the sounds made while the part was being set up, so only the purchase is heard.
    m_Services.sounds.clear();
    Buy(1101, 10);
    // Other assembly parts are still to build.
    EXPECT_EQ(m_Services.sounds, std::vector<int>{static_cast<int>(PartSound::Part100Percent)});

    // Every part of the role but one finished: the last one completes the role.
    const std::int32_t last = 1110;
    for (PartsData* part : Parts().GetPartsByRoleId(1, frame.QualityLevel())) {
        if (part->Id() != last) {
            part->AddLevel(part->GetMaxLevel());
        }
    }
    PartsData& lastPart = Part(last);
    // One level short of full, the part that would complete the role still makes no sound. The
    // last level then gives the role's sound in place of the part's own.
    lastPart.AddLevel(lastPart.GetMaxLevel() - 1 - lastPart.CurrentLevel());
    Drain();
    EXPECT_EQ(PartAttrControl::ProgressSound(Parts(), lastPart, 1), PartSound::None);
    lastPart.AddLevel(1);
    EXPECT_EQ(PartAttrControl::ProgressSound(Parts(), lastPart, 1), PartSound::RoleComplete);
}

TEST(PartAttrRule, LevelsToBuy) {
    struct Case {
        std::int32_t level, maxLevel, step, expected;
    };
    // The result is the smaller of the step and the levels left. In the last row level + step
    // would overflow 32 bits, while maxLevel - level is 2147483647 - 2147483600 = 47.
    const Case cases[] = {{95, 100, 10, 5},
                          {90, 100, 10, 10},
                          {100, 100, 10, 0},
                          {0, 1, 100, 1},
                          {0, 150, 100, 100},
                          {60, 150, 100, 90},
                          {2147483600, 2147483647, 100, 47}};
    for (const Case& c : cases) {
        EXPECT_EQ(PartAttrControl::LevelsToBuy(c.level, c.maxLevel, c.step), c.expected)
            << c.level << "/" << c.maxLevel << " step " << c.step;
    }
}

} // namespace
} // namespace brumbix::test
