/*
 * Ends a control's run: OnExit goes first, so timers it adds are cancelled too.
 */
#include "framework/core/control/ControlBase.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/core/timer/TimerManager.h"

namespace brumbix {

void ControlBase::Exit() {
    OnExit();
    if (GameEntry::HasSlot(ModuleSlot::Timer)) {
        GameEntry::Timer().RemoveByOwner(this);
    }
}

} // namespace brumbix
