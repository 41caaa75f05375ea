#pragma once

#include "framework/core/event/ObjectRef.h"

#include <memory>
#include <string>

namespace brumbix {

namespace host {
class AudioClip;
}

class LoadSoundAsset;

// The game-side sound back-end the sound module hands loaded clips to.
class ISoundManager {
public:
    virtual ~ISoundManager() = default;

    // Starts the clip with the record's parameters, honouring its stop and pause flags. Returns the
    // handle of the playing sound, none when it did not start it (it has then released the sound).
    virtual ObjectRef PlaySound(std::shared_ptr<const host::AudioClip> audioClip,
                                LoadSoundAsset& assetParam) = 0;
    virtual void StopSound(int soundId) = 0;
    virtual void PauseSound(int soundId) = 0;
    virtual void ResumeSound(int soundId) = 0;
    // Forgets the sound.
    virtual void Remove(int soundId) = 0;
    // Sets the volume of a sound group.
    virtual void SetVolume(const std::string& volumeName, float volume) = 0;
};

} // namespace brumbix
