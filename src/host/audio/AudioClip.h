#pragma once

#include "host/Result.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace brumbix::host {

// A decoded sound: interleaved float samples at the clip's own rate, in one channel or more (the mixer
// plays the first two; one plays on both sides). Shared by whatever loaded it and every source playing it.
class AudioClip {
public:
    // A rate below 1 reads as the mixer's rate, a channel count below 1 as one; a last partial frame is
    // dropped.
    AudioClip(int frequency, int channels, std::vector<float> samples);
    // Samples held elsewhere (by a loaded asset), kept alive by `owner` as long as the clip lives.
    AudioClip(int frequency, int channels, std::span<const float> samples, std::shared_ptr<const void> owner);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Decodes a WAV file (any rate, width and channel count SDL reads), or an Ogg Vorbis file while a
    // sound device is open, keeping its rate and up to two channels. Fails (naming the clip by `name`)
    // when the bytes cannot be decoded.
    [[nodiscard]] static Result<std::shared_ptr<AudioClip>> Decode(const std::string& name,
                                                                   std::span<const std::uint8_t> bytes);

    int Frequency() const { return m_Frequency; }
    int Channels() const { return m_Channels; }
    std::span<const float> Samples() const { return m_Samples; }
    std::int64_t FrameCount() const { return static_cast<std::int64_t>(m_Samples.size()) / m_Channels; }
    // Seconds.
    float Length() const;

private:
    int m_Frequency;
    int m_Channels;
    std::vector<float> m_Own;
    std::shared_ptr<const void> m_Owner;
    std::span<const float> m_Samples; // whole frames of m_Own or of the owner's
};

} // namespace brumbix::host
