// From the first frame to the hall's main procedure, headless on the packed content: the boot scene, the
// launch procedures, the login (a new player each time, so the starting records are made too), the game
// scene and the vehicle. Measured in process time; a run that does not reach the hall is an error.
// Argument 1 draws from the build's atlas folder as the program does (the atlas pages are read on the
// way); 0 leaves the sprites out.
#include "GameSession.h"
#include "host/Console.h"
#include "host/ui/AtlasFolder.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace brumbix::bench {
namespace {

constexpr int kFrameLimit = 2000;

void BM_StartToHall(benchmark::State& state) {
    host::SetConsoleSink([](host::ConsoleLevel, std::string_view) {});
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("brumbix-bench-" + std::to_string(::getpid()));
    int run = 0;
    int frames = 0;
    for (auto _ : state) {
        const std::filesystem::path data = root / std::to_string(run++);
        std::filesystem::create_directories(data);
        GameSession session(data);
        if (state.range(0) != 0) {
            session.Host().Ui().SetSprites(
                std::make_unique<host::AtlasFolder>(GameSession::PackageFolder() / "Atlas"));
        }
        frames = session.Start() ? session.RunToHall(kFrameLimit) : -1;
        if (frames < 0) {
            state.SkipWithError("the hall was not reached");
            break;
        }
    }
    state.counters["frames"] = frames;
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    host::SetConsoleSink({});
}
BENCHMARK(BM_StartToHall)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(5);

} // namespace
} // namespace brumbix::bench
