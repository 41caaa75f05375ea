// 10,000 frames on the main screen with the coins ticking, headless on the packed content: each frame's
// logic, layout and draw list. Reports the median frame, the allocations of the median frame, and how
// many frames allocated nothing (a frame whose coin text changes may allocate; the others should not).
#include "CountingAllocator.h"
#include "GameSession.h"
#include "host/Console.h"
#include "host/ui/UiSystem.h"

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

void BM_MainScreenFrames(benchmark::State& state) {
    host::SetConsoleSink([](host::ConsoleLevel, std::string_view) {});
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("brumbix-bench-main-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    {
        GameSession session(data);
        if (!session.Start() || session.RunToHall(kFrameLimit) < 0) {
            state.SkipWithError("the hall was not reached");
        } else {
            // Let the windows open and the first texts settle.
            for (int i = 0; i < 2 * kFramesPerSecond; ++i) {
                session.Frame();
                session.Host().Ui().BuildDrawList();
            }
            std::vector<double> micros(kFrames);
            std::vector<long> allocations(kFrames);
            for (auto _ : state) {
                for (int i = 0; i < kFrames; ++i) {
                    const long before = Allocations();
                    const auto start = std::chrono::steady_clock::now();
                    session.Frame();
                    benchmark::DoNotOptimize(session.Host().Ui().BuildDrawList());
                    const auto end = std::chrono::steady_clock::now();
                    micros[i] = std::chrono::duration<double, std::micro>(end - start).count();
                    allocations[i] = Allocations() - before;
                }
            }
            std::vector<double> sorted = micros;
            std::nth_element(sorted.begin(), sorted.begin() + kFrames / 2, sorted.end());
            state.counters["median_frame_us"] = sorted[kFrames / 2];
            std::vector<long> sortedAllocations = allocations;
            std::nth_element(sortedAllocations.begin(), sortedAllocations.begin() + kFrames / 2,
                             sortedAllocations.end());
            state.counters["median_frame_allocations"] = static_cast<double>(sortedAllocations[kFrames / 2]);
            long quiet = 0;
            for (int i = 0; i < kFrames; ++i) {
                quiet += allocations[i] == 0 ? 1 : 0;
            }
            state.counters["frames_without_allocation"] = static_cast<double>(quiet);
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    host::SetConsoleSink({});
}
BENCHMARK(BM_MainScreenFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace brumbix::bench
