#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace brumbix::host {

// A decoded sound: interleaved stereo float samples at the mixer's rate. Shared by the asset that loaded
// it and every source that plays it.
class AudioClip {
public:
    // `samples` are interleaved stereo at kAudioSampleRate; an odd last value is dropped.
    AudioClip(std::string name, std::vector<float> samples);

    // Decodes a WAV file (any rate, width and channel count SDL reads), or an Ogg Vorbis file while a
    // sound device is open. None, with the reason in `r_error`, when the bytes cannot be decoded.
    static std::shared_ptr<AudioClip> Decode(std::string name, std::span<const std::uint8_t> bytes,
                                             std::string& r_error);

    const std::string& Name() const { return m_Name; }
    std::int64_t Frames() const { return static_cast<std::int64_t>(m_Samples.size()) / 2; }
    // Seconds.
    float Length() const;
    std::span<const float> Samples() const { return m_Samples; }

private:
    std::string m_Name;
    std::vector<float> m_Samples;
};

} // namespace brumbix::host
