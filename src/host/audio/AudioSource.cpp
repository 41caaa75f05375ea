/*
 * Plays one clip through a mixer: setters and transport calls change the state under the mixer's
 * lock, and the mixer calls MixInto or AdvanceBy with that lock already held. The play head is a
 * fractional position in the clip's own frames, so rate and pitch differences come down to how far
 * it moves per output frame. Stopping, changing the clip and running out all go through EndLocked,
 * which rewinds to the start.
 */
#include "host/audio/AudioSource.h"

#include "host/audio/AudioClip.h"
#include "host/audio/AudioFormat.h"
#include "host/audio/AudioMixer.h"
#include "host/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brumbix::host {
namespace {

// NaN leaves the setting as it was.
void SetClamped(float& r_field, float value, float low, float high) {
    if (!std::isnan(value)) {
        r_field = std::clamp(value, low, high);
    }
}

} // namespace

// The mixer stores this object's address, so the source must stay where it was made until it
// detaches.
AudioSource::AudioSource(AudioMixer& mixer) : m_Mixer(&mixer) {
    mixer.Attach(*this);
}

AudioSource::~AudioSource() {
    if (m_Mixer != nullptr) {
        m_Mixer->Detach(*this);
    }
}

// Once the mixer is gone there is no thread to guard against, so an empty lock that holds nothing
// is returned and the setters still work.
std::unique_lock<std::mutex> AudioSource::Lock() const {
    return m_Mixer != nullptr ? std::unique_lock<std::mutex>(m_Mixer->m_Mutex)
                              : std::unique_lock<std::mutex>();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // The old clip is let go after the lock, on this thread, so the mixer thread never frees one.
    std::shared_ptr<const AudioClip> old;
    {
        const auto lock = Lock();
        old = std::exchange(m_Clip, std::move(clip));
        // The position counts frames of the old clip and means nothing in the new one, so playback
        // ends and Play has to be called again.
        EndLocked();
    }
}

void AudioSource::SetOutput(AudioMixerGroup* group) {
    const auto lock = Lock();
    m_Output = group;
}

float AudioSource::Time() const {
    const auto lock = Lock();
    return m_Clip != nullptr ? static_cast<float>(m_Position / m_Clip->Frequency()) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    const auto lock = Lock();
    if (m_Clip == nullptr || std::isnan(seconds)) {
        return;
    }
    const auto frames = static_cast<double>(m_Clip->FrameCount());
    // Seconds become frames: 0.5 at 22050 is frame 11025. The end itself is allowed; the next mix
    // then wraps a looping source or ends a one-shot.
    m_Position = std::clamp(static_cast<double>(seconds) * m_Clip->Frequency(), 0.0, frames);
}

void AudioSource::SetLoop(bool loop) {
    const auto lock = Lock();
    m_Loop = loop;
}

void AudioSource::SetVolume(float volume) {
    const auto lock = Lock();
    SetClamped(m_Volume, volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    const auto lock = Lock();
    SetClamped(m_Pitch, pitch, 0.0f, 3.0f);
}

void AudioSource::SetPanStereo(float pan) {
    const auto lock = Lock();
    SetClamped(m_PanStereo, pan, -1.0f, 1.0f);
}

void AudioSource::SetMute(bool mute) {
    const auto lock = Lock();
    m_Mute = mute;
}

void AudioSource::Play() {
    const auto lock = Lock();
    if (m_Clip == nullptr) {
        return;
    }
    // The position is left alone, so this continues a paused source where it stopped, and calling
    // it on one that is already playing does not restart it.
    m_Playing = true;
    m_Paused = false;
}

void AudioSource::Pause() {
    const auto lock = Lock();
    if (m_Playing) {
        m_Paused = true;
    }
}

void AudioSource::Resume() {
    const auto lock = Lock();
    // m_Playing is untouched, so a stopped source stays stopped.
    m_Paused = false;
}

void AudioSource::Stop() {
    const auto lock = Lock();
    EndLocked();
}

bool AudioSource::IsPlaying() const {
    const auto lock = Lock();
    return m_Playing && !m_Paused;
}

bool AudioSource::IsPaused() const {
    const auto lock = Lock();
    return m_Playing && m_Paused;
}

// The caller must already hold the lock. Taking it again here would deadlock, because std::mutex
// is not recursive.
void AudioSource::EndLocked() {
    m_Playing = false;
    m_Paused = false;
    m_Position = 0.0;
}

// Clip frames to move per output frame: a 22050 clip at pitch 1 steps 0.5, a 44100 clip at pitch 2
// steps 2. At pitch 0 the head stands still. Needs a clip to be set.
double AudioSource::StepLocked() const {
    return static_cast<double>(m_Pitch) * m_Clip->Frequency() / kAudioSampleRate;
}

// Adds to the buffer and never overwrites it, as other sources share it. Runs with the mixer's
// lock held by Render, so it must not call the public methods, which lock again.
void AudioSource::MixInto(std::span<float> out) {
    if (!m_Playing || m_Paused || m_Clip == nullptr) {
        return;
    }
    const std::span<const float> samples = m_Clip->Samples();
    const auto channels = static_cast<std::size_t>(m_Clip->Channels());
    // A mono clip feeds its single sample to both sides; channels past the second are skipped.
    const std::size_t rightOffset = channels > 1 ? 1 : 0;
    const auto frames = static_cast<double>(m_Clip->FrameCount());
    // For an empty clip this wraps around, but the first check in the loop ends playback before
    // the value is used.
    const auto last = static_cast<std::size_t>(m_Clip->FrameCount()) - 1;
    const AudioMixerGroup& output = m_Output != nullptr ? *m_Output : m_Mixer->Master();
    // A muted source gets zero gain but still runs through the loop, so its play head keeps moving
    // and it ends on time.
    const float gain = m_Mute ? 0.0f : m_Volume * output.Gain();
    // Panning only lowers the opposite side: a pan of 0.25 gives left 0.75 and right 1, and the
    // centre leaves both at full gain.
    const float left = gain * (m_PanStereo > 0.0f ? 1.0f - m_PanStereo : 1.0f);
    const float right = gain * (m_PanStereo < 0.0f ? 1.0f + m_PanStereo : 1.0f);
    const double step = StepLocked();
    for (std::size_t f = 0; f < out.size() / 2; ++f) {
        if (m_Position >= frames) {
            if (!m_Loop || frames == 0.0) {
                EndLocked();
                return;
            }
            // The fraction past the end is kept so that the loop stays in time: 100.5 in a clip of
            // 100 frames becomes 0.5, not 0.
            m_Position = std::fmod(m_Position, frames);
        }
        // Linear interpolation between the two frames around the play head; past the last frame a loop
        // reads its first, a one-shot holds its last.
        const auto i = static_cast<std::size_t>(m_Position);
        const std::size_t next = i < last ? i + 1 : (m_Loop ? 0 : last);
        // The weight of the next frame: at position 2.25 it is 0.25, so samples of 0.4 and 0.8 mix
        // to 0.5.
        const auto t = static_cast<float>(m_Position - static_cast<double>(i));
        const float* a = &samples[i * channels];
        const float* b = &samples[next * channels];
        out[2 * f] += (a[0] + (b[0] - a[0]) * t) * left;
        out[2 * f + 1] += (a[rightOffset] + (b[rightOffset] - a[rightOffset]) * t) * right;
        m_Position += step;
    }
    // A sound that ends exactly on the last frame of the buffer reads as ended now, not a buffer later.
    if (m_Position >= frames && !m_Loop) {
        EndLocked();
    }
}

void AudioSource::AdvanceBy(double seconds) {
    if (!m_Playing || m_Paused || m_Clip == nullptr) {
        return;
    }
    const auto length = static_cast<double>(m_Clip->FrameCount());
    // Seconds go straight to clip frames, with no output rate involved: 0.5 seconds at pitch 2
    // moves a 44100 clip on by 44100 frames.
    m_Position += seconds * m_Pitch * m_Clip->Frequency();
    if (m_Position < length) {
        return;
    }
    // An empty clip ends even when looping, since fmod by zero would make the position NaN.
    if (m_Loop && length > 0.0) {
        m_Position = std::fmod(m_Position, length);
    } else {
        EndLocked();
    }
}

} // namespace brumbix::host
