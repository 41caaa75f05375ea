#include "framework/services/pool/PoolManager.h"

#include "framework/core/registry/GameEntry.h"

namespace brumbix {

PoolManager& GameEntry::Pool() {
    return static_cast<PoolManager&>(Slot(ModuleSlot::Pool));
}

} // namespace brumbix
