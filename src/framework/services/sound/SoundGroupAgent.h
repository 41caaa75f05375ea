#pragma once

#include "framework/services/sound/SoundGroup.h"
#include "host/scene/Handle.h"

#include <string>
#include <vector>

namespace brumbix {

namespace host {
class AudioMixer;
class GameObject;
} // namespace host

class SoundAgentHelper;

// The agents of one sound group, each on its own scene object.
class SoundGroupAgent {
public:
    static constexpr const char* kMusicGroupName = "Music";

    explicit SoundGroupAgent(SoundGroup group);

    // Makes an object named after the group under parent, and under it the group's agents, named
    // "{group} {index}", each playing through the mixer group "Master/{group}/{index}" when the mixer has
    // it, else "Master/{group}".
    void Init(host::GameObject& parent, host::AudioMixer& mixer);

    const SoundGroup& Group() const { return m_Group; }
    const std::string& Name() const { return m_Group.m_Name; }
    bool IsMusic() const { return m_Group.m_Name == kMusicGroupName; }

    // The first agent not playing, none when all play.
    SoundAgentHelper* FirstIdleAgent() const;
    void StopPlayingAgents() const;
    void SetVolume(float volume) const;
    std::vector<SoundAgentHelper*> Agents() const;

private:
    SoundGroup m_Group;
    std::vector<host::Handle<SoundAgentHelper>> m_Agents;
};

} // namespace brumbix
