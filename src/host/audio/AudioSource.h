#pragma once

#include <memory>
#include <mutex>
#include <span>

namespace brumbix::host {

class AudioClip;
class AudioMixer;
class AudioMixerGroup;

// One playing voice of the mixer: a clip with its play head, loop, volume, pitch, pan and mute, routed to
// a mixer group. Made and used on the main thread; the mixer thread reads it and moves its play head.
// A source outlives its mixer safely: it then keeps its settings and plays nothing.
class AudioSource {
public:
    explicit AudioSource(AudioMixer& mixer);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Replacing the clip stops the source.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return m_Clip; }
    // None: the source plays straight to the master output.
    void SetOutput(AudioMixerGroup* group);
    AudioMixerGroup* Output() const { return m_Output; }

    // The play head, in seconds; clamped to the clip. Set before Play, it is where the sound starts.
    float Time() const;
    void SetTime(float seconds);
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop);
    // 0..1.
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    // Speed and tone together; 0..3 (0 holds the play head).
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch);
    // -1 (left only) .. 1 (right only).
    float PanStereo() const { return m_PanStereo; }
    void SetPanStereo(float pan);
    // A muted source still plays and ends; it is only not heard.
    bool Mute() const { return m_Mute; }
    void SetMute(bool mute);
    // Kept for callers that set them; the mixer has no listener and plays every sound flat.
    float SpatialBlend() const { return m_SpatialBlend; }
    void SetSpatialBlend(float blend) { m_SpatialBlend = blend; }
    float MaxDistance() const { return m_MaxDistance; }
    void SetMaxDistance(float distance) { m_MaxDistance = distance; }
    float DopplerLevel() const { return m_DopplerLevel; }
    void SetDopplerLevel(float level) { m_DopplerLevel = level; }

    // Plays from the play head, unpaused. Nothing without a clip.
    void Play();
    // Holds the play head; IsPlaying reads false until Resume.
    void Pause();
    void Resume();
    // Ends the sound; the play head goes back to the start.
    void Stop();
    // Playing and not paused. False once a sound that does not loop has reached its end.
    bool IsPlaying() const;
    bool IsPaused() const;

private:
    friend class AudioMixer;

    std::unique_lock<std::mutex> Lock() const;
    // On the mixer thread, under the mixer's lock.
    void MixInto(std::span<float> out);
    void AdvanceBy(double seconds);
    void EndLocked();
    // Clip frames per output frame.
    double StepLocked() const;

    AudioMixer* m_Mixer;
    std::shared_ptr<const AudioClip> m_Clip;
    AudioMixerGroup* m_Output = nullptr;
    double m_Position = 0.0; // in frames of the clip
    bool m_Playing = false;
    bool m_Paused = false;
    bool m_Loop = false;
    bool m_Mute = false;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    float m_PanStereo = 0.0f;
    float m_SpatialBlend = 0.0f;
    float m_MaxDistance = 500.0f;
    float m_DopplerLevel = 1.0f;
};

} // namespace brumbix::host
