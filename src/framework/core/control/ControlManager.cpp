#include "framework/core/control/ControlManager.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/timer/TimerManager.h"

namespace brumbix {

ControlManager& GameEntry::Control() {
    return static_cast<ControlManager&>(Slot(ModuleSlot::Control));
}

ControlManager::~ControlManager() = default;

ControlBase* ControlManager::Find(const std::type_info& type) const {
    const std::type_index key(type);
    for (const Entry& entry : controlMap) {
        if (entry.Type == key) {
            return entry.Control.get();
        }
    }
    return nullptr;
}

void ControlManager::Clear() {
    // By index: an exiting control may ask for another one, which then joins the end and is exited too.
    for (std::size_t i = 0; i < controlMap.size(); ++i) {
        controlMap[i].Control->Exit();
    }
    Drop();
}

void ControlManager::Shutdown() {
    Drop();
}

void ControlManager::Drop() {
    // A control that forgot to unsubscribe must not be called once it is gone.
    std::vector<Entry> dropped = std::move(controlMap);
    controlMap.clear();
    for (const Entry& entry : dropped) {
        if (GameEntry::HasSlot(ModuleSlot::Event)) {
            GameEntry::Event().UnsubscribeOwner(entry.Control.get());
        }
        if (GameEntry::HasSlot(ModuleSlot::Timer)) {
            GameEntry::Timer().RemoveByOwner(entry.Control.get());
        }
    }
}

} // namespace brumbix
