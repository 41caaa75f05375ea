/*
 * Reads the roles and answers two questions by scanning them in row order: which one a player
 * starts from without paying, and which id stands at a given place in the role order.
 */
#include "game/state/table/RoleTable.h"

#include "framework/core/typelookup/TypeRegistry.h"

#include <memory>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(TableLoaderBase, Role_TableLoader);

void Tab_Role::ReadTable(const TableRow& row, TableMap<Tab_Role>& tableMap) {
    row.Require(11);
    auto t = std::make_unique<Tab_Role>();
    t->m_Id = row.Int(1);
    t->m_Sort = row.Int(3);
    t->m_Name = row.Int(4);
    t->m_ImagePath = row.Text(5);
    t->m_ModelPath = row.Text(6);
    t->m_UnlockItems = row.Text(7);
    t->m_Open = row.Int(8);
    t->m_AtlasPath = row.Text(9);
    t->m_Name2 = row.Int(10);
    t->m_Colour = row.Text(11);
    const std::int32_t id = t->m_Id;
    tableMap.Add(id, std::move(t));
}

const Tab_Role* Role_TableLoader::GetDefault() const {
    for (const auto& row : tableMap.Rows()) {
        // The price is compared as text, so "0" matches but "00" or "1*0" does not.
        if (row->Open() == 1 && row->UnlockItems() == "0") {
            return row.get();
        }
    }
    return nullptr;
}

std::int32_t Role_TableLoader::GetRoleId(std::int32_t sort) const {
    for (const auto& row : tableMap.Rows()) {
        if (row->Sort() == sort) {
            return row->Id();
        }
    }
    // 0 means not found, so no role should use 0 as its id. Asking for the role before the one
    // with Sort 1 ends here if no row has Sort 0.
    return 0;
}

} // namespace brumbix
