/*
 * Keeps the tree of output groups and the list of attached sources, and drives those sources
 * either by rendering samples or by advancing time. Sources attach and detach themselves from
 * their constructor and destructor. One mutex covers the source list and the sources' playing
 * state, so a source cannot leave while a render is using it.
 */
#include "host/audio/AudioMixer.h"

#include "host/audio/AudioSource.h"

#include <algorithm>
#include <string>

namespace brumbix::host {

AudioMixer::AudioMixer() {
    // Master() returns the front element, so this group has to be first.
    m_Groups.push_back(std::make_unique<AudioMixerGroup>(std::string(kMasterPath), nullptr));
}

AudioMixer::~AudioMixer() {
    const std::lock_guard lock(m_Mutex);
    for (AudioSource* source : m_Sources) {
        // A source may outlive the mixer. Clearing both pointers keeps its destructor from
        // detaching and drops its link to a group that is about to be destroyed.
        source->m_Mixer = nullptr;
        source->m_Output = nullptr;
    }
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view path) const {
    for (const auto& group : m_Groups) {
        if (group->Path() == path) {
            return group.get();
        }
    }
    return nullptr;
}

// Walks the path one part at a time, making what is missing. For "Master/Music/0", at starts at 6;
// end is 12 for "Master/Music", then 14 for the full path, whose parent is the group before.
AudioMixerGroup* AudioMixer::AddGroup(std::string_view path) {
    if (path.substr(0, kMasterPath.size()) != kMasterPath) {
        return nullptr;
    }
    AudioMixerGroup* parent = &Master();
    std::size_t at = kMasterPath.size();
    while (at < path.size()) {
        // Refuses names that merely begin with the root's, such as "Masterful".
        if (path[at] != '/') {
            return nullptr;
        }
        const std::size_t end = std::min(path.find('/', at + 1), path.size());
        // An empty part, as in "Master//0" or a trailing slash, leaves nothing between the two
        // positions.
        if (end == at + 1) {
            return nullptr;
        }
        AudioMixerGroup* group = FindGroup(path.substr(0, end));
        if (group == nullptr) {
            m_Groups.push_back(std::make_unique<AudioMixerGroup>(std::string(path.substr(0, end)), parent));
            group = m_Groups.back().get();
        }
        parent = group;
        at = end;
    }
    return parent;
}

AudioMixerGroup* AudioMixer::FindAgentGroup(std::string_view group, int index) const {
    const std::string own = std::string(kMasterPath) + "/" + std::string(group);
    if (AudioMixerGroup* found = FindGroup(own + "/" + std::to_string(index))) {
        return found;
    }
    return FindGroup(own);
}

void AudioMixer::Render(std::span<float> out) {
    // Sources add to the buffer, so it has to start silent.
    std::fill(out.begin(), out.end(), 0.0f);
    const std::lock_guard lock(m_Mutex);
    for (AudioSource* source : m_Sources) {
        source->MixInto(out);
    }
    // Clamped after the whole sum, so loud sources can still cancel each other: 0.8 + 0.7 - 0.6
    // gives 0.9, not 0.4.
    for (float& sample : out) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
}

void AudioMixer::Advance(double seconds) {
    // Written as a negation so that NaN is refused along with zero and negative times.
    if (!(seconds > 0.0)) {
        return;
    }
    const std::lock_guard lock(m_Mutex);
    for (AudioSource* source : m_Sources) {
        source->AdvanceBy(seconds);
    }
}

void AudioMixer::Attach(AudioSource& source) {
    const std::lock_guard lock(m_Mutex);
    m_Sources.push_back(&source);
}

void AudioMixer::Detach(AudioSource& source) {
    const std::lock_guard lock(m_Mutex);
    std::erase(m_Sources, &source);
}

} // namespace brumbix::host
