/*
 * Tests who moves the play heads: the sound device while one is open, the frame time passed to
 * Update otherwise. The fixture provides a mixer with a source already playing, and each test puts
 * its own AudioSystem on that mixer. Cases cover headless runs, opening and closing a device,
 * decoding Ogg with a device open, and a driver that fails to open.
 */
#include "host/audio/AudioSystem.h"

#include "host/audio/AudioClip.h"
#include "host/audio/AudioFormat.h"
#include "host/audio/AudioMixer.h"
#include "host/audio/AudioSource.h"
#include "support/LogCapture.h"

#include <SDL.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace brumbix::host {
namespace {

class AudioSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One second of stereo silence; the tests look at the play head and not at the sound.
        m_Source.SetClip(
            std::make_shared<AudioClip>(kAudioSampleRate, 2, std::vector<float>(2 * kAudioSampleRate)));
        m_Source.Play();
    }

    test::LogCapture m_Log;
    AudioMixer m_Mixer;
    // Must stay declared after m_Mixer: it is constructed from the mixer, and members are built in
    // declaration order and destroyed in reverse.
    AudioSource m_Source{m_Mixer};
};

TEST_F(AudioSystemTest, HeadlessOpensNoDeviceAndFrameTimeEndsTheSound) {
    AudioSystem audio(m_Mixer);
    EXPECT_FALSE(audio.Open(true));
    EXPECT_FALSE(audio.HasDevice());
    audio.Update(0.5f);
    EXPECT_NEAR(m_Source.Time(), 0.5f, 1e-4);
    // The second half second reaches the clip's end, so the source stops with no device involved.
    audio.Update(0.5f);
    EXPECT_FALSE(m_Source.IsPlaying());
    EXPECT_TRUE(m_Log.Warnings().empty());
}

TEST_F(AudioSystemTest, InAWindowTheDeviceMovesThePlayHeadsNotTheFrameTime) {
    AudioSystem audio(m_Mixer);
    ASSERT_TRUE(audio.Open(false)) << "the dummy driver opens";
    EXPECT_TRUE(audio.Open(false)) << "opening twice keeps the device";
    // The device mixes in real time, far less than the frame time handed to Update here.
    m_Source.SetClip(
        std::make_shared<AudioClip>(kAudioSampleRate, 1, std::vector<float>(30 * kAudioSampleRate)));
    // SetClip stopped the source, so it has to be started again. Sixty seconds of frame time would
    // end this 30-second clip if Update moved the play head.
    m_Source.Play();
    audio.Update(60.0f);
    EXPECT_TRUE(m_Source.IsPlaying());
    audio.Close();
    EXPECT_FALSE(audio.HasDevice());
    // Closing also shuts down SDL's audio subsystem, not just the device.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    audio.Update(60.0f);
    EXPECT_FALSE(m_Source.IsPlaying()) << "silent once closed: the frame time ends it";
}

TEST_F(AudioSystemTest, AnOggClipDecodesWhileTheDeviceIsOpen) {
    const char* source = std::getenv("BRUMBIX_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::ifstream in(std::filesystem::path(source) / "tests/host/audio/data/half-second-tone.ogg",
                     std::ios::binary);
    // The extra parentheses keep the compiler from reading this as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    EXPECT_FALSE(AudioClip::Decode("tone", bytes)) << "no device yet";
    AudioSystem audio(m_Mixer);
    ASSERT_TRUE(audio.Open(false));
    const auto clip = AudioClip::Decode("tone", bytes);
    ASSERT_TRUE(clip) << clip.error();
    EXPECT_NEAR(clip.value()->Length(), 0.5f, 1e-3);
}

TEST_F(AudioSystemTest, ADeviceThatDoesNotOpenLeavesTheSilentBackEnd) {
    // Override priority makes the hint win over a driver chosen through the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    AudioSystem audio(m_Mixer);
    EXPECT_FALSE(audio.Open(false));
    // Hints apply to the whole process, so the made-up driver is cleared before it can affect
    // other tests.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    // The reason waits for the game's log; nothing is printed here.
    EXPECT_TRUE(m_Log.Warnings().empty());
    // rfind from position 0 can match at the very start alone, so this checks that the message
    // begins with the text.
    EXPECT_EQ(audio.Failure().rfind("No sound", 0), 0u) << audio.Failure();
    audio.Update(1.0f);
    EXPECT_FALSE(m_Source.IsPlaying()) << "the sound ends by itself";
}

} // namespace
} // namespace brumbix::host
