#pragma once

#include "host/asset/Asset.h"

#include <cstdint>
#include <span>
#include <vector>

namespace brumbix::host {

// Decoded sound: interleaved 32-bit float samples at the clip's own rate and channel count.
class AudioClipAsset final : public Asset {
public:
    AudioClipAsset(std::string name, int frequency, int channels, std::vector<float> samples)
        : Asset(AssetKind::AudioClip, std::move(name)), m_Frequency(frequency), m_Channels(channels),
          m_Samples(std::move(samples)) {}

    int Frequency() const { return m_Frequency; }
    int Channels() const { return m_Channels; }
    const std::vector<float>& Samples() const { return m_Samples; }
    std::size_t FrameCount() const { return m_Samples.size() / static_cast<std::size_t>(m_Channels); }
    // Seconds.
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(m_Frequency); }

    // Decodes WAV (with SDL's own reader) or Ogg Vorbis (with SDL_mixer, which needs an audio device: with
    // SDL_AUDIODRIVER=dummy a silent one serves); anything else is damaged and gives none with the reason.
    [[nodiscard]] static AssetResult Decode(std::string name, std::span<const std::uint8_t> bytes);

private:
    int m_Frequency;
    int m_Channels;
    std::vector<float> m_Samples;
};

} // namespace brumbix::host
