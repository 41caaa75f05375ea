#include "framework/services/sound/SoundManager.h"

#include "framework/core/registry/GameEntry.h"

namespace brumbix {

SoundManager& GameEntry::Sound() {
    return static_cast<SoundManager&>(Slot(ModuleSlot::Sound));
}

} // namespace brumbix
