#include "host/audio/AudioClip.h"

#include "host/audio/AudioFormat.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix::host {
namespace {

void Put(std::vector<std::uint8_t>& r_bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        r_bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// A PCM WAV file of `frames` frames; each sample is `value` (of full scale) on every channel.
std::vector<std::uint8_t> Wav(int rate, int channels, int bits, int frames, double value) {
    const int bytesPerSample = bits / 8;
    const auto dataSize = static_cast<std::uint32_t>(frames * channels * bytesPerSample);
    std::vector<std::uint8_t> bytes = {'R', 'I', 'F', 'F'};
    Put(bytes, 36 + dataSize, 4);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put(bytes, 16, 4);
    Put(bytes, 1, 2); // PCM
    Put(bytes, static_cast<std::uint32_t>(channels), 2);
    Put(bytes, static_cast<std::uint32_t>(rate), 4);
    Put(bytes, static_cast<std::uint32_t>(rate * channels * bytesPerSample), 4);
    Put(bytes, static_cast<std::uint32_t>(channels * bytesPerSample), 2);
    Put(bytes, static_cast<std::uint32_t>(bits), 2);
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    Put(bytes, dataSize, 4);
    for (int i = 0; i < frames * channels; ++i) {
        if (bits == 8) {
            Put(bytes, static_cast<std::uint32_t>(128 + value * 127), 1);
        } else {
            Put(bytes, static_cast<std::uint32_t>(static_cast<std::int16_t>(value * 32767)), 2);
        }
    }
    return bytes;
}

TEST(AudioClipTest, DecodesWavOfAnyRateWidthAndChannelsToStereoAtTheMixerRate) {
    const struct {
        int rate;
        int channels;
        int bits;
        int frames;
    } cases[] = {
        {44100, 2, 16, 4410}, {44100, 1, 16, 4410}, {22050, 1, 8, 2205},
        {48000, 2, 16, 4800}, {11025, 2, 8, 1103},
    };
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.rate) + " Hz, " + std::to_string(c.channels) + " ch, " +
                                 std::to_string(c.bits) + " bit";
        std::string error;
        const auto clip =
            AudioClip::Decode("Sound/click", Wav(c.rate, c.channels, c.bits, c.frames, 0.5), error);
        ASSERT_NE(clip, nullptr) << what << ": " << error;
        EXPECT_EQ(clip->Name(), "Sound/click");
        EXPECT_NEAR(clip->Length(), static_cast<float>(c.frames) / static_cast<float>(c.rate), 2e-3) << what;
        ASSERT_GT(clip->Frames(), 100) << what;
        // Away from the edges, where resampling filters ring, both channels hold the value.
        const auto middle = static_cast<std::size_t>(clip->Frames() / 2) * 2;
        EXPECT_NEAR(clip->Samples()[middle], 0.5f, 0.02f) << what;
        EXPECT_NEAR(clip->Samples()[middle + 1], 0.5f, 0.02f) << what;
    }
}

TEST(AudioClipTest, RefusesWhatItCannotDecodeWithTheClipsName) {
    std::vector<std::uint8_t> truncated = Wav(44100, 2, 16, 100, 0.5);
    truncated.resize(30);
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "neither a WAV nor an Ogg file"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "neither a WAV nor an Ogg file"},
        {"truncated", truncated, "not a readable WAV file"},
        // Without a sound device, as in every headless run.
        {"ogg", {'O', 'g', 'g', 'S', 0, 2}, "an Ogg clip can only be decoded while a sound device is open"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(AudioClip::Decode(c.name, c.bytes, error), nullptr) << c.name;
        EXPECT_NE(error.find(std::string("Cannot decode the audio clip '") + c.name + "': " + c.reason),
                  std::string::npos)
            << error;
    }
}

TEST(AudioClipTest, KeepsWholeFramesOfTheSamplesGiven) {
    const AudioClip clip("odd", std::vector<float>(2 * kAudioSampleRate + 1, 0.1f));
    EXPECT_EQ(clip.Frames(), kAudioSampleRate);
    EXPECT_EQ(clip.Samples().size(), static_cast<std::size_t>(2 * kAudioSampleRate));
    EXPECT_FLOAT_EQ(clip.Length(), 1.0f);
}

} // namespace
} // namespace brumbix::host
