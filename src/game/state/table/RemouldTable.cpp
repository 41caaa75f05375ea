/*
 * Reads the refits and colours of roles from table rows and collects those of one role.
 */
#include "game/state/table/RemouldTable.h"

#include "framework/core/typelookup/TypeRegistry.h"

#include <memory>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(TableLoaderBase, Remould_TableLoader);

void Tab_Remould::ReadTable(const TableRow& row, TableMap<Tab_Remould>& tableMap) {
    row.Require(15);
    auto t = std::make_unique<Tab_Remould>();
    t->m_Id = row.Int(1);
    t->m_RoleId = row.Int(3);
    t->m_PartId = row.Int(4);
    t->m_PrefabPath = row.Text(5);
    t->m_Sort = row.Int(6);
    // Name2 is the earlier column here, 7 against 8 for Name; the two are easily swapped.
    t->m_Name2 = row.Int(7);
    t->m_Name = row.Int(8);
    t->m_Icon = row.Text(9);
    t->m_Procedure = row.Float(10);
    t->m_MoneyType = row.Int(11);
    t->m_Shop = row.Int(12);
    t->m_MoneyCount = row.Float(13);
    t->m_NeedCount = row.Int(14);
    t->m_Colour = row.Text(15);
    const std::int32_t id = t->m_Id;
    tableMap.Add(id, std::move(t));
}

// Colours come back together with refits, since PartId is not looked at; a caller that wants one
// kind must filter on it. The order is that of the rows, not of Sort, and an unknown role gives an
// empty vector.
std::vector<const Tab_Remould*> Remould_TableLoader::GetRefitsByRoleId(std::int32_t roleId) const {
    std::vector<const Tab_Remould*> refits;
    for (const auto& row : tableMap.Rows()) {
        if (row->RoleId() == roleId) {
            refits.push_back(row.get());
        }
    }
    return refits;
}

} // namespace brumbix
