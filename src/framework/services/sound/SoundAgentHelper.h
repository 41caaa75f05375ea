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

// One agent of a sound group: an audio source that plays one sound at a time, with its fades. A sound
// that ends by itself (or once stopped) is released to the sound module at the agent's next update.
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
    // Both fade out over the sound's fade-out time, then stop or pause.
    void Stop();
    void Pause();
    // Resumes a paused sound (or one fading out to a pause) with the sound's fade-in.
    void Resume();
    // The agent's own volume, multiplied with the group's and the sound's.
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);

    // Heard now: playing and not paused (a sound fading out still counts).
    bool IsPlaying() const;
    // The id of the sound it holds; 0 for none.
    int SoundId() const { return m_SoundId; }
    const host::AudioSource* Source() const { return m_Source.get(); }

    std::unique_ptr<host::Component> Clone() const override;

protected:
    void OnUpdate() override;

private:
    enum class AfterFade { None, Stop, Pause };

    void StartFade(float seconds, float towards, AfterFade after);
    void ApplyVolume();
    void ReleaseSound();

    std::unique_ptr<host::AudioSource> m_Source;
    const SoundGroup* m_Group = nullptr;
    int m_SoundId = 0;
    float m_Volume = 1.0f;
    float m_VolumeInSoundGroup = 1.0f;
    float m_FadeInSeconds = 0.0f;
    float m_FadeOutSeconds = 0.0f;
    // The fade's share of the volume, moving towards m_FadeTarget at m_FadeSpeed per second.
    float m_Fade = 1.0f;
    float m_FadeTarget = 1.0f;
    float m_FadeSpeed = 0.0f;
    AfterFade m_AfterFade = AfterFade::None;
};

} // namespace brumbix
