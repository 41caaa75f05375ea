#pragma once

#include "game/flow/sound/SoundDefine.h"

#include <cstdint>

namespace brumbix {

// Sound-table ids the widgets use by default.
inline constexpr std::int32_t kSoundNone = static_cast<std::int32_t>(SoundDefine::None);
inline constexpr std::int32_t kSoundButtonClick = static_cast<std::int32_t>(SoundDefine::ButtonClick);

// The clip of a Sound-table row played on the "UISound" group with the module's defaults (no row volume
// or priority), as buttons sound. -1 when there is no such row.
int PlayUISound(std::int32_t soundId);
// The row played on its own group with its priority, loop and volume (SoundManagerExtend), without asking
// the table for kSoundNone. -1 when there is no such row.
int PlayTableSound(std::int32_t soundId);

} // namespace brumbix
