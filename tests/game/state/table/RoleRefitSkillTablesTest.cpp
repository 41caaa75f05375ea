/*
 * Checks the role, refit, skill and skill effect tables on small hand-written rows. Each test
 * builds rows with a helper that exposes just the cells under test, loads them with LoadText and
 * queries the loader. Many rows share a key or stand out of id order on purpose, because the
 * lookups depend on file order: a single result is the first match, and a list keeps the order of
 * the rows.
 */
#include "TableText.h"
#include "game/state/table/RemouldTable.h"
#include "game/state/table/RoleTable.h"
#include "game/state/table/SkillEffectTable.h"
#include "game/state/table/SkillTable.h"

#include <gtest/gtest.h>

namespace brumbix {
namespace {

std::vector<std::string> Role(const std::string& id, const std::string& sort, const std::string& unlock,
                              const std::string& open) {
    // Counted from 0, the id is cell 1, the sort 3, the unlock text 7 and the open flag 8.
    return {"role", id, "", sort, "1", "img", "Model", unlock, open, "Atlas", "2", "paint"};
}

TEST(RoleTableTest, FindsTheFreeRoleAndRolesBySort) {
    Role_TableLoader roles;
    // Roles 4 and 6 are both open and free and share sort 3, so both lookups have to settle on the
    // earlier row. Role 5 is open but has a price.
    test::LoadText(
        roles, test::TableText({Role("7", "1", "0", "0"), Role("3", "2", "", "1"), Role("4", "3", "0", "1"),
                                Role("5", "4", "1*100;2*5", "1"), Role("6", "3", "0", "1")}));
    ASSERT_NE(roles.GetDefault(), nullptr);
    EXPECT_EQ(roles.GetDefault()->Id(), 4) << "open, and exactly \"0\": not 7 (closed), not 3 (empty)";
    EXPECT_EQ(roles.GetRoleId(3), 4) << "the first row of that sort";
    EXPECT_EQ(roles.GetRoleId(4), 5);
    EXPECT_EQ(roles.GetRoleId(9), 0);

    Role_TableLoader priced;
    // Both roles are open but neither is free, so there is no default and callers get null.
    test::LoadText(priced, test::TableText({Role("1", "1", "1*100", "1"), Role("2", "2", "2*5", "1")}));
    EXPECT_EQ(priced.GetDefault(), nullptr);
}

TEST(RemouldTableTest, ListsARolesRefitsInFileOrder) {
    Remould_TableLoader refits;
    const auto refit = [](const std::string& id, const std::string& role) {
        return std::vector<std::string>{"refit", id,     "",    role, "0", "",  "1", "2",
                                        "3",     "icon", "1.5", "3",  "0", "0", "3", ""};
    };
    // Role 1 has refit 12 before refit 11, so a list sorted by id would fail the check.
    test::LoadText(refits, test::TableText({refit("12", "1"), refit("30", "2"), refit("11", "1")}));
    std::vector<int> ids;
    for (const Tab_Remould* row : refits.GetRefitsByRoleId(1)) {
        ids.push_back(row->Id());
    }
    EXPECT_EQ(ids, (std::vector<int>{12, 11}));
    EXPECT_FLOAT_EQ(refits.Item(30)->Procedure(), 1.5f);
    EXPECT_EQ(refits.Item(30)->NeedCount(), 3);
}

TEST(SkillTableTest, SeparatesCommonAndRoleSkills) {
    Skill_TableLoader skills;
    const auto skill = [](const std::string& id, const std::string& type, const std::string& role) {
        return std::vector<std::string>{"skill", id, "", type, role, "1_1", "icon", "0", "5"};
    };
    // The three common skills have role 0 and types 1, 3 and 2; the role skills have type 4.
    // Asking for role 0 therefore gives the common skills again.
    test::LoadText(skills, test::TableText({skill("1", "1", "0"), skill("2", "4", "1"), skill("3", "3", "0"),
                                            skill("4", "2", "0"), skill("5", "4", "2")}));
    std::vector<int> common;
    for (const Tab_Skill* row : skills.GetCommonSkill()) {
        common.push_back(row->Id());
    }
    EXPECT_EQ(common, (std::vector<int>{1, 3, 4}));
    ASSERT_EQ(skills.GetSkillsByRoleId(2).size(), 1u);
    EXPECT_EQ(skills.GetSkillsByRoleId(2)[0]->Id(), 5);
    EXPECT_EQ(skills.GetSkillsByRoleId(0).size(), 3u);
}

TEST(SkillEffectTableTest, FindsLevelsAndMultipliesPartSkills) {
    SkillEffect_TableLoader effects;
    const auto effect = [](const std::string& id, const std::string& skill, const std::string& level,
                           const std::string& value) {
        // Cell 5 is the skill, 6 the level and 8 the effect in ten-thousandths: 500 means a factor
        // of 500 / 10000 + 1 = 1.05.
        return std::vector<std::string>{"effect", id, "", "1", "2", skill, level, "2", value, "100"};
    };
    // Effect 6 is a level 2 row that stands after the level 3 row of the same skill, so the
    // product cannot stop at the first higher level.
    test::LoadText(effects, test::TableText({effect("1", "9", "1", "500"), effect("2", "9", "2", "1000"),
                                             effect("3", "9", "3", "5000"), effect("4", "8", "1", "1000"),
                                             effect("5", "8", "2", "2000"), effect("6", "9", "2", "9999")}));
    struct Case {
        int skill;
        int level;
        double buffer;
    };
    // With no row to multiply, at level 0 or for the unknown skill 7, the result is the neutral
    // 1.0. Skill 8 at level 2 multiplies both of its rows.
    for (const Case& c : std::vector<Case>{{9, 0, 1.0}, {9, 1, 1.05}, {8, 2, 1.1 * 1.2}, {7, 3, 1.0}}) {
        EXPECT_DOUBLE_EQ(effects.GetPartSkillBuffer(c.skill, c.level), c.buffer)
            << c.skill << " at " << c.level;
    }
    // Every row up to the level counts, a second row of level 2 included.
    EXPECT_DOUBLE_EQ(effects.GetPartSkillBuffer(9, 2), 1.05 * 1.10 * (9999.0 / 10000 + 1));
    ASSERT_NE(effects.GetSkillEffect(9, 2), nullptr);
    EXPECT_EQ(effects.GetSkillEffect(9, 2)->Id(), 2) << "the first row of the level";
    EXPECT_EQ(effects.GetSkillEffect(9, 4), nullptr);
    EXPECT_EQ(effects.GetSkillEffect(9, 3)->Effect(), 5000);
}

} // namespace
} // namespace brumbix
