#include "framework/core/procedure/ProcedureManager.h"

#include "framework/core/registry/GameEntry.h"

namespace brumbix {

ProcedureManager& GameEntry::Procedure() {
    return static_cast<ProcedureManager&>(Slot(ModuleSlot::Procedure));
}

} // namespace brumbix
