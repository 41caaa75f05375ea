#pragma once

#include "host/audio/AudioMixerGroup.h"

#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <vector>

namespace brumbix::host {

class AudioSource;

// Our own small mixer: its groups, by path under "Master", and every source made on it. A sound device
// calls Render on its thread; without one, Advance moves the play heads with the frame time instead, so
// that a sound still ends by itself. Everything else is for the main thread.
class AudioMixer {
public:
    static constexpr std::string_view kMasterPath = "Master";

    AudioMixer();
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    AudioMixerGroup& Master() { return *m_Groups.front(); }
    // The group at `path` ("Master/Music/0"), made with any missing groups above it; the one there if it
    // exists. None for a path that does not start at "Master" or has an empty part.
    AudioMixerGroup* AddGroup(std::string_view path);
    AudioMixerGroup* FindGroup(std::string_view path) const;
    // Where agent `index` of a sound group plays: "Master/{group}/{index}" if the mixer has it, else
    // "Master/{group}", else none.
    AudioMixerGroup* FindAgentGroup(std::string_view group, int index) const;

    // Mixes every playing source into `out` (interleaved stereo), overwriting it, and moves their play
    // heads. Allocates nothing.
    void Render(std::span<float> out);
    // The silent back-end: moves every playing source's play head on by `seconds`, as if heard.
    void Advance(double seconds);

private:
    friend class AudioSource;

    void Attach(AudioSource& source);
    void Detach(AudioSource& source);

    // Guards the sources' playing state and the list of sources, between the main and mixer threads.
    mutable std::mutex m_Mutex;
    std::vector<std::unique_ptr<AudioMixerGroup>> m_Groups; // the master first; never removed
    std::vector<AudioSource*> m_Sources;
};

} // namespace brumbix::host
