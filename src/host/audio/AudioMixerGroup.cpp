/*
 * Holds a group's volume and mute, and works out its effective gain by walking up the parents on
 * each call, so a change higher up takes effect at the next one.
 */
#include "host/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

namespace brumbix::host {

AudioMixerGroup::AudioMixerGroup(std::string path, AudioMixerGroup* parent)
    : m_Path(std::move(path)), m_Parent(parent) {}

std::string AudioMixerGroup::Name() const {
    const auto slash = m_Path.rfind('/');
    return slash == std::string::npos ? m_Path : m_Path.substr(slash + 1);
}

void AudioMixerGroup::SetVolume(float volume) {
    // std::clamp would let NaN through, and it would then spoil each product in Gain.
    if (!std::isnan(volume)) {
        m_Volume.store(std::clamp(volume, 0.0f, 1.0f), std::memory_order_relaxed);
    }
}

float AudioMixerGroup::Gain() const {
    float gain = 1.0f;
    for (const AudioMixerGroup* group = this; group != nullptr; group = group->m_Parent) {
        if (group->Mute()) {
            return 0.0f;
        }
        gain *= group->Volume();
    }
    return gain;
}

} // namespace brumbix::host
