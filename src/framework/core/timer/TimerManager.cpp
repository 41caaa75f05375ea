#include "framework/core/timer/TimerManager.h"

#include "framework/core/registry/GameEntry.h"

namespace brumbix {

TimerManager& GameEntry::Timer() {
    return static_cast<TimerManager&>(Slot(ModuleSlot::Timer));
}

} // namespace brumbix
