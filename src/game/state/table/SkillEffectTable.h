#pragma once

#include "framework/core/table/TableData.h"
#include "framework/core/table/TableLoader.h"

#include <cstdint>
#include <string>

namespace brumbix {

// One level of one skill ("Tables/SkillEffect.txt"): what it does and what it costs.
class Tab_SkillEffect final : public TableData {
public:
    static void ReadTable(const TableRow& row, TableMap<Tab_SkillEffect>& tableMap);

    std::int32_t Id() const { return m_Id; }
    std::int32_t Name() const { return m_Name; }
    std::int32_t Name2() const { return m_Name2; }
    // The skill this level belongs to.
    std::int32_t Type() const { return m_Type; }
    std::int32_t Level() const { return m_Level; }
    std::int32_t NumberType() const { return m_NumberType; }
    // The effect; a part skill's in ten-thousandths.
    std::int64_t Effect() const { return m_Effect; }
    // The coin price of the level; 0 or less is paid with a rewarded advert.
    float Consume() const { return m_Consume; }

private:
    std::int32_t m_Id = 0;
    std::int32_t m_Name = 0;
    std::int32_t m_Name2 = 0;
    std::int32_t m_Type = 0;
    std::int32_t m_Level = 0;
    std::int32_t m_NumberType = 0;
    std::int64_t m_Effect = 0;
    float m_Consume = 0;
};

class SkillEffect_TableLoader final : public TableLoader<Tab_SkillEffect> {
public:
    std::string GetTableName() const override { return "Tables/SkillEffect.txt"; }

    // The first row of the skill at that level; none when absent.
    const Tab_SkillEffect* GetSkillEffect(std::int32_t skillId, std::int32_t level) const;
    // A part skill's production multiplier at its current level: the product of (Effect / 10000 + 1) over
    // its rows up to that level; 1 at level 0.
    double GetPartSkillBuffer(std::int32_t skillId, std::int32_t currentLevel) const;
};

} // namespace brumbix
