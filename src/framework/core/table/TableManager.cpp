#include "framework/core/table/TableManager.h"

#include "framework/core/registry/GameEntry.h"

namespace brumbix {

TableManager& GameEntry::Table() {
    return static_cast<TableManager&>(Slot(ModuleSlot::Table));
}

} // namespace brumbix
