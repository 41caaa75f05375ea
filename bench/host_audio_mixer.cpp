#include "host/audio/AudioClip.h"
#include "host/audio/AudioFormat.h"
#include "host/audio/AudioMixer.h"
#include "host/audio/AudioSource.h"

#include <benchmark/benchmark.h>
#include <memory>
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

} // namespace
