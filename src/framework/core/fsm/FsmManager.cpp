#include "framework/core/fsm/FsmManager.h"

#include "framework/core/registry/GameEntry.h"

namespace brumbix {

FsmManager& GameEntry::FSM() {
    return static_cast<FsmManager&>(Slot(ModuleSlot::FSM));
}

} // namespace brumbix
