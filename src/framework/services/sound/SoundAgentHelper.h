#pragma once

#include "host/scene/Component.h"

#include <memory>

namespace brumbix {

namespace host {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
} // namespace host

class LoadSoundAsset;
struct SoundGroup;

// One agent of a sound group: an audio source that plays one sound at a time, with its fades. It is
// working from the moment it takes a sound until that sound has ended (by itself or stopped) and been
// released to the sound module at the agent's next update; a paused sound keeps it working.
class SoundAgentHelper final : public host::Component {
public:
    SoundAgentHelper();
    ~SoundAgentHelper() override;

    // The group's settings outlive the agent (the sound component owns both).
    void Init(const SoundGroup& group, host::AudioMixer& mixer, host::AudioMixerGroup* output);

    // Applies the record's parameters and starts the clip: stopped at once when the record asks for a
    // stop, paused when it asks for a pause, else playing with its fade-in. A sound the agent still holds
    // is released first.
    void PlaySound(std::shared_ptr<const host::AudioClip> clip, LoadSoundAsset& record);
    // With the sound's own fades: fade-out for stop and pause, fade-in for resume. Nothing without a sound.
    void StopSound();
    void PauseSound();
    void ResumeSound();

    // Fades of the given seconds; 0, or an agent that is not active in the scene, acts at once. Starting
    // one ends the fade before it.
    void Play(float fadeInSeconds);
    void Stop(float fadeOutSeconds);
    void Pause(float fadeOutSeconds);
    void Resume(float fadeInSeconds);

    // The user's volume for the group, multiplied with the group's and the sound's.
    float Volume() const { return m_SelfVolume; }
    void SetVolume(float volume);
    void SetPitch(float pitch);

    // Busy: working (a sound assigned and not yet released, paused included) or the source is heard.
    bool IsPlaying() const;
    bool IsWorking() const { return m_IsWork; }
    bool IsPaused() const { return m_IsPause; }
    // The id of the sound it holds; 0 for none.
    int SoundId() const { return m_SoundId; }
    const host::AudioSource* Source() const { return m_Source.get(); }

    std::unique_ptr<host::Component> Clone() const override;

protected:
    void OnUpdate() override;

private:
    enum class AfterFade { None, Stop, Pause };

    // Moves the fade's share of the volume from where it is to `target` over `seconds` of frame time.
    void FadeTo(float target, float seconds, AfterFade after);
    void EndFade();
    void ApplyVolume();
    void OnFinish();

    std::unique_ptr<host::AudioSource> m_Source;
    const SoundGroup* m_Group = nullptr;
    int m_SoundId = 0;
    bool m_IsWork = false;
    bool m_IsPause = false;
    float m_SelfVolume = 1.0f;
    float m_VolumeInSoundGroup = 1.0f;
    float m_FadeInSeconds = 0.0f;
    float m_FadeOutSeconds = 0.0f;
    // The fade's share of the volume: it goes from m_FadeFrom to m_FadeTarget over m_FadeSeconds.
    float m_Fade = 1.0f;
    float m_FadeFrom = 1.0f;
    float m_FadeTarget = 1.0f;
    float m_FadeSeconds = 0.0f;
    float m_FadeTime = 0.0f;
    bool m_Fading = false;
    AfterFade m_AfterFade = AfterFade::None;
};

} // namespace brumbix
