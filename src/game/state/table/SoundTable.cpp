/*
 * Turns a row of the sound table into a Tab_Sound keyed by its id; column 2 is not read.
 */
#include "game/state/table/SoundTable.h"

#include "framework/core/typelookup/TypeRegistry.h"

#include <memory>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(TableLoaderBase, Sound_TableLoader);

void Tab_Sound::ReadTable(const TableRow& row, TableMap<Tab_Sound>& tableMap) {
    // Column 7, the volume, is the last one read, and this count has to follow it.
    row.Require(7);
    auto t = std::make_unique<Tab_Sound>();
    t->m_Id = row.Int(1);
    t->m_AssetPath = row.Text(3);
    t->m_GroupName = row.Text(4);
    t->m_Priority = row.Int(5);
    t->m_Loop = row.Bool(6);
    t->m_Volume = row.Float(7);
    const std::int32_t id = t->m_Id;
    tableMap.Add(id, std::move(t));
}

} // namespace brumbix
