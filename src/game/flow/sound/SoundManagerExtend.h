#pragma once

#include "framework/services/sound/PlaySoundParams.h"
#include "game/flow/sound/SoundDefine.h"

namespace brumbix {

class SoundManager;

// The game's way to play a sound: by its id in the Sound table, on the row's group with the row's
// priority, loop and volume.
class SoundManagerExtend final {
public:
    SoundManagerExtend() = delete;

    // The sound's serial id, or -1 when the Sound table has no such row (nothing is played).
    static int PlaySound(SoundManager& sound, int soundDefine);
    static int PlaySound(SoundManager& sound, SoundDefine soundDefine) {
        return PlaySound(sound, static_cast<int>(soundDefine));
    }
    // The same; callback receives the agent playing the sound once its clip has loaded.
    static int PlaySound(SoundManager& sound, int soundDefine, PlaySoundCallback callback);
    // Plays exactly like the first form: repeats within the gap are not held back.
    static int PlaySound(SoundManager& sound, int soundDefine, int notRepeatInMs);

    // The "Music" group, and the "Sound" and "UISound" groups.
    static void SetMusicVolume(SoundManager& sound, float volume);
    static void SetSoundVolume(SoundManager& sound, float volume);
};

} // namespace brumbix
