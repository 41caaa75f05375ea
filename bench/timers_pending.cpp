/*
 * Times TimerManager::Update on a headless framework whose timers are added before the timed loop
 * and checked after it, so a result stands only if no callback ran and no timer was lost.
 */
#include "framework/core/registry/GameEntry.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/services/registry/FrameworkModules.h"
#include "host/HostServices.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace brumbix {
namespace {

// One timer step with 10,000 timers waiting and none due.
void BM_TimerStepTenThousandPending(benchmark::State& state) {
    host::HostServices host(host::Folders::Make(std::filesystem::temp_directory_path() / "brumbix-bench", {}),
                            nullptr, host::FrameTime::Mode::Fixed);
    GameEntry::Create(&CreateFrameworkModule, host);
    TimerManager& timers = GameEntry::Timer();
    long runs = 0;
    for (int i = 0; i < 10000; ++i) {
        // Delays run from 3,600,000 to 3,609,999, all different, and the loop below passes only
        // zeros to Update.
        timers.AddTimer(nullptr, 3'600'000u + static_cast<std::uint32_t>(i), [&runs] { ++runs; });
    }
    for (auto _ : state) {
        timers.Update(0, 0);
    }
    if (runs != 0 || timers.Count() != 10000) {
        state.SkipWithError("a timer ran early");
    }
    GameEntry::Destroy();
}
BENCHMARK(BM_TimerStepTenThousandPending);

} // namespace
} // namespace brumbix
