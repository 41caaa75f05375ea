/*
 * Tests how sources, groups and the mixer turn clips into interleaved stereo output. A source is
 * built on a mixer, given a clip and started; Render then both writes sound and moves the play
 * head, while Advance moves it without output. Clips are synthetic, so each expected sample can be
 * worked out by hand: Constant shows gain and mixing, Ramp shows which frame was read. Further
 * tests cover play, pause and stop, the group tree, and destroying a source or the mixer first.
 */
#include "host/audio/AudioMixer.h"

#include "host/audio/AudioClip.h"
#include "host/audio/AudioFormat.h"
#include "host/audio/AudioSource.h"

#include <cctype>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace brumbix::host {
namespace {

// A clip whose every frame holds the same value on both channels.
std::shared_ptr<AudioClip> Constant(double seconds, float value = 0.5f) {
    // Frames are counted at the mixer's own rate, so at pitch 1 one clip frame is heard per output
    // frame.
    const auto frames = static_cast<std::size_t>(seconds * kAudioSampleRate);
    return std::make_shared<AudioClip>(kAudioSampleRate, 2, std::vector<float>(frames * 2, value));
}

// Frame i holds i / 1000 on the left and -i / 1000 on the right.
std::shared_ptr<AudioClip> Ramp(int frames) {
    // The value gives away the position: 0.0015 on the left means the play head was half way
    // between frames 1 and 2. The negated right side reveals swapped channels.
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        samples.push_back(static_cast<float>(i) / 1000.0f);
        samples.push_back(-static_cast<float>(i) / 1000.0f);
    }
    return std::make_shared<AudioClip>(kAudioSampleRate, 2, std::move(samples));
}

std::vector<float> Render(AudioMixer& mixer, int frames) {
    // 7 lies outside the range of mixed sound, so a sample that Render leaves unwritten shows up,
    // also where silence is expected.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 7.0f);
    mixer.Render(out);
    return out;
}

struct PlayHeadCase {
    const char* name;
    bool loop;
    float pitch;
    double seconds; // time moved on from the start of a one-second clip
    // Expected state after the move. A sound that has ended reports time 0, not the clip's length.
    bool playing;
    float time;
};

class PlayHeadTest : public ::testing::TestWithParam<std::tuple<PlayHeadCase, bool>> {};

// Both back-ends move the play head alike: the device's Render and the silent Advance.
TEST_P(PlayHeadTest, MovesWithPitchLoopsAndEndsByItself) {
    const auto& [c, silent] = GetParam();
    AudioMixer mixer;
    AudioSource source(mixer);
    source.SetClip(Constant(1.0));
    source.SetLoop(c.loop);
    source.SetPitch(c.pitch);
    source.Play();
    if (silent) {
        // Both branches cover the same span, one in seconds and one in whole frames. The cast can
        // drop part of a frame, which the tolerance of 1e-3 on the time absorbs.
        mixer.Advance(c.seconds);
    } else {
        Render(mixer, static_cast<int>(c.seconds * kAudioSampleRate));
    }
    EXPECT_EQ(source.IsPlaying(), c.playing) << c.name;
    EXPECT_FALSE(source.IsPaused()) << c.name;
    EXPECT_NEAR(source.Time(), c.time, 1e-3) << c.name;
}

// Combine runs the nine cases through both back-ends, 18 tests in all. The expected time is
// seconds times pitch, wrapped at the one-second clip when looping: 2.5 s at pitch 0.5 is 1.25, so
// 0.25. Pitch 9 is held to 3, since 0.3 s must arrive at 0.9. At pitch 0 the source stays playing
// without moving.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayHeadTest,
    ::testing::Combine(::testing::Values(PlayHeadCase{"half way", false, 1.0f, 0.5, true, 0.5f},
                                         PlayHeadCase{"to the end", false, 1.0f, 1.0, false, 0.0f},
                                         PlayHeadCase{"past the end", false, 1.0f, 1.5, false, 0.0f},
                                         PlayHeadCase{"loop wraps", true, 1.0f, 1.25, true, 0.25f},
                                         PlayHeadCase{"double speed", false, 2.0f, 0.3, true, 0.6f},
                                         PlayHeadCase{"double speed ends", false, 2.0f, 0.5, false, 0.0f},
                                         PlayHeadCase{"half speed loops", true, 0.5f, 2.5, true, 0.25f},
                                         PlayHeadCase{"pitch above range", false, 9.0f, 0.3, true, 0.9f},
                                         PlayHeadCase{"pitch 0 holds", false, 0.0f, 5.0, true, 0.0f}),
                       ::testing::Bool()),
    [](const auto& info) {
        // GoogleTest wants unique names of letters, digits and underscores. The suffix separates
        // the two back-ends, and "half way" becomes half_way_device.
        std::string name =
            std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? " silent" : " device");
        for (char& ch : name) {
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

TEST(AudioMixerTest, PitchResamplesWithLinearInterpolation) {
    struct Case {
        float pitch;
        std::vector<float> left; // the first frames heard
    };
    const Case cases[] = {
        {1.0f, {0.000f, 0.001f, 0.002f, 0.003f}},
        {0.5f, {0.000f, 0.0005f, 0.001f, 0.0015f}},
        {2.0f, {0.000f, 0.002f, 0.004f, 0.006f}},
        {1.5f, {0.000f, 0.0015f, 0.003f, 0.0045f}},
    };
    for (const Case& c : cases) {
        AudioMixer mixer;
        AudioSource source(mixer);
        source.SetClip(Ramp(100));
        source.SetPitch(c.pitch);
        source.Play();
        // Output frame f reads clip position f times pitch. At pitch 1.5, frame 1 falls between
        // 0.001 and 0.002 and gives 0.0015, while frame 2 lands exactly on 0.003.
        const std::vector<float> out = Render(mixer, 4);
        for (std::size_t f = 0; f < c.left.size(); ++f) {
            EXPECT_NEAR(out[2 * f], c.left[f], 1e-6) << "pitch " << c.pitch << " frame " << f;
            EXPECT_NEAR(out[2 * f + 1], -c.left[f], 1e-6) << "pitch " << c.pitch << " frame " << f;
        }
    }
}

// The step through a clip is its rate divided by the mixer's. At half the rate, the second output
// frame lies midway between 0.1 and 0.2, so 0.15 is heard; at double the rate every other sample
// is skipped, giving 0.1 and then 0.3.
TEST(AudioMixerTest, ClipsPlayAtTheirOwnRateAndMonoOnBothSides) {
    const struct {
        int frequency;
        int channels;
        std::vector<float> samples;
        std::vector<float> heard; // left, right of the first two frames
    } cases[] = {
        {kAudioSampleRate, 1, {0.1f, 0.2f, 0.3f}, {0.1f, 0.1f, 0.2f, 0.2f}},
        {kAudioSampleRate / 2, 2, {0.1f, -0.1f, 0.2f, -0.2f}, {0.1f, -0.1f, 0.15f, -0.15f}},
        {kAudioSampleRate * 2, 1, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}, {0.1f, 0.1f, 0.3f, 0.3f}},
        // Channels past the second are not heard.
        {kAudioSampleRate,
         3,
         {0.1f, 0.2f, 0.9f, 0.3f, 0.4f, 0.9f, 0.5f, 0.6f, 0.9f},
         {0.1f, 0.2f, 0.3f, 0.4f}},
    };
    for (const auto& c : cases) {
        AudioMixer mixer;
        AudioSource source(mixer);
        source.SetClip(std::make_shared<AudioClip>(c.frequency, c.channels, c.samples));
        source.Play();
        std::vector<float> out(c.heard.size(), 7.0f);
        mixer.Render(out);
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_NEAR(out[i], c.heard[i], 1e-6)
                << c.frequency << " Hz, " << c.channels << " ch, value " << i;
        }
        // Time follows the clip's own seconds, so two output frames move it equally far whatever
        // the clip's rate.
        EXPECT_NEAR(source.Time(), 2.0f / kAudioSampleRate, 1e-7) << c.frequency << " Hz: the clip's seconds";
    }
}

TEST(AudioMixerTest, ASoundEndsInsideTheBufferAndTheRestIsSilent) {
    AudioMixer mixer;
    AudioSource source(mixer);
    source.SetClip(Ramp(10));
    source.Play();
    // Sixteen frames are asked of a ten-frame clip. Index 2 * 9 is the left side of the last
    // frame, and from 2 * 10 on the buffer must hold exact zeros.
    const std::vector<float> out = Render(mixer, 16);
    EXPECT_NEAR(out[2 * 9], 0.009f, 1e-6);
    for (std::size_t i = 2 * 10; i < out.size(); ++i) {
        EXPECT_EQ(out[i], 0.0f) << i;
    }
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);
}

TEST(AudioMixerTest, ALoopReadsItsFirstFrameAfterItsLast) {
    AudioMixer mixer;
    AudioSource source(mixer);
    source.SetClip(Ramp(4));
    source.SetLoop(true);
    source.SetPitch(0.5f);
    // Starts on the last of four frames. At half speed the positions read are 3, 3.5 and 4, and 4
    // wraps to 0. Interpolation at 3.5 must therefore take frame 0 as its neighbour: (0.003 + 0) /
    // 2 = 0.0015.
    source.SetTime(3.0f / kAudioSampleRate);
    source.Play();
    const std::vector<float> out = Render(mixer, 3);
    // 0.003, then half way from frame 3 back to frame 0, then frame 0.
    EXPECT_NEAR(out[0], 0.003f, 1e-6);
    EXPECT_NEAR(out[2], 0.0015f, 1e-6);
    EXPECT_NEAR(out[4], 0.0f, 1e-6);
    EXPECT_TRUE(source.IsPlaying());
}

TEST(AudioMixerTest, PauseHoldsThePlayHeadAndResumeGoesOn) {
    AudioMixer mixer;
    AudioSource source(mixer);
    source.SetClip(Ramp(100));
    source.Play();
    Render(mixer, 10);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    const std::vector<float> paused = Render(mixer, 10);
    EXPECT_EQ(paused, std::vector<float>(20, 0.0f));
    // Neither Render nor Advance may move a paused source, so the time still stands at the ten
    // frames played before the pause.
    mixer.Advance(1.0);
    EXPECT_NEAR(source.Time(), 10.0f / kAudioSampleRate, 1e-7);
    source.Resume();
    EXPECT_TRUE(source.IsPlaying());
    // Frame 10 comes next: nothing is skipped or repeated across the pause.
    EXPECT_NEAR(Render(mixer, 1)[0], 0.010f, 1e-6);
}

TEST(AudioMixerTest, PlayStopAndClipChangesSetThePlayHead) {
    AudioMixer mixer;
    AudioSource source(mixer);
    source.Play();
    EXPECT_FALSE(source.IsPlaying()) << "no clip, nothing to play";
    source.Pause();
    EXPECT_FALSE(source.IsPaused()) << "a stopped source does not pause";

    source.SetClip(Constant(1.0));
    // A time set while stopped is kept as the starting point, and Play does not rewind it. From
    // 0.75, moving 0.2 s gives 0.95.
    source.SetTime(0.75f);
    source.Play();
    EXPECT_NEAR(source.Time(), 0.75f, 1e-6) << "the start time";
    mixer.Advance(0.2);
    EXPECT_NEAR(source.Time(), 0.95f, 1e-4);

    // Stop rewinds to 0, unlike Pause, which keeps the position.
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);

    // The end itself is a valid position, so Play is accepted there and the source stops at the
    // next move.
    source.SetTime(5.0f);
    EXPECT_NEAR(source.Time(), 1.0f, 1e-6) << "clamped to the clip";
    source.Play();
    mixer.Advance(0.01);
    EXPECT_FALSE(source.IsPlaying()) << "started at the end, so it ends at once";

    source.SetTime(0.5f);
    source.Play();
    // Changing the clip in mid-play both stops and rewinds, so a caller has to call Play again for
    // the new clip.
    source.SetClip(Constant(2.0));
    EXPECT_FALSE(source.IsPlaying()) << "a new clip stops the source";
    EXPECT_EQ(source.Time(), 0.0f);
}

TEST(AudioMixerTest, GroupsArePathsUnderMasterAndAgentsFallBackToTheirGroup) {
    AudioMixer mixer;
    AudioMixerGroup* agent0 = mixer.AddGroup("Master/Music/0");
    AudioMixerGroup* sound = mixer.AddGroup("Master/Sound");
    ASSERT_NE(agent0, nullptr);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(mixer.AddGroup("Master/Music/0"), agent0) << "the one there";
    // Adding Master/Music/0 also created Master/Music on the way, which is why the parent can be
    // found without being added.
    EXPECT_EQ(agent0->Parent(), mixer.FindGroup("Master/Music"));
    EXPECT_EQ(agent0->Parent()->Parent(), &mixer.Master());
    EXPECT_EQ(agent0->Name(), "0");
    EXPECT_EQ(mixer.AddGroup("Master"), &mixer.Master());

    // A path must start with the whole name Master and have no empty part. MasterMusic shows that
    // sharing the first letters is not enough.
    for (const char* bad :
         {"", "Music", "MasterMusic", "Master/", "Master//Music", "Master/Music/", "/Master"}) {
        EXPECT_EQ(mixer.AddGroup(bad), nullptr) << bad;
    }

    const struct {
        const char* group;
        int index;
        const char* path; // none: no group
    } cases[] = {
        {"Music", 0, "Master/Music/0"},
        {"Music", 1, "Master/Music"},
        {"Sound", 0, "Master/Sound"},
        {"UISound", 0, nullptr},
    };
    for (const auto& c : cases) {
        // The lookup tries the agent's own subgroup and then the group itself. Music with index 1
        // has no Master/Music/1, so it gets Master/Music; UISound has neither and yields null.
        AudioMixerGroup* found = mixer.FindAgentGroup(c.group, c.index);
        if (c.path == nullptr) {
            EXPECT_EQ(found, nullptr) << c.group;
        } else {
            ASSERT_NE(found, nullptr) << c.group << " " << c.index;
            EXPECT_EQ(found->Path(), c.path);
        }
    }
}

TEST(AudioMixerTest, VolumeMuteAndPanMultiplyThroughTheGroups) {
    struct Case {
        const char* name;
        float sourceVolume;
        bool sourceMute;
        float pan;
        float agentVolume; // Master/Music/0
        float musicVolume; // Master/Music
        bool musicMute;
        float masterVolume; // Master
        float left;
        float right;
    };
    // The clip holds 0.5 and each volume on the path multiplies it: in "product" four halves give
    // 0.5 * 0.0625 = 0.03125. Volumes above 1 count as 1. Pan lowers just the far side, so the
    // centre keeps both sides full and -0.5 halves the right to 0.25.
    const Case cases[] = {
        {"all full", 1.0f, false, 0.0f, 1.0f, 1.0f, false, 1.0f, 0.5f, 0.5f},
        {"product", 0.5f, false, 0.0f, 0.5f, 0.5f, false, 0.5f, 0.03125f, 0.03125f},
        {"parent muted", 1.0f, false, 0.0f, 1.0f, 1.0f, true, 1.0f, 0.0f, 0.0f},
        {"source muted", 1.0f, true, 0.0f, 1.0f, 1.0f, false, 1.0f, 0.0f, 0.0f},
        {"volume clamped", 3.0f, false, 0.0f, 2.0f, 1.0f, false, 1.0f, 0.5f, 0.5f},
        {"left only", 1.0f, false, -1.0f, 1.0f, 1.0f, false, 1.0f, 0.5f, 0.0f},
        {"right half", 1.0f, false, -0.5f, 1.0f, 1.0f, false, 1.0f, 0.5f, 0.25f},
        {"right only", 1.0f, false, 1.0f, 1.0f, 1.0f, false, 1.0f, 0.0f, 0.5f},
    };
    for (const Case& c : cases) {
        AudioMixer mixer;
        AudioMixerGroup* agent = mixer.AddGroup("Master/Music/0");
        agent->SetVolume(c.agentVolume);
        agent->Parent()->SetVolume(c.musicVolume);
        agent->Parent()->SetMute(c.musicMute);
        mixer.Master().SetVolume(c.masterVolume);
        AudioSource source(mixer);
        source.SetClip(Constant(1.0, 0.5f));
        source.SetOutput(agent);
        source.SetVolume(c.sourceVolume);
        source.SetMute(c.sourceMute);
        source.SetPanStereo(c.pan);
        source.Play();
        const std::vector<float> out = Render(mixer, 100);
        EXPECT_NEAR(out[0], c.left, 1e-6) << c.name;
        EXPECT_NEAR(out[1], c.right, 1e-6) << c.name;
        // Muting affects what is heard, not the play head, so a muted sound keeps its place and
        // still comes to its end.
        EXPECT_NEAR(source.Time(), 100.0f / kAudioSampleRate, 1e-7)
            << c.name << ": a silent sound still plays";
    }
}

TEST(AudioMixerTest, SourcesAddUpAndTheSumIsClipped) {
    AudioMixer mixer;
    AudioSource a(mixer);
    AudioSource b(mixer);
    AudioSource c(mixer);
    a.SetClip(Constant(1.0, 0.25f));
    b.SetClip(Constant(1.0, 0.5f));
    c.SetClip(Constant(1.0, 0.5f));
    a.Play();
    b.Play();
    EXPECT_NEAR(Render(mixer, 1)[0], 0.75f, 1e-6);
    c.Play();
    // 0.25 + 0.5 + 0.5 is 1.25, limited to 1.
    EXPECT_EQ(Render(mixer, 1)[0], 1.0f);
    {
        AudioSource gone(mixer);
        gone.SetClip(Constant(1.0, -1.0f));
        gone.Play();
        // The limit applies to the finished sum: 1.25 - 1 leaves 0.25. Limiting after each source
        // would have given 0 here.
        EXPECT_NEAR(Render(mixer, 1)[0], 0.25f, 1e-6);
    }
    // Leaving the block destroys the source while it is still playing, and the mixer must let go
    // of it; the sum returns to 1.25, limited to 1.
    EXPECT_EQ(Render(mixer, 1)[0], 1.0f) << "a destroyed source is no longer mixed";
}

TEST(AudioMixerTest, ASourceOutlivingItsMixerKeepsItsSettings) {
    // Held by pointer so that the mixer can be destroyed before the source, the reverse of the
    // usual order.
    auto mixer = std::make_unique<AudioMixer>();
    AudioSource source(*mixer);
    source.SetClip(Constant(1.0));
    source.SetOutput(mixer->AddGroup("Master/Sound"));
    source.Play();
    mixer.reset();
    // The output group went with the mixer, so the source must drop its pointer to it. Setting the
    // volume and stopping still have to work with no mixer behind them.
    EXPECT_EQ(source.Output(), nullptr);
    source.SetVolume(0.5f);
    source.Stop();
    EXPECT_EQ(source.Volume(), 0.5f);
    EXPECT_FALSE(source.IsPlaying());
}

} // namespace
} // namespace brumbix::host
