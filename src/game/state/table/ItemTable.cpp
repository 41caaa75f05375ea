/*
 * Builds the item rows from the table's text and stores them by id.
 */
#include "game/state/table/ItemTable.h"

#include "framework/core/typelookup/TypeRegistry.h"

#include <memory>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(TableLoaderBase, Item_TableLoader);

void Tab_Item::ReadTable(const TableRow& row, TableMap<Tab_Item>& tableMap) {
    // Field 4, the icon, is the last one read; field 2 is skipped.
    row.Require(4);
    auto t = std::make_unique<Tab_Item>();
    t->m_Id = row.Int(1);
    t->m_Name = row.Int(3);
    t->m_Icon = row.Text(4);
    const std::int32_t id = t->m_Id;
    tableMap.Add(id, std::move(t));
}

} // namespace brumbix
