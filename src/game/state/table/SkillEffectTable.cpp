/*
 * Reads the levels of skills and looks them up by skill and level. GetSkillEffect gives one
 * level's row, while GetPartSkillBuffer combines the rows of a skill up to a level into one
 * multiplier.
 */
#include "game/state/table/SkillEffectTable.h"

#include "framework/core/typelookup/TypeRegistry.h"
#include "game/state/config/Constant.h"

#include <memory>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(TableLoaderBase, SkillEffect_TableLoader);

void Tab_SkillEffect::ReadTable(const TableRow& row, TableMap<Tab_SkillEffect>& tableMap) {
    row.Require(9);
    auto t = std::make_unique<Tab_SkillEffect>();
    t->m_Id = row.Int(1);
    t->m_Name = row.Int(3);
    t->m_Name2 = row.Int(4);
    t->m_Type = row.Int(5);
    t->m_Level = row.Int(6);
    t->m_NumberType = row.Int(7);
    t->m_Effect = row.Int64(8);
    t->m_Consume = row.Float(9);
    const std::int32_t id = t->m_Id;
    tableMap.Add(id, std::move(t));
}

const Tab_SkillEffect* SkillEffect_TableLoader::GetSkillEffect(std::int32_t skillId,
                                                               std::int32_t level) const {
    for (const auto& row : tableMap.Rows()) {
        if (row->Type() == skillId && row->Level() == level) {
            return row.get();
        }
    }
    return nullptr;
}

// The levels multiply rather than add: with Effect 1000 at level 1 and 2000 at level 2, level 2
// gives 1.1 * 1.2 = 1.32, not 1.3. A skill with no matching rows gives 1, which leaves production
// unchanged.
double SkillEffect_TableLoader::GetPartSkillBuffer(std::int32_t skillId, std::int32_t currentLevel) const {
    double buffer = 1.0;
    for (const auto& row : tableMap.Rows()) {
        if (row->Type() == skillId && row->Level() <= currentLevel) {
            // The cast keeps the fraction; in whole numbers 1000 / 10000 would be 0 and the level
            // would have no effect.
            buffer *= static_cast<double>(row->Effect()) / Constant::SkillBufferRatio + 1.0;
        }
    }
    return buffer;
}

} // namespace brumbix
