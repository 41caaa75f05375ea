/*
 * Plays sounds by table id and sets volumes by group. The PlaySound forms all end in the one
 * taking a callback, which copies the row's settings into pooled parameters and hands them to the
 * SoundManager.
 */
#include "game/flow/sound/SoundManagerExtend.h"

#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/services/sound/SoundGroupName.h"
#include "framework/services/sound/SoundManager.h"
#include "game/state/table/SoundTable.h"

#include <string>
#include <utility>

namespace brumbix {

int SoundManagerExtend::PlaySound(SoundManager& sound, int soundDefine) {
    return PlaySound(sound, soundDefine, PlaySoundCallback{});
}

int SoundManagerExtend::PlaySound(SoundManager& sound, int soundDefine, PlaySoundCallback callback) {
    // Without a GameEntry there is no table to ask, so this case ends like an unknown id, with -1.
    const Tab_Sound* row = GameEntry::Exists() ? GameEntry::Table().Sound().Item(soundDefine) : nullptr;
    if (row == nullptr) {
        return -1;
    }
    // Acquired only after the row is found, so the early return leaves no pooled object behind.
    auto* params = ReferencePool::Acquire<PlaySoundParams>();
    params->SetPriority(row->Priority());
    params->SetLoop(row->Loop());
    params->SetVolume(row->Volume());
    params->SetCallback(std::move(callback));
    return sound.PlaySound(row->AssetPath(), row->GroupName(), params, {});
}

int SoundManagerExtend::PlaySound(SoundManager& sound, int soundDefine, int /*notRepeatInMs*/) {
    return PlaySound(sound, soundDefine);
}

void SoundManagerExtend::SetMusicVolume(SoundManager& sound, float volume) {
    sound.SetVolume(std::string(SoundGroupName::Music), volume);
}

// Effects and interface sounds are separate groups under one volume; setting only one would let
// them drift apart.
void SoundManagerExtend::SetSoundVolume(SoundManager& sound, float volume) {
    sound.SetVolume(std::string(SoundGroupName::Sound), volume);
    sound.SetVolume(std::string(SoundGroupName::UISound), volume);
}

} // namespace brumbix
