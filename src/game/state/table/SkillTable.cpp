/*
 * Reads the skills and selects them either by kind or by role. The two selections are independent,
 * so a skill of Type 3 or less that has a role appears in both.
 */
#include "game/state/table/SkillTable.h"

#include "framework/core/typelookup/TypeRegistry.h"

#include <memory>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(TableLoaderBase, Skill_TableLoader);

void Tab_Skill::ReadTable(const TableRow& row, TableMap<Tab_Skill>& tableMap) {
    row.Require(8);
    auto t = std::make_unique<Tab_Skill>();
    t->m_Id = row.Int(1);
    t->m_Type = row.Int(3);
    t->m_Role = row.Int(4);
    t->m_SystemPart = row.Text(5);
    t->m_SystemIcon = row.Text(6);
    t->m_PartUnlock = row.Text(7);
    t->m_MaxLevel = row.Int(8);
    const std::int32_t id = t->m_Id;
    tableMap.Add(id, std::move(t));
}

std::vector<const Tab_Skill*> Skill_TableLoader::GetCommonSkill() const {
    std::vector<const Tab_Skill*> skills;
    for (const auto& row : tableMap.Rows()) {
        if (row->Type() <= 3) {
            skills.push_back(row.get());
        }
    }
    return skills;
}

// The role must match exactly, so skills with Role 0, which hold for every role, are not added to
// the result for role 5, say. A caller that wants them too has to ask for them separately, for
// example with roleId 0.
std::vector<const Tab_Skill*> Skill_TableLoader::GetSkillsByRoleId(std::int32_t roleId) const {
    std::vector<const Tab_Skill*> skills;
    for (const auto& row : tableMap.Rows()) {
        if (row->Role() == roleId) {
            skills.push_back(row.get());
        }
    }
    return skills;
}

} // namespace brumbix
