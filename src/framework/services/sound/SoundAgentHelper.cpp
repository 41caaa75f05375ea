/*
 * Drives one audio source through one sound at a time. PlaySound copies the record's settings to
 * the source, the stop, pause and resume calls act at once or start a fade, and OnUpdate advances
 * that fade and notices when the sound has ended. OnFinish then empties the agent and releases the
 * id to the sound module. Init must come first, because without a source there is nothing to play
 * on.
 */
#include "framework/services/sound/SoundAgentHelper.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/services/sound/LoadSoundAsset.h"
#include "framework/services/sound/PlaySoundParams.h"
#include "framework/services/sound/SoundGroup.h"
#include "framework/services/sound/SoundManager.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/scene/GameObject.h"
#include "host/scene/World.h"

#include <algorithm>
#include <utility>

namespace brumbix {

SoundAgentHelper::SoundAgentHelper() = default;
SoundAgentHelper::~SoundAgentHelper() = default;

// The copy has no source, group or sound; it ignores PlaySound until its own Init.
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
        OnFinish();
    }
    m_SoundId = record.SoundId();
    const PlaySoundParams defaults;
    // A cleared record has no parameters, so the defaults stand in. They are a named local because
    // params only refers to them.
    const PlaySoundParams& params = record.SoundParams() != nullptr ? *record.SoundParams() : defaults;
    m_Source->SetClip(std::move(clip));
    m_Source->SetTime(params.Time());
    // Either mute is enough. The group's flag is read here, when the sound starts, so changing it
    // later does not reach a sound already playing.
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
    m_IsPause = false;
    // The sound before may have ended on a fade-out with the share at 0; without this reset the
    // new one would be multiplied by 0 and stay silent.
    EndFade();
    m_Fade = 1.0f;
    ApplyVolume();
    if (record.IsStop()) {
        // A stop asked for during the load wins over a pause, and the clip is never started.
        Stop(0.0f);
    } else if (record.IsPause()) {
        // Zero seconds keeps the fade's share at 1, and the flag set below stops OnUpdate from
        // finishing the held sound.
        Play(0.0f);
        Pause(0.0f);
        m_IsPause = true;
    } else {
        Play(m_FadeInSeconds);
    }
    // A sound stopped while it loaded is released by the next update.
    m_IsWork = true;
}

void SoundAgentHelper::StopSound() {
    if (m_SoundId != 0) {
        Stop(m_FadeOutSeconds);
    }
}

void SoundAgentHelper::PauseSound() {
    // A sound that has already ended is left to be released, not held paused.
    if (m_SoundId == 0 || m_Source == nullptr || (!m_Source->IsPlaying() && !m_Source->IsPaused())) {
        return;
    }
    // Set when the fade-out begins, not when it ends, so the agent counts as paused throughout the
    // fade.
    m_IsPause = true;
    Pause(m_FadeOutSeconds);
}

void SoundAgentHelper::ResumeSound() {
    if (m_SoundId != 0) {
        Resume(m_FadeInSeconds);
        m_IsPause = false;
    }
}

void SoundAgentHelper::Play(float fadeInSeconds) {
    if (m_Source == nullptr) {
        return;
    }
    m_Source->Play();
    if (fadeInSeconds > 0.0f) {
        // A fresh start rises from silence, unlike Resume, which goes on from the share reached so
        // far.
        m_Fade = 0.0f;
        FadeTo(1.0f, fadeInSeconds, AfterFade::None);
    } else {
        EndFade();
    }
    ApplyVolume();
}

void SoundAgentHelper::Stop(float fadeOutSeconds) {
    if (m_Source == nullptr) {
        return;
    }
    // A stopped sound is no longer held paused, or its agent would never be free again.
    m_IsPause = false;
    // A source that is not playing, such as a paused one, has nothing to fade and is stopped at
    // once.
    if (fadeOutSeconds > 0.0f && GetGameObject().ActiveInHierarchy() && m_Source->IsPlaying()) {
        FadeTo(0.0f, fadeOutSeconds, AfterFade::Stop);
        return;
    }
    EndFade();
    m_Source->Stop();
}

void SoundAgentHelper::Pause(float fadeOutSeconds) {
    if (m_Source == nullptr) {
        return;
    }
    if (fadeOutSeconds > 0.0f && GetGameObject().ActiveInHierarchy() && m_Source->IsPlaying()) {
        FadeTo(0.0f, fadeOutSeconds, AfterFade::Pause);
        return;
    }
    EndFade();
    m_Source->Pause();
}

void SoundAgentHelper::Resume(float fadeInSeconds) {
    if (m_Source == nullptr) {
        return;
    }
    m_Source->Resume();
    if (fadeInSeconds > 0.0f) {
        // This also replaces a pending pause. Resumed halfway through a pause's fade-out, the
        // share climbs from 0.5 to 1 over the full fade-in time, and the source is not paused at
        // the end.
        FadeTo(1.0f, fadeInSeconds, AfterFade::None);
        return;
    }
    EndFade();
    m_Fade = 1.0f;
    ApplyVolume();
}

void SoundAgentHelper::SetVolume(float volume) {
    m_SelfVolume = volume;
    ApplyVolume();
}

void SoundAgentHelper::SetPitch(float pitch) {
    if (m_Source != nullptr) {
        m_Source->SetPitch(pitch);
    }
}

bool SoundAgentHelper::IsPlaying() const {
    return m_IsWork || (m_Source != nullptr && m_Source->IsPlaying());
}

void SoundAgentHelper::FadeTo(float target, float seconds, AfterFade after) {
    m_Fading = true;
    // Starting from the present share lets a fade be reversed midway without a jump in volume.
    m_FadeFrom = m_Fade;
    m_FadeTarget = target;
    m_FadeSeconds = seconds;
    m_FadeTime = 0.0f;
    m_AfterFade = after;
}

void SoundAgentHelper::EndFade() {
    m_Fading = false;
    m_AfterFade = AfterFade::None;
}

void SoundAgentHelper::ApplyVolume() {
    if (m_Source != nullptr) {
        const float group = m_Group != nullptr ? m_Group->m_Volume : 1.0f;
        // The four factors multiply, so any one at 0 silences the sound: a user volume of 0.5,
        // group 0.8, sound 1 and fade 0.5 give 0.2.
        m_Source->SetVolume(m_SelfVolume * group * m_VolumeInSoundGroup * m_Fade);
    }
}

void SoundAgentHelper::OnUpdate() {
    if (m_Source == nullptr) {
        return;
    }
    if (m_Fading) {
        // Sounds keep real time: a faster game does not shorten their fades.
        m_FadeTime += GetWorld()->UnscaledDeltaTime();
        // Fades are only started with seconds above 0, so the division is defined. Fading from 1
        // to 0 over 2 seconds, after 0.5 seconds t is 0.25 and the share 0.75.
        const float t = std::clamp(m_FadeTime / m_FadeSeconds, 0.0f, 1.0f);
        m_Fade = m_FadeFrom + (m_FadeTarget - m_FadeFrom) * t;
        ApplyVolume();
        if (t >= 1.0f) {
            // Read before EndFade, which resets it to None.
            const AfterFade after = m_AfterFade;
            EndFade();
            if (after == AfterFade::Stop) {
                m_Source->Stop();
            } else if (after == AfterFade::Pause) {
                m_Source->Pause();
            }
        }
    }
    if (m_IsWork && !m_IsPause && !m_Source->IsPlaying() && !m_Source->IsPaused()) {
        OnFinish();
    }
}

void SoundAgentHelper::OnFinish() {
    // The agent is emptied before Release is called, so code reached from there sees it free and
    // holding id 0.
    const int id = std::exchange(m_SoundId, 0);
    m_IsWork = false;
    m_IsPause = false;
    EndFade();
    m_Source->SetClip(nullptr);
    if (GameEntry::Exists()) {
        GameEntry::Sound().Release(id);
    }
}

} // namespace brumbix
