/*
 * Checks how skills are priced, bought and levelled, using the game's own tables. A tap is a
 * queued click event, while an advert's levels come as an UpgradeSkill event that carries the
 * skill, the number of levels and the cost. Both take effect when the queue is drained, after
 * which the tests compare the level, the coins, the error codes and the log.
 */
#include "game/flow/control/skill/SkillAttrControl.h"

#include "ControlFixture.h"
#include "ErrorCodes.h"
#include "game/flow/control/click/MainUIClickControl.h"
#include "game/flow/control/coin/CoinProduceControl.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

constexpr std::int32_t kTapSkill = 100003;
constexpr std::int32_t kFrameTuneUp = 100004;

class SkillAttrControlTest : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        Control<CoinProduceControl>().Enter();
        Control<MainUIClickControl>().Enter();
        Control<SkillAttrControl>().Enter();
    }
    void TearDown() override {
        // The controls leave in the reverse of the order they entered, and before the base fixture
        // is torn down.
        Control<SkillAttrControl>().Exit();
        Control<MainUIClickControl>().Exit();
        Control<CoinProduceControl>().Exit();
        ControlFixture::TearDown();
    }
    SkillData& Skill(std::int32_t id) {
        SkillData* skill = Skills().Get(id);
        EXPECT_NE(skill, nullptr) << id;
        return *skill;
    }
    void ToLevel(SkillData& skill, std::int32_t level) {
        // Adds the difference, which may be negative: the table tests below reuse one skill, and
        // going from level 1 back to 0 adds -1.
        skill.AddLevel(level - skill.CurrentLevel());
        Drain();
        ASSERT_EQ(skill.CurrentLevel(), level);
    }
    void Tap(std::int32_t skillId, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // All clicks are queued before the single drain, so with times = 2 the second is
            // handled right after the first, without a drain between them.
            GameEntry::Event().Fire(this, UIEvent::ClickSkillButton, skillId);
        }
        Drain();
    }
};

// A common skill is priced and valued by the row of its level, a role skill by the row of its next level.
TEST_F(SkillAttrControlTest, PricesAndEffectsAtTheLevelEdgesOfTheShippedTables) {
    struct Case {
        std::int32_t skill, level;
        float cost;
        std::int64_t produce;
        bool full;
    };
    const Case cases[] = {
        {kTapSkill, 0, 60.0f, 5, false},
        {kTapSkill, 1, 122.0f, 7, false},
        {kTapSkill, 29, 65919396243.0f, 1654204, false},
        {kTapSkill, 30, 135134762299.0f, 2564017, true},
        {kFrameTuneUp, 0, 50.0f, 2000, false},
        {kFrameTuneUp, 4, 1875000.0f, 10000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skill << " at " << c.level);
        SkillData& skill = Skill(c.skill);
        ToLevel(skill, c.level);
        // Prices are floats, and a float cannot hold every digit of a value such as 65919396243,
        // so the comparison allows for rounding.
        EXPECT_FLOAT_EQ(skill.GetUpgradeCost(), c.cost);
        EXPECT_EQ(skill.GetProduce(), c.produce);
        EXPECT_EQ(skill.IsFullLevel(), c.full);
    }
}

TEST_F(SkillAttrControlTest, BuyingTheTapSkillChargesItsPriceAndRaisesTheTap) {
    // 5 and 7 are the produce of levels 0 and 1 in the table above, and 60 is exactly the price at
    // level 0, which leaves no coins.
    ASSERT_EQ(Game().ClickCoinProduce(), 5u);
    SetCoins(60);
    Tap(kTapSkill);
    EXPECT_EQ(Skill(kTapSkill).CurrentLevel(), 1);
    EXPECT_EQ(Account().GetCurrentCoin(), 0.0);
    EXPECT_EQ(Game().ClickCoinProduce(), 7u);
}

TEST_F(SkillAttrControlTest, TwoTapsInOneFrameNeverOverspendNorChargeAFullSkill) {
    struct Case {
        const char* name;
        std::int32_t startLevel;
        double coins;
        std::int32_t endLevel;
        double coinsLeft;
        std::vector<LogicError> codes;
    };
    // With 60 coins the first tap leaves 0 and the second, priced 122, is refused. With 182 both
    // are paid. From level 29 the first tap leaves 134080603757, less than the 135134762299 listed
    // at level 30, yet the expected code is SkillFullLevel: the full level is tested before the
    // coins.
    const Case cases[] = {
        {"coins for one level", 0, 60, 1, 0, {LogicError::CoinNotEnough}},
        {"coins for both levels", 0, 60 + 122, 2, 0, {}},
        {"one level left", 29, 2e11, 30, 2e11 - 65919396243.0, {LogicError::SkillFullLevel}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillData& skill = Skill(kTapSkill);
        ToLevel(skill, c.startLevel);
        SetCoins(c.coins);
        ErrorCodes errors;
        Tap(kTapSkill, 2);
        EXPECT_EQ(skill.CurrentLevel(), c.endLevel);
        EXPECT_FLOAT_EQ(static_cast<float>(Account().GetCurrentCoin()), static_cast<float>(c.coinsLeft));
        EXPECT_GE(Account().GetCurrentCoin(), 0.0);
        EXPECT_EQ(errors.codes, c.codes);
    }
}

TEST_F(SkillAttrControlTest, LevelsPaidByAnAdvertCostNothingAndStopAtTheMaximum) {
    SkillData& skill = Skill(kFrameTuneUp);
    SetCoins(1000);
    // A cost of zero and a negative one both add their level for free. The negative one must not
    // pay coins out, which the final balance of 1000 shows.
    for (const float cost : {0.0f, -5.0f}) {
        GameEntry::Event().Fire(this, EventID::UpgradeSkill, kFrameTuneUp, 1, cost);
        Drain();
    }
    EXPECT_EQ(skill.CurrentLevel(), 2);
    // Asks for more levels than remain, so the level has to stop at the maximum.
    GameEntry::Event().Fire(this, EventID::UpgradeSkill, kFrameTuneUp, 50, 0.0f);
    Drain();
    EXPECT_EQ(skill.CurrentLevel(), skill.GetMaxLevel());
    EXPECT_EQ(Account().GetCurrentCoin(), 1000.0);
}

TEST_F(SkillAttrControlTest, BadRequestsAreLoggedAndChangeNothing) {
    SetCoins(1000);
    GameEntry::Event().Fire(this, EventID::UpgradeSkill, 42, 1, 10.0f);
    // The cost is left out, so the event's arguments do not match what the control reads.
    GameEntry::Event().Fire(this, EventID::UpgradeSkill, kTapSkill, 1);
    Drain();
    EXPECT_EQ(Skill(kTapSkill).CurrentLevel(), 0);
    EXPECT_EQ(Account().GetCurrentCoin(), 1000.0);
    // One error for each bad event, in the order they were fired.
    ASSERT_EQ(m_Log.Errors().size(), 2u);
    EXPECT_NE(m_Log.Errors()[0].find("技能Id:42 无效"), std::string::npos);
    EXPECT_NE(m_Log.Errors()[1].find("事件参数类型错误"), std::string::npos);
}

} // namespace
} // namespace brumbix::test
