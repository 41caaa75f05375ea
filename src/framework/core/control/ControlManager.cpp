#include "framework/core/control/ControlManager.h"

#include "framework/core/registry/GameEntry.h"

namespace brumbix {

ControlManager& GameEntry::Control() {
    return static_cast<ControlManager&>(Slot(ModuleSlot::Control));
}

} // namespace brumbix
