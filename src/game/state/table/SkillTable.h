#pragma once

#include "framework/core/table/TableData.h"
#include "framework/core/table/TableLoader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brumbix {

// One skill ("Tables/Skill.txt").
class Tab_Skill final : public TableData {
public:
    static void ReadTable(const TableRow& row, TableMap<Tab_Skill>& tableMap);

    std::int32_t Id() const { return m_Id; }
    // 1 offline rate, 2 offline time, 3 coins per tap, 4 one part's production.
    std::int32_t Type() const { return m_Type; }
    // 0 for a skill of every role.
    std::int32_t Role() const { return m_Role; }
    // For a part skill, the boosted part as "system_part".
    const std::string& SystemPart() const { return m_SystemPart; }
    const std::string& SystemIcon() const { return m_SystemIcon; }
    // Unlock requirement in the form of the part table's.
    const std::string& PartUnlock() const { return m_PartUnlock; }
    std::int32_t MaxLevel() const { return m_MaxLevel; }

private:
    std::int32_t m_Id = 0;
    std::int32_t m_Type = 0;
    std::int32_t m_Role = 0;
    std::string m_SystemPart;
    std::string m_SystemIcon;
    std::string m_PartUnlock;
    std::int32_t m_MaxLevel = 0;
};

class Skill_TableLoader final : public TableLoader<Tab_Skill> {
public:
    std::string GetTableName() const override { return "Tables/Skill.txt"; }

    // The skills whose Type is 3 or less.
    std::vector<const Tab_Skill*> GetCommonSkill() const;
    std::vector<const Tab_Skill*> GetSkillsByRoleId(std::int32_t roleId) const;
};

} // namespace brumbix
