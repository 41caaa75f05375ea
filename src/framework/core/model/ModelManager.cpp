#include "framework/core/model/ModelManager.h"

#include "framework/core/registry/GameEntry.h"

namespace brumbix {

ModelManager& GameEntry::Model() {
    return static_cast<ModelManager&>(Slot(ModuleSlot::Model));
}

} // namespace brumbix
