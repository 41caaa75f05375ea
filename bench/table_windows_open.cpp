// Opens every window of the window table on the settled main screen, headless on the packed content:
// from the open call to the frame that shows it, first (its template loaded and built) and again after
// closing it. The goal is under 2 ms for each; the slowest of each kind is reported, with its name.
#include "GameSession.h"
#include "framework/services/ui/UIManager.h"
#include "host/Console.h"
#include "ui/main/window/UIInfo.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace brumbix::bench {
namespace {

constexpr int kFrameLimit = 2000;
constexpr int kFramesToShow = 10;

// Microseconds from the open call to the end of the frame that shows the window; -1 when none does.
double OpenTime(GameSession& session, const UIPathData& window) {
    const auto start = std::chrono::steady_clock::now();
    GameEntry::UI().OpenWindow(window);
    for (int i = 0; i < kFramesToShow; ++i) {
        session.Frame();
        if (GameEntry::UI().IsUIShow(window)) {
            return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count();
        }
    }
    return -1;
}

void BM_TableWindowsOpen(benchmark::State& state) {
    host::SetConsoleSink([](host::ConsoleLevel, std::string_view) {});
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("brumbix-bench-windows-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    {
        GameSession session(data);
        if (!session.ReachSettledHall(kFrameLimit, 90)) {
            state.SkipWithError("the hall was not reached");
        } else {
            double firstMax = 0;
            double againMax = 0;
            int measured = 0;
            const char* only = std::getenv("BRUMBIX_BENCH_WINDOW");
            for (auto _ : state) {
                for (const UIPathData* window : UIInfo::All()) {
                    // The main window is already up; the launch window ends the main screen's procedure.
                    if (window == &UIInfo::UIMainWindow || window == &UIInfo::UILaunchWindow) {
                        continue;
                    }
                    // BRUMBIX_BENCH_WINDOW=UIShopWindow opens that one only, for a profile of it.
                    if (only != nullptr && window->Name() != only) {
                        continue;
                    }
                    const double first = OpenTime(session, *window);
                    GameEntry::UI().CloseWindow(*window);
                    session.Frame();
                    session.Frame();
                    const double again = OpenTime(session, *window);
                    GameEntry::UI().CloseWindow(*window);
                    session.Frame();
                    session.Frame();
                    std::printf("%-28s first %8.0f us  again %8.0f us\n", std::string(window->Name()).c_str(),
                                first, again);
                    if (first >= 0 && again >= 0) {
                        firstMax = std::max(firstMax, first);
                        againMax = std::max(againMax, again);
                        ++measured;
                    }
                }
            }
            state.counters["windows"] = measured;
            state.counters["first_open_max_us"] = firstMax;
            state.counters["reopen_max_us"] = againMax;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    host::SetConsoleSink({});
}
BENCHMARK(BM_TableWindowsOpen)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace brumbix::bench
