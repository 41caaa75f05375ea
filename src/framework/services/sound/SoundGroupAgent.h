#pragma once

#include "framework/services/sound/SoundGroup.h"
#include "framework/services/sound/SoundGroupName.h"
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
    explicit SoundGroupAgent(SoundGroup group);

    // Makes an object named "{group} - Group" under parent, and under it the group's agents, named
    // "{group} {index}", each playing through the mixer group "Master/{group}/{index}" when the mixer has
    // it, else "Master/{group}".
    void Init(host::GameObject& parent, host::AudioMixer& mixer);

    const SoundGroup& Group() const { return m_Group; }
    const std::string& Name() const { return m_Group.m_Name; }
    bool IsMusic() const { return m_Group.m_Name == SoundGroupName::Music; }

    // The first agent, in creation order, that is neither working nor heard; none when all are busy.
    SoundAgentHelper* FirstIdleAgent() const;
    // Every busy agent stops with its sound's own fade-out.
    void StopPlayingAgents() const;
    void SetVolume(float volume) const;
    std::vector<SoundAgentHelper*> Agents() const;

private:
    SoundGroup m_Group;
    std::vector<host::Handle<SoundAgentHelper>> m_Agents;
};

} // namespace brumbix
