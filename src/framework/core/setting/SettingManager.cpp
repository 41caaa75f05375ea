#include "framework/core/setting/SettingManager.h"

#include "framework/core/registry/GameEntry.h"

namespace brumbix {

SettingManager& GameEntry::Setting() {
    return static_cast<SettingManager&>(Slot(ModuleSlot::Setting));
}

} // namespace brumbix
