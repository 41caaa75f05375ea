#include "framework/core/time/TimeManager.h"

#include "framework/core/registry/GameEntry.h"

namespace brumbix {

TimeManager& GameEntry::Time() {
    return static_cast<TimeManager&>(Slot(ModuleSlot::Time));
}

} // namespace brumbix
