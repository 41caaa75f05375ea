/*
 * Checks skills against their effect rows in both directions. The first loop separates common
 * skills (Type 1 to 3) from part skills (Type 4), applies the rules of each kind and looks for an
 * effect row at each level. The second makes sure that effect rows point at existing skills. The
 * counts gathered in the first loop then show whether the common types occur exactly once and
 * whether the roles have a suitable number of part skills.
 */
#include "ContentCheck.h"
#include "ContentCheckHelpers.h"
#include "game/state/table/CultureTable.h"
#include "game/state/table/RoleTable.h"
#include "game/state/table/SkillEffectTable.h"
#include "game/state/table/SkillTable.h"

#include <cstdint>
#include <map>
#include <string>

namespace brumbix::test::content {

void Checker::CheckSkills() {
    const std::string area = "Skills";
    std::map<std::int32_t, int> commonTypes;
    std::map<std::int32_t, int> perRole;
    for (const Tab_Skill* skill : m_Skill.GetAll()) {
        const std::int32_t id = skill->Id();
        const int type = skill->Type();
        // A skill of unknown Type is skipped entirely. It joins neither tally, and its effect
        // levels are not looked up.
        if (type < 1 || type > 4) {
            Problem(area, At("Skill", id, 3) + ": Type is 1 to 4");
            continue;
        }
        if (type <= 3) {
            ++commonTypes[type];
            if (skill->Role() != 0) {
                Problem(area, At("Skill", id, 4) + ": offline and tap skills belong to every role (0)");
            }
            // An empty text and "0" both stand for no condition.
            if (!skill->PartUnlock().empty() && skill->PartUnlock() != "0") {
                Problem(area, At("Skill", id, 7) + ": a common skill can not wait for parts of role 0");
            }
        } else {
            ++perRole[skill->Role()];
            // The part is looked up only for an open role, so a skill of a closed role gets one
            // message here, not two.
            if (!IsOpenRole(skill->Role())) {
                Problem(area,
                        At("Skill", id, 4) + ": role " + std::to_string(skill->Role()) + " is not open");
            } else if (m_Culture.GetPartIdByRSP(skill->Role(), skill->SystemPart()) == 0) {
                Problem(area,
                        At("Skill", id, 5) + ": \"" + skill->SystemPart() + "\" names no part of the role");
            }
            if (skill->MaxLevel() > 5) {
                Problem(area, At("Skill", id, 8) + ": a part skill shows 5 level pips at most");
            }
            CheckConditions(area, "Skill", id, 7, skill->Role(), skill->PartUnlock());
        }
        if (skill->MaxLevel() < 1) {
            Problem(area, At("Skill", id, 8) + ": MaxLevel is at least 1");
        }
        // Common skills read their current level's row (level 0 included), role skills the next one.
        for (std::int32_t level = type <= 3 ? 0 : 1; level <= skill->MaxLevel(); ++level) {
            // With MaxLevel 3, a common skill needs rows for levels 0, 1, 2 and 3, a part skill
            // only for 1, 2 and 3. A missing level is reported and the loop moves on, so several
            // gaps show up in one run.
            const Tab_SkillEffect* effect = m_Effects.GetSkillEffect(id, level);
            if (effect == nullptr) {
                Problem(area, "SkillEffect.txt: skill " + std::to_string(id) + " has no row for level " +
                                  std::to_string(level));
                continue;
            }
            NeedText(area, "SkillEffect", effect->Id(), 3, effect->Name());
            NeedText(area, "SkillEffect", effect->Id(), 4, effect->Name2());
            if (effect->Effect() < 0 || effect->Consume() < 0) {
                Problem(area, At("SkillEffect", effect->Id(), 8) + ": effect and price are not negative");
            }
        }
    }
    // The effect row's Type holds the id of its skill, not a kind from 1 to 4. This catches rows
    // left behind when a skill is removed or renumbered.
    for (const Tab_SkillEffect* effect : m_Effects.GetAll()) {
        if (!m_Skill.Contains(effect->Type())) {
            Problem(area, At("SkillEffect", effect->Id(), 5) + ": skill " + std::to_string(effect->Type()) +
                              " does not exist");
        }
    }
    for (int type = 1; type <= 3; ++type) {
        // A type that never occurred reads as 0 from the map, so missing and duplicate skills are
        // caught by the same test.
        if (commonTypes[type] != 1) {
            Problem(area,
                    "Skill.txt: there must be exactly one common skill of Type " + std::to_string(type));
        }
    }
    for (const Tab_Role* role : m_Role.GetAll()) {
        if (role->Open() == 1 && perRole[role->Id()] < 1) {
            Problem(area, "Skill.txt: role " + std::to_string(role->Id()) + " has no part skill");
        }
        // The 3 stands for the common skills, which are listed with each role's own: 57 part
        // skills fill the 60 rows and 58 are too many. Closed roles are held to this limit as
        // well.
        if (perRole[role->Id()] + 3 > 60) {
            Problem(area,
                    "Skill.txt: role " + std::to_string(role->Id()) + " has more skills than the 60 rows");
        }
    }
    // The main screen's red dot watches these three.
    for (const std::int32_t watched : {100004, 100005, 100006}) {
        // Existing is not enough: a common skill under one of these ids is reported too.
        const Tab_Skill* skill = m_Skill.Rows().Find(watched);
        if (skill == nullptr || skill->Type() != 4) {
            Problem(area, "Skill.txt: id " + std::to_string(watched) +
                              " must be a part skill (the red dot watches it)");
        }
    }
}

} // namespace brumbix::test::content
