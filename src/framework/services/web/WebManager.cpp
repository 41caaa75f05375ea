#include "framework/services/web/WebManager.h"

#include "framework/core/registry/GameEntry.h"

namespace brumbix {

WebManager& GameEntry::Web() {
    return static_cast<WebManager&>(Slot(ModuleSlot::Web));
}

} // namespace brumbix
