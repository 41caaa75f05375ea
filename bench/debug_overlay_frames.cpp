// The main screen's frames with the developer overlay on the game manager's object: switched off (as
// every run without --debug-overlay has it), switched on and collapsed to its frame-rate box, and on with
// its console open. 5,000 frames each of logic, layout, draw list and the overlay's GUI pass, headless.
#include "FrameSamples.h"
#include "GameSession.h"
#include "debug/DebuggerManager.h"
#include "host/AppSettings.h"
#include "host/Console.h"
#include "host/scene/World.h"
#include "host/ui/UiSystem.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace brumbix::bench {
namespace {

constexpr int kFrames = 5000;
constexpr int kFrameLimit = 2000;
constexpr int kSettle = 90;

enum class Overlay { Off, Box, Console };

void RunWith(benchmark::State& state, Overlay overlay) {
    host::SetConsoleSink([](host::ConsoleLevel, std::string_view) {});
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("brumbix-bench-overlay-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    {
        GameSession session(data);
        session.Host().Settings().debugOverlay = overlay != Overlay::Off;
        if (!session.ReachSettledHall(kFrameLimit, kSettle)) {
            state.SkipWithError("the hall was not reached");
        } else {
            auto& debugger =
                session.Host().SceneWorld().CreateObject("Debugger").AddComponent<DebuggerManager>();
            if (overlay == Overlay::Console) {
                debugger.OnClickFpsButton();
            }
            for (int i = 0; i < kSettle; ++i) {
                session.Frame();
            }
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
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    host::SetConsoleSink({});
}

void BM_MainScreenOverlayOff(benchmark::State& state) {
    RunWith(state, Overlay::Off);
}
void BM_MainScreenOverlayBox(benchmark::State& state) {
    RunWith(state, Overlay::Box);
}
void BM_MainScreenOverlayConsole(benchmark::State& state) {
    RunWith(state, Overlay::Console);
}
BENCHMARK(BM_MainScreenOverlayOff)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MainScreenOverlayBox)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MainScreenOverlayConsole)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace brumbix::bench
