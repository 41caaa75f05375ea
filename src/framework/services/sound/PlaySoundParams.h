#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/core/pool/IReference.h"

#include <functional>

namespace brumbix {

// Called once a sound has been handed to the back-end, with the back-end's handle of the playing sound.
using PlaySoundCallback = std::function<void(ObjectRef handle)>;

// The settings of one play, pooled; Clear puts the defaults back.
class PlaySoundParams final : public IReference {
public:
    static constexpr float DefaultMaxDistance = 100.0f;

    // Start position in the clip, seconds.
    float Time() const { return m_Time; }
    void SetTime(float time) { m_Time = time; }
    bool MuteInSoundGroup() const { return m_MuteInSoundGroup; }
    void SetMuteInSoundGroup(bool mute) { m_MuteInSoundGroup = mute; }
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    // The sound table's priority; agents are not chosen by it.
    int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }
    float VolumeInSoundGroup() const { return m_VolumeInSoundGroup; }
    void SetVolumeInSoundGroup(float volume) { m_VolumeInSoundGroup = volume; }
    void SetVolume(float volume) { m_VolumeInSoundGroup = volume; }
    // On start and resume.
    float FadeInSeconds() const { return m_FadeInSeconds; }
    void SetFadeInSeconds(float seconds) { m_FadeInSeconds = seconds; }
    // On stop and pause.
    float FadeOutSeconds() const { return m_FadeOutSeconds; }
    void SetFadeOutSeconds(float seconds) { m_FadeOutSeconds = seconds; }
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch) { m_Pitch = pitch; }
    float PanStereo() const { return m_PanStereo; }
    void SetPanStereo(float pan) { m_PanStereo = pan; }
    // 0 flat, 1 positional.
    float SpatialBlend() const { return m_SpatialBlend; }
    void SetSpatialBlend(float blend) { m_SpatialBlend = blend; }
    float MaxDistance() const { return m_MaxDistance; }
    void SetMaxDistance(float distance) { m_MaxDistance = distance; }
    float DopplerLevel() const { return m_DopplerLevel; }
    void SetDopplerLevel(float level) { m_DopplerLevel = level; }
    const PlaySoundCallback& Callback() const { return m_Callback; }
    void SetCallback(PlaySoundCallback callback) { m_Callback = std::move(callback); }

    void Clear() override;

private:
    float m_Time = 0.0f;
    bool m_MuteInSoundGroup = false;
    bool m_Loop = false;
    int m_Priority = 0;
    float m_VolumeInSoundGroup = 1.0f;
    float m_FadeInSeconds = 0.0f;
    float m_FadeOutSeconds = 0.0f;
    float m_Pitch = 1.0f;
    float m_PanStereo = 0.0f;
    float m_SpatialBlend = 0.0f;
    float m_MaxDistance = DefaultMaxDistance;
    float m_DopplerLevel = 1.0f;
    PlaySoundCallback m_Callback;
};

} // namespace brumbix
