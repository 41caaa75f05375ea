/*
 * Checks skills by their level: the effect and price shown, the events of a level-up, the
 * multiplier a part receives and which skills are listed. SetLevel writes a level into the saved
 * record and so prepares a state, while AddLevel goes through the game's own path with its cap,
 * events and sound. Events are read from the log only after Drain.
 */
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/fixture/StateFixture.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class SkillTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        LoadAll();
        NewGame(1);
        Drain();
    }
    SkillData& Skill(std::int32_t id) { return *Skills().Get(id); }
    // Can set a level that AddLevel would not reach, such as one past the last row or one on a
    // locked skill.
    void SetLevel(std::int32_t id, std::int32_t level) {
        SetSavedLevel(EModuleType::Skill, Skill(id), level);
    }
};

TEST_F(SkillTest, RoleSkillsShowTheNextLevelAndCommonSkillsTheCurrentOne) {
    struct Case {
        std::int32_t skill, level;
        std::int64_t effect;
        float price;
    };
    // Level 0 finds a row in both kinds: skill 1001 shows its next row, 1, and skill 100003 has a
    // row 0 of its own.
    const Case cases[] = {
        // Part skill 1001 (levels 1-3): the next row, and the current one at the maximum.
        {1001, 0, 1000, 100},
        {1001, 2, 5000, 300},
        {1001, 3, 5000, 300},
        // Tap skill 100003 (levels 0-3): the current row.
        {100003, 0, 1, 5},
        {100003, 2, 4, 20},
        {100003, 3, 8, 40},
        // Skill 1003 has only a level-1 row: at level 2 nothing is found, so both are 0.
        {1003, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SetLevel(c.skill, c.level);
        EXPECT_EQ(Skill(c.skill).GetProduce(), c.effect) << c.skill << " at " << c.level;
        EXPECT_FLOAT_EQ(Skill(c.skill).GetUpgradeCost(), c.price) << c.skill << " at " << c.level;
    }
}

TEST_F(SkillTest, LevellingAnnouncesByTypeAndTheFullLevelPlaysItsSound) {
    EventLog log({static_cast<int>(EventID::RefreshPartSkillLevel),
                  static_cast<int>(EventID::UpdateClickCoinProduce),
                  static_cast<int>(UIEvent::RefreshSkillLevel), static_cast<int>(EventID::SkillFullLevel)});
    // A part skill is announced with the part it strengthens, here 1101, and a tap skill through
    // the click event.
    Skill(1001).AddLevel(2);
    Skill(100003).AddLevel(1);
    Drain();
    EXPECT_EQ(log.Values(EventID::RefreshPartSkillLevel),
              (std::vector<std::vector<std::int64_t>>{{1, 1101}}));
    EXPECT_EQ(log.Values(EventID::UpdateClickCoinProduce),
              (std::vector<std::vector<std::int64_t>>{{100003}}));
    EXPECT_EQ(log.Count(EventID::SkillFullLevel), 0);
    EXPECT_TRUE(m_Services.sounds.empty());

    // Two levels plus five stop at the maximum of 3, but the events carry the five that were asked
    // for, not the one that was gained.
    Skill(1001).AddLevel(5);
    Drain();
    EXPECT_EQ(Skill(1001).CurrentLevel(), 3);
    EXPECT_TRUE(Skill(1001).IsFullLevel());
    EXPECT_EQ(log.Values(EventID::SkillFullLevel), (std::vector<std::vector<std::int64_t>>{{1001, 5}}));
    EXPECT_EQ(log.Values(UIEvent::RefreshSkillLevel),
              (std::vector<std::vector<std::int64_t>>{{1001, 2}, {100003, 1}, {1001, 5}}));
    EXPECT_EQ(m_Services.sounds, std::vector<int>{110});
}

TEST_F(SkillTest, APartsMultiplierIsTheProductOfItsSkillsLevelRows) {
    struct Case {
        std::int32_t level1001, level1003;
        double buffer;
    };
    // Each row up to the current level multiplies in. Skill 1001 at level 2 gives 1.1 * 1.2 =
    // 1.32; its third row and the one row of skill 1003 raise that to 1.32 * 1.5 * 2 = 3.96.
    for (const Case& c : {Case{0, 0, 1.0}, Case{2, 0, 1.1 * 1.2}, Case{3, 1, 1.1 * 1.2 * 1.5 * 2.0}}) {
        SetLevel(1001, c.level1001);
        SetLevel(1003, c.level1003);
        EXPECT_NEAR(Skills().GetPartSkillBuffer(1, 1101), c.buffer, 1e-12);
    }
    // With no level to count, the multiplier is a neutral 1, which leaves the part's produce
    // unchanged.
    EXPECT_DOUBLE_EQ(Skills().GetPartSkillBuffer(1, 1104), 1.0);
    // A locked skill strengthens its part too.
    SetLevel(1002, 1);
    EXPECT_TRUE(Skill(1002).IsLock());
    EXPECT_NEAR(Skills().GetPartSkillBuffer(1, 1102), 1.05, 1e-12);
}

TEST_F(SkillTest, OfflineSkillsAreNotListedAndRoleSkillsNeedToBeOpenAndBelowTheirMaximum) {
    EXPECT_FALSE(Skill(100001).CanShow());
    EXPECT_FALSE(Skill(100002).CanShow());
    EXPECT_TRUE(Skill(100003).CanShow());
    EXPECT_EQ(Skills().GetSkillData(ESkillType::ClickCoinProduce), &Skill(100003));
    EXPECT_EQ(Skill(1002).PartId(), 1102);
    std::vector<std::int32_t> ids;
    for (const SkillData* skill : Skills().GetSkillsByRoleId(1)) {
        ids.push_back(skill->Id());
    }
    // The two offline skills appear here although CanShow rejects them, so the role's list does
    // not apply that check. 1002 is absent because it is locked.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1001, 1003, 100001, 100002, 100003}));
    // Level 2 is past the only row of skill 1003, so it counts as full and leaves the list.
    SetLevel(1003, 2);
    ids.clear();
    for (const SkillData* skill : Skills().GetSkillsByRoleId(1)) {
        ids.push_back(skill->Id());
    }
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1001, 100001, 100002, 100003}));
}

} // namespace
} // namespace brumbix::test
