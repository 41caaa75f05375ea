/*
 * Turns a row of the gift box table into a Tab_Package keyed by its id; column 2 is not read.
 */
#include "game/state/table/PackageTable.h"

#include "framework/core/typelookup/TypeRegistry.h"

#include <memory>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(TableLoaderBase, Package_TableLoader);

void Tab_Package::ReadTable(const TableRow& row, TableMap<Tab_Package>& tableMap) {
    // Must equal the highest column read below, so raise it with any column added.
    row.Require(6);
    auto t = std::make_unique<Tab_Package>();
    t->m_Id = row.Int(1);
    t->m_Reward = row.Text(3);
    t->m_Weight = row.Int(4);
    t->m_NameKeyUp = row.Int(5);
    t->m_NameKeyDown = row.Int(6);
    const std::int32_t id = t->m_Id;
    tableMap.Add(id, std::move(t));
}

} // namespace brumbix
