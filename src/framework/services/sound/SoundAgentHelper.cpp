#include "framework/services/sound/SoundAgentHelper.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/services/sound/LoadSoundAsset.h"
#include "framework/services/sound/PlaySoundParams.h"
#include "framework/services/sound/SoundGroup.h"
#include "framework/services/sound/SoundManager.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/scene/World.h"

#include <algorithm>
#include <utility>

namespace brumbix {

SoundAgentHelper::SoundAgentHelper() = default;
SoundAgentHelper::~SoundAgentHelper() = default;

std::unique_ptr<host::Component> SoundAgentHelper::Clone() const {
    return std::make_unique<SoundAgentHelper>();
}

void SoundAgentHelper::Init(const SoundGroup& group, host::AudioMixer& mixer, host::AudioMixerGroup* output) {
    m_Group = &group;
    m_Source = std::make_unique<host::AudioSource>(mixer);
    m_Source->SetOutput(output);
}

void SoundAgentHelper::PlaySound(std::shared_ptr<const host::AudioClip> clip, LoadSoundAsset& record) {
    if (m_Source == nullptr) {
        return;
    }
    // Taking a new sound while holding one would leave the old id live for ever.
    if (m_SoundId != 0 && m_SoundId != record.SoundId()) {
        ReleaseSound();
    }
    m_SoundId = record.SoundId();
    const PlaySoundParams defaults;
    const PlaySoundParams& params = record.SoundParams() != nullptr ? *record.SoundParams() : defaults;
    m_Source->SetClip(std::move(clip));
    m_Source->SetTime(params.Time());
    m_Source->SetMute((m_Group != nullptr && m_Group->m_Mute) || params.MuteInSoundGroup());
    m_Source->SetLoop(params.Loop());
    m_VolumeInSoundGroup = params.VolumeInSoundGroup();
    m_Source->SetPitch(params.Pitch());
    m_Source->SetPanStereo(params.PanStereo());
    m_Source->SetSpatialBlend(params.SpatialBlend());
    m_Source->SetMaxDistance(params.MaxDistance());
    m_Source->SetDopplerLevel(params.DopplerLevel());
    m_FadeInSeconds = params.FadeInSeconds();
    m_FadeOutSeconds = params.FadeOutSeconds();
    m_FadeSpeed = 0.0f;
    m_AfterFade = AfterFade::None;
    if (record.IsStop()) {
        m_Source->Stop();
    } else if (record.IsPause()) {
        m_Source->Play();
        m_Source->Pause();
        // Resuming fades in from silence.
        m_Fade = m_FadeInSeconds > 0.0f ? 0.0f : 1.0f;
    } else {
        m_Source->Play();
        m_Fade = 0.0f;
        StartFade(m_FadeInSeconds, 1.0f, AfterFade::None);
    }
    ApplyVolume();
}

void SoundAgentHelper::Stop() {
    if (m_Source == nullptr) {
        return;
    }
    if (m_Source->IsPlaying()) {
        StartFade(m_FadeOutSeconds, 0.0f, AfterFade::Stop);
    } else {
        m_Source->Stop();
    }
}

void SoundAgentHelper::Pause() {
    if (m_Source != nullptr && m_Source->IsPlaying()) {
        StartFade(m_FadeOutSeconds, 0.0f, AfterFade::Pause);
    }
}

void SoundAgentHelper::Resume() {
    if (m_Source == nullptr || (!m_Source->IsPaused() && m_AfterFade != AfterFade::Pause)) {
        return;
    }
    m_Source->Resume();
    StartFade(m_FadeInSeconds, 1.0f, AfterFade::None);
}

void SoundAgentHelper::SetVolume(float volume) {
    m_Volume = volume;
    ApplyVolume();
}

bool SoundAgentHelper::IsPlaying() const {
    return m_Source != nullptr && m_Source->IsPlaying();
}

void SoundAgentHelper::StartFade(float seconds, float towards, AfterFade after) {
    m_FadeTarget = towards;
    m_AfterFade = after;
    if (seconds > 0.0f && m_Fade != towards) {
        m_FadeSpeed = 1.0f / seconds;
        return;
    }
    m_FadeSpeed = 0.0f;
    m_Fade = towards;
    m_AfterFade = AfterFade::None;
    if (after == AfterFade::Stop) {
        m_Source->Stop();
    } else if (after == AfterFade::Pause) {
        m_Source->Pause();
    }
    ApplyVolume();
}

void SoundAgentHelper::ApplyVolume() {
    if (m_Source != nullptr) {
        const float group = m_Group != nullptr ? m_Group->m_Volume : 1.0f;
        m_Source->SetVolume(m_Volume * group * m_VolumeInSoundGroup * m_Fade);
    }
}

void SoundAgentHelper::OnUpdate() {
    if (m_Source == nullptr) {
        return;
    }
    if (m_FadeSpeed > 0.0f) {
        const float step = m_FadeSpeed * GetWorld()->UnscaledDeltaTime();
        m_Fade = m_Fade < m_FadeTarget ? std::min(m_Fade + step, m_FadeTarget)
                                       : std::max(m_Fade - step, m_FadeTarget);
        if (m_Fade == m_FadeTarget) {
            StartFade(0.0f, m_FadeTarget, m_AfterFade);
        }
        ApplyVolume();
    }
    if (m_SoundId != 0 && !m_Source->IsPlaying() && !m_Source->IsPaused()) {
        ReleaseSound();
    }
}

void SoundAgentHelper::ReleaseSound() {
    const int id = std::exchange(m_SoundId, 0);
    m_Source->SetClip(nullptr);
    m_FadeSpeed = 0.0f;
    m_AfterFade = AfterFade::None;
    if (GameEntry::Exists()) {
        GameEntry::Sound().Release(id);
    }
}

} // namespace brumbix
