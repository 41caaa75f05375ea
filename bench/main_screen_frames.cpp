// 10,000 frames on the main screen with the coins ticking, headless on the packed content: each frame's
// logic, layout and draw list, tick and save frames included. Reports the median frame, the allocations
// of the median frame and how many frames allocated; the goal is none, so any fails the run. The frames
// are measured once everything that recurs has happened once (each sound played, the first float of the
// gift box begun).
#include "FrameSamples.h"
#include "GameSession.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/services/sound/SoundGroupName.h"
#include "framework/services/sound/SoundManager.h"
#include "framework/services/ui/UIManager.h"
#include "game/flow/sound/SoundManagerExtend.h"
#include "game/state/table/SoundTable.h"
#include "host/Console.h"
#include "host/ui/UiSystem.h"
#include "ui/main/window/UIInfo.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace brumbix::bench {
namespace {

constexpr int kFrames = 10000;
constexpr int kFrameLimit = 2000;
// Frames of 1/45 s.
constexpr int kFramesPerSecond = 45;
constexpr int kSettleSeconds = 20;

// Opens the shop over the main screen as the shop button does; false when it is not shown within 10 s.
bool OpenShop(GameSession& session) {
    GameEntry::UI().OpenWindow(UIInfo::UIShopWindow);
    for (int i = 0; i < 10 * kFramesPerSecond; ++i) {
        session.Settle(1);
        if (GameEntry::UI().IsUIShow(UIInfo::UIShopWindow) &&
            GameEntry::UI().IsUIShow(UIInfo::UIMainWindow)) {
            return true;
        }
    }
    return false;
}

// What lies on top of the main screen while the frames are measured.
enum class OnTop { Nothing, Shop };

void RunFrames(benchmark::State& state, OnTop onTop) {
    host::SetConsoleSink([](host::ConsoleLevel, std::string_view) {});
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("brumbix-bench-main-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    {
        GameSession session(data);
        if (!session.ReachSettledHall(kFrameLimit, 2 * kFramesPerSecond)) {
            state.SkipWithError("the hall was not reached");
        } else if (onTop == OnTop::Shop && !OpenShop(session)) {
            state.SkipWithError("the shop did not open");
        } else {
            GameSession::PlayEveryEffectOnce();
            session.Settle(kSettleSeconds * kFramesPerSecond);
            FrameSamples samples(kFrames);
            for (auto _ : state) {
                for (int i = 0; i < kFrames; ++i) {
                    samples.Measure(i, [&session] {
                        session.Frame();
                        benchmark::DoNotOptimize(session.Host().Ui().BuildDrawList());
                    });
                }
            }
            samples.Report(state);
            samples.FailOnAnyAllocation(state);
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    host::SetConsoleSink({});
}

void BM_MainScreenFrames(benchmark::State& state) {
    RunFrames(state, OnTop::Nothing);
}
BENCHMARK(BM_MainScreenFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same with the shop open over the main screen, as its button opens it.
void BM_MainScreenFramesUnderShop(benchmark::State& state) {
    RunFrames(state, OnTop::Shop);
}
BENCHMARK(BM_MainScreenFramesUnderShop)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace brumbix::bench
