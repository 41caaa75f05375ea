#include "framework/core/config/ConfigManager.h"

#include "framework/core/registry/GameEntry.h"

namespace brumbix {

ConfigManager& GameEntry::Config() {
    return static_cast<ConfigManager&>(Slot(ModuleSlot::Config));
}

} // namespace brumbix
