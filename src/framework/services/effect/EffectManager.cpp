#include "framework/services/effect/EffectManager.h"

#include "framework/core/registry/GameEntry.h"

namespace brumbix {

EffectManager& GameEntry::Effect() {
    return static_cast<EffectManager&>(Slot(ModuleSlot::Effect));
}

} // namespace brumbix
