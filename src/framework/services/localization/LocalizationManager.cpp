#include "framework/services/localization/LocalizationManager.h"

#include "framework/core/registry/GameEntry.h"

namespace brumbix {

LocalizationManager& GameEntry::Localization() {
    return static_cast<LocalizationManager&>(Slot(ModuleSlot::Localization));
}

} // namespace brumbix
