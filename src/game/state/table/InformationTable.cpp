/*
 * Loads the tips and hands them out in turn, with CurrentId as the position kept between calls.
 */
#include "game/state/table/InformationTable.h"

#include "framework/core/typelookup/TypeRegistry.h"

#include <memory>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(TableLoaderBase, Information_TableLoader);

void Tab_Information::ReadTable(const TableRow& row, TableMap<Tab_Information>& tableMap) {
    row.Require(3);
    auto t = std::make_unique<Tab_Information>();
    t->m_Id = row.Int(1);
    t->m_Name = row.Int(3);
    const std::int32_t id = t->m_Id;
    tableMap.Add(id, std::move(t));
}

std::int32_t Information_TableLoader::RandomInformation() {
    const auto count = static_cast<std::int32_t>(GetCount());
    // An empty table skips the modulo, which would divide by zero.
    if (count != 0) {
        // Wraps before the lookup: with three rows, 3 becomes 0 and id 1 follows.
        CurrentId %= count;
    }
    const Tab_Information* row = Item(CurrentId + 1);
    ++CurrentId;
    return row != nullptr ? row->Name() : 0;
}

} // namespace brumbix
