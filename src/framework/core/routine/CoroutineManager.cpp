#include "framework/core/routine/CoroutineManager.h"

#include "framework/core/registry/GameEntry.h"

namespace brumbix {

CoroutineManager& GameEntry::Coroutine() {
    return static_cast<CoroutineManager&>(Slot(ModuleSlot::Coroutine));
}

} // namespace brumbix
