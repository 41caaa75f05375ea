#include "framework/core/event/EventManager.h"

#include "framework/core/registry/GameEntry.h"

namespace brumbix {

EventManager& GameEntry::Event() {
    return static_cast<EventManager&>(Slot(ModuleSlot::Event));
}

} // namespace brumbix
