#pragma once

#include "framework/services/sound/ISoundManager.h"
#include "framework/services/sound/SoundGroup.h"
#include "host/scene/Component.h"
#include "host/scene/Handle.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace brumbix {

namespace host {
class AudioMixer;
}

class SoundAgentHelper;
class SoundGroupAgent;

// The sound back-end on the start-up object: its groups with their agents on the host's mixer. When it is
// created it adds its mixer groups to the mixer, builds one group agent per sound group and hands itself
// to the sound module.
//
// Template settings: "groups": [ { "name": "Music", "avoidBeingReplaceByNamePriority": false, "mute":
// false, "volume": 1, "agentHelperCount": 1 } ], "mixerGroups": [ "Master/Music", ... ].
class SoundComponent final : public host::Component, public ISoundManager {
public:
    SoundComponent() = default;
    SoundComponent(std::vector<SoundGroup> soundGroups, std::vector<std::string> mixerGroups);
    ~SoundComponent() override;

    ObjectRef PlaySound(std::shared_ptr<const host::AudioClip> audioClip,
                        LoadSoundAsset& assetParam) override;
    void StopSound(int soundId) override;
    void PauseSound(int soundId) override;
    void ResumeSound(int soundId) override;
    void Remove(int soundId) override;
    void SetVolume(const std::string& volumeName, float volume) override;

    // None before the component is created or for a group it does not have.
    const SoundGroupAgent* GetGroupAgent(const std::string& groupName) const;
    // The agent playing the sound, none when the id is not mapped.
    SoundAgentHelper* GetAgent(int soundId) const;

    std::unique_ptr<host::Component> Clone() const override;
    void ReadSettings(host::ComponentSettings& settings) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::vector<SoundGroup> m_SoundGroups;
    std::vector<std::string> m_MixerGroups;
    host::AudioMixer* m_AudioMixer = nullptr;
    // By sound id, ascending; a flat list so that a sound started costs no allocation.
    std::vector<std::pair<int, host::Handle<SoundAgentHelper>>> m_SoundAgent;
    std::map<std::string, std::unique_ptr<SoundGroupAgent>, std::less<>> m_SoundGroupAgent;
};

} // namespace brumbix
