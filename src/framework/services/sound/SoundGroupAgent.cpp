/*
 * Builds the players of one sound group and drives them as a set. Init creates their scene objects
 * and keeps a handle to each; the other methods walk those handles in creation order and pass over
 * an agent that is gone.
 */
#include "framework/services/sound/SoundGroupAgent.h"

#include "framework/services/sound/SoundAgentHelper.h"
#include "host/audio/AudioMixer.h"
#include "host/scene/GameObject.h"

#include <string>
#include <utility>

namespace brumbix {

SoundGroupAgent::SoundGroupAgent(SoundGroup group) : m_Group(std::move(group)) {}

void SoundGroupAgent::Init(host::GameObject& parent, host::AudioMixer& mixer) {
    host::GameObject& holder = parent.CreateChild(m_Group.m_Name + " - Group");
    // A count of 2 for "Music" gives "Music 0" and "Music 1"; a count of 0 or less leaves the
    // holder empty, so FirstIdleAgent finds none.
    for (int i = 0; i < m_Group.m_AgentHelperCount; ++i) {
        host::GameObject& object = holder.CreateChild(m_Group.m_Name + " " + std::to_string(i));
        auto& agent = object.AddComponent<SoundAgentHelper>();
        agent.Init(m_Group, mixer, mixer.FindAgentGroup(m_Group.m_Name, i));
        m_Agents.emplace_back(&agent);
    }
}

SoundAgentHelper* SoundGroupAgent::FirstIdleAgent() const {
    for (const auto& agent : m_Agents) {
        if (SoundAgentHelper* live = agent.Get(); live != nullptr && !live->IsPlaying()) {
            return live;
        }
    }
    return nullptr;
}

void SoundGroupAgent::StopPlayingAgents() const {
    for (const auto& agent : m_Agents) {
        if (SoundAgentHelper* live = agent.Get(); live != nullptr && live->IsPlaying()) {
            live->StopSound();
        }
    }
}

// Reaches the agents only: m_Group keeps the configured volume, which Group() goes on reporting.
void SoundGroupAgent::SetVolume(float volume) const {
    for (const auto& agent : m_Agents) {
        if (SoundAgentHelper* live = agent.Get()) {
            live->SetVolume(volume);
        }
    }
}

std::vector<SoundAgentHelper*> SoundGroupAgent::Agents() const {
    std::vector<SoundAgentHelper*> live;
    for (const auto& agent : m_Agents) {
        if (SoundAgentHelper* found = agent.Get()) {
            live.push_back(found);
        }
    }
    return live;
}

} // namespace brumbix
