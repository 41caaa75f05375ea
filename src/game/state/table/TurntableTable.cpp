/*
 * Registers the wheel's loader and turns a table row into a Tab_Turntable, whose ownership passes
 * to the table map together with a copy of its id.
 */
#include "game/state/table/TurntableTable.h"

#include "framework/core/typelookup/TypeRegistry.h"

#include <memory>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(TableLoaderBase, Turntable_TableLoader);

void Tab_Turntable::ReadTable(const TableRow& row, TableMap<Tab_Turntable>& tableMap) {
    row.Require(5);
    auto t = std::make_unique<Tab_Turntable>();
    t->m_Id = row.Int(1);
    t->m_Goods = row.Text(3);
    t->m_Weight = row.Int(4);
    t->m_Icon = row.Text(5);
    const std::int32_t id = t->m_Id;
    tableMap.Add(id, std::move(t));
}

} // namespace brumbix
