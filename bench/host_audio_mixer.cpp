#include "host/audio/AudioClip.h"
#include "host/audio/AudioFormat.h"
#include "host/audio/AudioMixer.h"
#include "host/audio/AudioSource.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace brumbix::host;

// One device buffer (1024 frames, about 23 ms) with `voices` sources playing at odd pitches through
// groups; it must take a small fraction of those 23 ms.
void BM_MixerRenderOneBuffer(benchmark::State& state) {
    AudioMixer mixer;
    AudioMixerGroup* group = mixer.AddGroup("Master/Sound/0");
    auto clip =
        std::make_shared<AudioClip>(kAudioSampleRate, 2, std::vector<float>(2 * kAudioSampleRate, 0.1f));
    std::vector<std::unique_ptr<AudioSource>> sources;
    for (int i = 0; i < state.range(0); ++i) {
        sources.push_back(std::make_unique<AudioSource>(mixer));
        sources.back()->SetClip(clip);
        sources.back()->SetLoop(true);
        sources.back()->SetPitch(0.75f + 0.1f * static_cast<float>(i % 6));
        sources.back()->SetOutput(group);
        sources.back()->Play();
    }
    std::vector<float> out(2 * 1024);
    for (auto _ : state) {
        mixer.Render(out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_MixerRenderOneBuffer)->Arg(4)->Arg(16);

// The game's groups all at once, as the boot scene sets them up: every agent of "Music" (2), "Sound" (8)
// and "UISound" (6) busy with a 22.05 kHz mono clip, as tools/sounds writes them, at odd pitches. The
// "share" counter is the time of one render over the 1024 frames' real time (23.2 ms); it must stay
// under 0.05.
void BM_MixerEveryGroupPlaying(benchmark::State& state) {
    AudioMixer mixer;
    constexpr int kClipRate = 22050;
    auto music = std::make_shared<AudioClip>(kClipRate, 1, std::vector<float>(32 * kClipRate, 0.1f));
    auto effect = std::make_shared<AudioClip>(kClipRate, 1, std::vector<float>(kClipRate, 0.05f));
    const struct {
        const char* name;
        int agents;
    } groups[] = {{"Music", 2}, {"Sound", 8}, {"UISound", 6}};
    std::vector<std::unique_ptr<AudioSource>> sources;
    for (const auto& group : groups) {
        AudioMixerGroup* output = mixer.AddGroup(std::string("Master/") + group.name);
        for (int i = 0; i < group.agents; ++i) {
            sources.push_back(std::make_unique<AudioSource>(mixer));
            AudioSource& source = *sources.back();
            source.SetClip(std::string(group.name) == "Music" ? music : effect);
            source.SetLoop(true);
            source.SetPitch(0.8f + 0.15f * static_cast<float>(i % 5));
            source.SetPanStereo(-0.5f + 0.25f * static_cast<float>(i % 5));
            source.SetVolume(0.7f);
            source.SetOutput(output);
            source.Play();
        }
    }
    std::vector<float> out(2 * 1024);
    for (auto _ : state) {
        mixer.Render(out);
        benchmark::DoNotOptimize(out.data());
    }
    constexpr double kBufferSeconds = 1024.0 / kAudioSampleRate;
    state.counters["share"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBufferSeconds,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MixerEveryGroupPlaying);

} // namespace
