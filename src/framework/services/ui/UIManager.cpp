#include "framework/services/ui/UIManager.h"

#include "framework/core/registry/GameEntry.h"

namespace brumbix {

UIManager& GameEntry::UI() {
    return static_cast<UIManager&>(Slot(ModuleSlot::UI));
}

} // namespace brumbix
