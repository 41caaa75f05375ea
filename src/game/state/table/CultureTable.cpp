/*
 * Loads the parts of the roles and answers lookups by role, system and part number. Most queries
 * scan the rows, while the count of parts open at first is gathered once in ParseFinish and then
 * read from dic_unlockfirst, so it is 0 until parsing has ended.
 */
#include "game/state/table/CultureTable.h"

#include "framework/core/table/TableCell.h"
#include "framework/core/typelookup/TypeRegistry.h"

#include <memory>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(TableLoaderBase, Culture_TableLoader);

void Tab_Culture::ReadTable(const TableRow& row, TableMap<Tab_Culture>& tableMap) {
    row.Require(17);
    auto t = std::make_unique<Tab_Culture>();
    t->m_Id = row.Int(1);
    t->m_Role = row.Int(3);
    t->m_System = row.Int(4);
    t->m_SystemName = row.Int(5);
    t->m_Name = row.Int(6);
    t->m_PaintType = row.Int(7);
    t->m_SystemIcon = row.Text(8);
    t->m_ModelName = row.Text(9);
    t->m_Part = row.Int(10);
    t->m_Sort = row.Int(11);
    t->m_PartName = row.Int(12);
    t->m_ImagePath = row.Text(13);
    t->m_PartUnlock = row.Text(14);
    t->m_MaxLevel = row.Int(15);
    t->m_Production = row.Int(16);
    t->m_Cost = row.Int(17);
    const std::int32_t id = t->m_Id;
    tableMap.Add(id, std::move(t));
}

void Culture_TableLoader::ParseFinish() {
    // Emptied first, so that parsing the table again does not add to the earlier counts.
    dic_unlockfirst.clear();
    for (const auto& row : tableMap.Rows()) {
        if (row->System() == 1 && row->PartUnlock() == "0") {
            ++dic_unlockfirst[row->Role()];
        }
    }
}

// The parts come in row order, not by Sort(). The pointers belong to tableMap and hold only as
// long as its rows do.
std::vector<const Tab_Culture*> Culture_TableLoader::GetPartsByRoleId(std::int32_t roleId) const {
    std::vector<const Tab_Culture*> parts;
    for (const auto& row : tableMap.Rows()) {
        if (row->Role() == roleId) {
            parts.push_back(row.get());
        }
    }
    return parts;
}

std::int32_t Culture_TableLoader::GetPartIdByRSP(std::int32_t roleId, std::int32_t system,
                                                 std::int32_t part) const {
    for (const auto& row : tableMap.Rows()) {
        if (row->Role() == roleId && row->System() == system && row->Part() == part) {
            return row->Id();
        }
    }
    return 0;
}

std::int32_t Culture_TableLoader::GetPartIdByRSP(std::int32_t roleId, std::string_view systemPart) const {
    const std::size_t split = systemPart.find('_');
    if (split == std::string_view::npos) {
        return 0;
    }
    const std::string_view rest = systemPart.substr(split + 1);
    const auto system = TableCell::ToInt32(systemPart.substr(0, split));
    // Only the first two pieces count: "2_5_9" gives system 2 and part 5. For "2_5" the second
    // find returns npos, and substr then takes the whole rest.
    const auto part = TableCell::ToInt32(rest.substr(0, rest.find('_')));
    if (!system || !part) {
        return 0;
    }
    // Reached only with both numbers parsed, so the dereferences are valid; a pair that matches no
    // row still gives 0.
    return GetPartIdByRSP(roleId, *system, *part);
}

std::int32_t Culture_TableLoader::GetPartName(std::int32_t partId) const {
    const Tab_Culture* row = Item(partId);
    return row != nullptr ? row->PartName() : 0;
}

std::int32_t Culture_TableLoader::GetPartCountUnlockFirst(std::int32_t roleId) const {
    // Uses find and not operator[], which would insert an entry for an unknown role and cannot be
    // called in a const method.
    const auto it = dic_unlockfirst.find(roleId);
    return it == dic_unlockfirst.end() ? 0 : it->second;
}

} // namespace brumbix
