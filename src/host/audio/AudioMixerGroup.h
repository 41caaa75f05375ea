#pragma once

#include <atomic>
#include <string>

namespace brumbix::host {

// One output group of the mixer, named by its path from the root ("Master/Music/0"). Its volume and mute
// apply to every source routed to it and to every group below it.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string path, AudioMixerGroup* parent);
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    const std::string& Path() const { return m_Path; }
    // The last part of the path.
    std::string Name() const;
    AudioMixerGroup* Parent() const { return m_Parent; }

    float Volume() const { return m_Volume.load(std::memory_order_relaxed); }
    // Clamped to 0..1; NaN is ignored.
    void SetVolume(float volume);
    bool Mute() const { return m_Mute.load(std::memory_order_relaxed); }
    void SetMute(bool mute) { m_Mute.store(mute, std::memory_order_relaxed); }

    // The volume times every parent's; 0 when this group or one above it is muted.
    float Gain() const;

private:
    std::string m_Path;
    AudioMixerGroup* m_Parent;
    // Read by the mixer thread while the main thread may set them.
    std::atomic<float> m_Volume{1.0f};
    std::atomic<bool> m_Mute{false};
};

} // namespace brumbix::host
