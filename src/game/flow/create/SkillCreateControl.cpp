/*
 * Turns Skill table rows into saved records, each locked and at level 0. Common skills and a
 * role's skills differ just in the table query; both pass through CreateSkillData, so a change to
 * the starting state there affects both.
 */
#include "game/flow/create/SkillCreateControl.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "game/flow/create/NewGameRecords.h"
#include "game/state/table/SkillTable.h"

namespace brumbix {

void SkillCreateControl::CreateCommonSkill() {
    CreateSkillData(GameEntry::Table().Skill().GetCommonSkill());
}

void SkillCreateControl::CreateSkillByRoleId(std::int32_t roleId) {
    CreateSkillData(GameEntry::Table().Skill().GetSkillsByRoleId(roleId));
}

void SkillCreateControl::CreateSkillData(const std::vector<const Tab_Skill*>& rows) {
    for (const Tab_Skill* row : rows) {
        JsonData record = JsonData::object();
        record["Id"] = row->Id();
        record["CurrentLevel"] = 0;
        record["IsLock"] = true;
        SaveNewRecord(EModuleType::Skill, record);
    }
}

} // namespace brumbix
