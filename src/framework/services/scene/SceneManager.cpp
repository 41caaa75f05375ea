#include "framework/services/scene/SceneManager.h"

#include "framework/core/registry/GameEntry.h"

namespace brumbix {

SceneManager& GameEntry::Scene() {
    return static_cast<SceneManager&>(Slot(ModuleSlot::Scene));
}

} // namespace brumbix
