#pragma once

#include <cstdint>

namespace brumbix {

// Sound-table ids the widgets use by default.
inline constexpr std::int32_t kSoundNone = 0;
inline constexpr std::int32_t kSoundButtonClick = 16;

// The clip of a Sound-table row played on the "UISound" group with the module's defaults (no row volume
// or priority), as buttons sound. -1 when there is no such row.
int PlayUISound(std::int32_t soundId);
// The row played on its own group with its priority, loop and volume. -1 when there is no such row.
int PlayTableSound(std::int32_t soundId);

} // namespace brumbix
