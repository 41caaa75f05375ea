/*
 * Reads the price bands of the cost groups and computes a level's price from the band that covers
 * it. GetPartCost relies on GetCultureCost for the band, whose limits are both inclusive.
 */
#include "game/state/table/CultureCostTable.h"

#include "framework/core/typelookup/TypeRegistry.h"

#include <memory>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(TableLoaderBase, CultureCost_TableLoader);

void Tab_CultureCost::ReadTable(const TableRow& row, TableMap<Tab_CultureCost>& tableMap) {
    row.Require(8);
    auto t = std::make_unique<Tab_CultureCost>();
    t->m_Id = row.Int(1);
    t->m_Type = row.Int(3);
    t->m_LowerLimit = row.Int(4);
    t->m_UpperLimit = row.Int(5);
    t->m_FormulaA = row.Float(6);
    t->m_FormulaB = row.Float(7);
    t->m_FormulaC = row.Float(8);
    // Copied before the call, since arguments are evaluated in no fixed order and t may already be
    // moved from.
    const std::int32_t id = t->m_Id;
    tableMap.Add(id, std::move(t));
}

const Tab_CultureCost* CultureCost_TableLoader::GetCultureCost(std::int32_t partId,
                                                               std::int32_t curLevel) const {
    for (const auto& row : tableMap.Rows()) {
        // partId is compared with Type, so callers pass a cost group here and not the id of a
        // Culture row.
        if (row->Type() == partId && row->LowerLimit() <= curLevel && curLevel <= row->UpperLimit()) {
            return row.get();
        }
    }
    return nullptr;
}

double CultureCost_TableLoader::GetPartCost(std::int32_t partId, std::int32_t curLevel) const {
    const Tab_CultureCost* band = GetCultureCost(partId, curLevel);
    if (band == nullptr) {
        return 0.0;
    }
    const float level = static_cast<float>(curLevel);
    // With A 2, B 3, C 10 and level 4 this is 10 + (32 + 12) = 54. Regrouping the terms can change
    // the float rounding.
    const float price = band->FormulaC() + ((band->FormulaA() * level) * level + band->FormulaB() * level);
    return static_cast<double>(price);
}

} // namespace brumbix
