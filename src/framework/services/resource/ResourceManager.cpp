#include "framework/services/resource/ResourceManager.h"

#include "framework/core/registry/GameEntry.h"

namespace brumbix {

ResourceManager& GameEntry::Resource() {
    return static_cast<ResourceManager&>(Slot(ModuleSlot::Resource));
}

} // namespace brumbix
