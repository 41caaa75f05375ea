/*
 * Turns each row of the tutorial table into a Tab_Guide stored under its id; lookups come from the
 * TableLoader base.
 */
#include "game/state/table/GuideTable.h"

#include "framework/core/typelookup/TypeRegistry.h"

#include <memory>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(TableLoaderBase, Guide_TableLoader);

void Tab_Guide::ReadTable(const TableRow& row, TableMap<Tab_Guide>& tableMap) {
    // Equals the highest field read below, so it has to rise when a later column is added. Field 2
    // is not read.
    row.Require(16);
    auto t = std::make_unique<Tab_Guide>();
    t->m_Id = row.Int(1);
    t->m_GuideType = row.Int(3);
    t->m_GuideGroup = row.Int(4);
    t->m_NextStep = row.Bool(5);
    t->m_Sort = row.Int(6);
    t->m_UINormal = row.Int(7);
    t->m_Target = row.Text(8);
    t->m_HandPosition = row.Int(9);
    t->m_ShowStyle = row.Int(10);
    t->m_UnlockItem = row.Text(11);
    t->m_Open = row.Bool(12);
    t->m_Offset = row.Int(13);
    t->m_FinishEvent = row.Int(14);
    t->m_SingleTrigger = row.Bool(15);
    t->m_TextGuide = row.Int(16);
    const std::int32_t id = t->m_Id;
    tableMap.Add(id, std::move(t));
}

} // namespace brumbix
