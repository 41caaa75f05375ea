/*
 * Tests turning encoded bytes into float samples, and the clip's own rules for frames, rate and
 * ownership. Wav builds small PCM files in memory, with Put laying down the number fields, so the
 * expected rate, channel count and sample level are known without any files on disk. Refusals are
 * matched by their message, and the last two tests skip decoding and construct clips from raw
 * samples.
 */
#include "host/audio/AudioClip.h"

#include "host/audio/AudioFormat.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace brumbix::host {
namespace {

// Appends the lowest `size` bytes of the value, least significant first, as WAV stores its
// numbers: 44100 in two bytes becomes 0x44, 0xAC.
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
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes, hence 36 plus
    // the data.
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
            // 8-bit WAV samples are unsigned around 128, while 16-bit ones are signed around 0. A
            // value of 0.5 gives 191 here and 16383 below; dropping the fraction is one reason the
            // decoding test compares with a tolerance of 0.01.
            Put(bytes, static_cast<std::uint32_t>(128 + value * 127), 1);
        } else {
            Put(bytes, static_cast<std::uint32_t>(static_cast<std::int16_t>(value * 32767)), 2);
        }
    }
    return bytes;
}

TEST(AudioClipTest, DecodesWavOfAnyRateAndWidthToFloatInUpToTwoChannels) {
    const struct {
        int rate;
        int channels;
        int bits;
        int frames;
    } cases[] = {
        {44100, 2, 16, 4410}, {44100, 1, 16, 4410}, {22050, 1, 8, 2205},
        {48000, 2, 16, 4800}, {11025, 4, 8, 1103},
    };
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.rate) + " Hz, " + std::to_string(c.channels) + " ch, " +
                                 std::to_string(c.bits) + " bit";
        const auto decoded = AudioClip::Decode("Sound/click", Wav(c.rate, c.channels, c.bits, c.frames, 0.5));
        ASSERT_TRUE(decoded) << what << ": " << decoded.error();
        const auto& clip = decoded.value();
        ASSERT_NE(clip, nullptr) << what;
        EXPECT_EQ(clip->Frequency(), c.rate) << what;
        // Four channels come back as two, yet the frame count stays that of the file.
        EXPECT_EQ(clip->Channels(), std::min(c.channels, 2)) << what;
        EXPECT_EQ(clip->FrameCount(), c.frames) << what;
        for (const float sample : clip->Samples()) {
            ASSERT_NEAR(sample, 0.5f, 0.01f) << what;
        }
    }
}

TEST(AudioClipTest, RefusesWhatItCannotDecodeWithTheClipsName) {
    std::vector<std::uint8_t> truncated = Wav(44100, 2, 16, 100, 0.5);
    // Thirty bytes keep the RIFF and WAVE tags but end inside the format fields, so the data is
    // recognised as WAV and then fails to read. That gives a different reason from data with no
    // known tag.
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
        const auto decoded = AudioClip::Decode(c.name, c.bytes);
        EXPECT_FALSE(decoded) << c.name;
        EXPECT_NE(
            decoded.error().find(std::string("Cannot decode the audio clip '") + c.name + "': " + c.reason),
            std::string::npos)
            << decoded.error();
    }
}

TEST(AudioClipTest, KeepsWholeFramesAndMakesSenseOfABadRateOrChannelCount) {
    // The one sample too many cannot fill a stereo frame and is dropped, leaving 22050 frames,
    // exactly one second.
    const AudioClip odd(22050, 2, std::vector<float>(2 * 22050 + 1, 0.1f));
    EXPECT_EQ(odd.FrameCount(), 22050);
    EXPECT_EQ(odd.Samples().size(), static_cast<std::size_t>(2 * 22050));
    EXPECT_FLOAT_EQ(odd.Length(), 1.0f);
    // A rate of 0 becomes kAudioSampleRate and 0 channels become one, so kAudioSampleRate samples
    // last one second and Length has no zero to divide by.
    const AudioClip bad(0, 0, std::vector<float>(kAudioSampleRate, 0.1f));
    EXPECT_EQ(bad.Frequency(), kAudioSampleRate);
    EXPECT_EQ(bad.Channels(), 1);
    EXPECT_FLOAT_EQ(bad.Length(), 1.0f);
}

TEST(AudioClipTest, SharesSamplesHeldElsewhereAndKeepsTheirOwnerAlive) {
    auto held = std::make_shared<std::vector<float>>(std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f});
    const std::weak_ptr<std::vector<float>> watch = held;
    // The clip takes the samples by reference together with a shared pointer to their owner. Once
    // `held` is reset, the clip's share is what keeps the vector alive, which the weak pointer
    // shows. Five samples make two stereo frames, so the fifth is left out.
    const AudioClip clip(kAudioSampleRate, 2, *held, held);
    held.reset();
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(clip.FrameCount(), 2);
    EXPECT_EQ(clip.Samples()[3], 0.4f);
}

} // namespace
} // namespace brumbix::host
