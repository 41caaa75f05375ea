/*
 * Plays loaded clips for the sound module by handing each to an idle agent of its group. OnCreate
 * builds the agents from the configured groups and registers this component as the back-end.
 * PlaySound then notes which agent holds the sound id, and the stop, pause and resume calls find
 * the agent through that entry until Remove drops it. The entries stay sorted by id, since lookups
 * are binary searches; calls for an id without an entry do nothing.
 */
#include "framework/services/sound/SoundComponent.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/setting/SettingManager.h"
#include "framework/core/setting/SettingManagerExtend.h"
#include "framework/services/sound/LoadSoundAsset.h"
#include "framework/services/sound/SoundAgentHelper.h"
#include "framework/services/sound/SoundGroupAgent.h"
#include "framework/services/sound/SoundGroupName.h"
#include "framework/services/sound/SoundManager.h"
#include "host/HostServices.h"
#include "host/audio/AudioMixer.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"

#include <algorithm>
#include <utility>

namespace brumbix {

namespace {

// Sounds playing at once, before the agent list has to grow.
constexpr std::size_t kPlayingSounds = 32;

// The list must be sorted by ascending id. The result is the first entry whose id is not below
// soundId, or the end, so callers must compare the id before using it: among 3, 7 and 9, looking
// for 8 gives the entry of 9, which is also where 8 would be inserted. Being a template, it serves
// const and mutable lists alike.
template <class List>
auto LowerBound(List& list, int soundId) {
    return std::lower_bound(list.begin(), list.end(), soundId,
                            [](const auto& entry, int id) { return entry.first < id; });
}

} // namespace

BRUMBIX_REGISTER_COMPONENT(SoundComponent);

SoundComponent::SoundComponent(std::vector<SoundGroup> soundGroups, std::vector<std::string> mixerGroups)
    : m_SoundGroups(std::move(soundGroups)), m_MixerGroups(std::move(mixerGroups)) {}

SoundComponent::~SoundComponent() = default;

// Only the configuration is copied; the clone builds its own agents in OnCreate and starts without
// sounds.
std::unique_ptr<host::Component> SoundComponent::Clone() const {
    return std::make_unique<SoundComponent>(m_SoundGroups, m_MixerGroups);
}

void SoundComponent::ReadSettings(host::ComponentSettings& settings) {
    // Read before the early return, so a component without sound groups still gets its mixer
    // groups.
    m_MixerGroups = settings.Strings("mixerGroups");
    if (!settings.Has("groups")) {
        return;
    }
    const nlohmann::json& groups = settings.Json()["groups"];
    if (!groups.is_array()) {
        settings.Fail("\"groups\" must be a list of sound groups");
        return;
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // The index goes into the item's name so that an error points at the entry, for example
        // groups[2].
        host::ComponentSettings item(groups[i], "groups[" + std::to_string(i) + "]");
        SoundGroup group;
        group.m_Name = item.String("name");
        group.m_AvoidBeingReplaceByNamePriority = item.Bool("avoidBeingReplaceByNamePriority", false);
        group.m_Mute = item.Bool("mute", false);
        group.m_Volume = item.Float("volume", 1.0f);
        group.m_AgentHelperCount = item.Int("agentHelperCount", 1);
        // Checked only when the fields were read without error. A count of 0 is accepted.
        if (item.Ok() && (group.m_Name.empty() || group.m_AgentHelperCount < 0)) {
            item.Fail("a sound group needs a name and an agent count of 0 or more");
        }
        if (!item.Ok()) {
            // The first bad group ends the reading; the groups before it stay in the list.
            settings.Fail(item.Error());
            return;
        }
        m_SoundGroups.push_back(std::move(group));
    }
}

void SoundComponent::OnCreate() {
    m_SoundAgent.reserve(kPlayingSounds);
    m_AudioMixer = &GameEntry::Host().Audio();
    for (const std::string& path : m_MixerGroups) {
        if (m_AudioMixer->AddGroup(path) == nullptr) {
            GameEntry::Logger().Error("Mixer group '{0}' is not a path under 'Master'", path);
        }
    }
    for (const SoundGroup& group : m_SoundGroups) {
        if (m_SoundGroupAgent.contains(group.m_Name)) {
            GameEntry::Logger().Error("Sound group '{0}' is configured twice; the first one is kept",
                                      group.m_Name);
            continue;
        }
        auto agent = std::make_unique<SoundGroupAgent>(group);
        agent->Init(GetGameObject(), *m_AudioMixer);
        m_SoundGroupAgent.emplace(group.m_Name, std::move(agent));
    }
    // Registered only after the groups are built, so that a sound handed over can find its group.
    GameEntry::Sound().Initialize(this);
    // The player's music and sound-effect toggles, kept as volumes.
    SettingManager& setting = GameEntry::Setting();
    // The volumes also need the groups in place: SetVolume looks the group up by name and silently
    // skips one that is not configured. Both toggles count as 1 when not stored, and one setting
    // feeds both effect groups.
    SetVolume(std::string(SoundGroupName::Music),
              SettingManagerExtend::GetFloat(setting, EGameConfig::Music, 1.0f));
    const float sfx = SettingManagerExtend::GetFloat(setting, EGameConfig::Sfx, 1.0f);
    SetVolume(std::string(SoundGroupName::Sound), sfx);
    SetVolume(std::string(SoundGroupName::UISound), sfx);
}

void SoundComponent::OnDestroy() {
    // The sound module must not keep a back-end that is gone.
    if (GameEntry::Exists() && GameEntry::Sound().SoundBackEnd() == this) {
        GameEntry::Sound().Initialize(nullptr);
    }
}

ObjectRef SoundComponent::PlaySound(std::shared_ptr<const host::AudioClip> audioClip,
                                    LoadSoundAsset& assetParam) {
    const int soundId = assetParam.SoundId();
    const auto group = m_SoundGroupAgent.find(assetParam.GroupName());
    if (group == m_SoundGroupAgent.end()) {
        GameEntry::Logger().Error("声音组:{0} 无效", assetParam.GroupName());
        GameEntry::Sound().Release(soundId);
        return {};
    }
    // Chosen before the music group's playing agents are stopped, so a new track needs an agent
    // that is free while the old one still plays. Without one the request is released and the old
    // track goes on.
    SoundAgentHelper* agent = group->second->FirstIdleAgent();
    if (agent == nullptr) {
        GameEntry::Logger().Error("声音代理为空");
        GameEntry::Sound().Release(soundId);
        return {};
    }
    if (group->second->IsMusic()) {
        group->second->StopPlayingAgents();
    }
    // An id already listed gets its agent replaced; a new one goes in at the position found, which
    // keeps the order. The entry is written before the agent starts, because starting may release
    // an older sound and so change this list, after which the iterator could no longer be used.
    if (const auto at = LowerBound(m_SoundAgent, soundId); at != m_SoundAgent.end() && at->first == soundId) {
        at->second = agent;
    } else {
        m_SoundAgent.emplace(at, soundId, agent);
    }
    agent->PlaySound(std::move(audioClip), assetParam);
    return ObjectRef(agent);
}

SoundAgentHelper* SoundComponent::GetAgent(int soundId) const {
    const auto found = LowerBound(m_SoundAgent, soundId);
    return found != m_SoundAgent.end() && found->first == soundId ? found->second.Get() : nullptr;
}

const SoundGroupAgent* SoundComponent::GetGroupAgent(const std::string& groupName) const {
    const auto found = m_SoundGroupAgent.find(groupName);
    return found != m_SoundGroupAgent.end() ? found->second.get() : nullptr;
}

void SoundComponent::StopSound(int soundId) {
    if (SoundAgentHelper* agent = GetAgent(soundId)) {
        agent->StopSound();
    }
}

void SoundComponent::PauseSound(int soundId) {
    if (SoundAgentHelper* agent = GetAgent(soundId)) {
        agent->PauseSound();
    }
}

void SoundComponent::ResumeSound(int soundId) {
    if (SoundAgentHelper* agent = GetAgent(soundId)) {
        agent->ResumeSound();
    }
}

// Only forgets which agent held the id; the agent itself is not stopped.
void SoundComponent::Remove(int soundId) {
    if (const auto found = LowerBound(m_SoundAgent, soundId);
        found != m_SoundAgent.end() && found->first == soundId) {
        m_SoundAgent.erase(found);
    }
}

void SoundComponent::SetVolume(const std::string& volumeName, float volume) {
    if (const SoundGroupAgent* group = GetGroupAgent(volumeName)) {
        group->SetVolume(volume);
    }
}

} // namespace brumbix
