// From the first frame to the hall's main procedure, headless on the packed content: the boot scene, the
// launch procedures, the login (a new player each time, so the starting records are made too), the game
// scene and the vehicle. Measured in process time; a run that does not reach the hall is an error.
#include "framework/core/model/ModelManager.h"
#include "framework/core/procedure/ProcedureBase.h"
#include "framework/core/procedure/ProcedureManager.h"
#include "framework/core/registry/GameEntry.h"
#include "game/flow/boot/BootScene.h"
#include "game/flow/seam/FlowSeams.h"
#include "game/state/app/GameManager.h"
#include "game/state/game/GameModel.h"
#include "host/Console.h"
#include "host/HostServices.h"
#include "ui/main/seam/GameFlowSeams.h"
#include "ui/main/seam/GameStateServices.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace brumbix {
namespace {

constexpr int kHallProcedure = 10400;
constexpr int kFrameLimit = 2000;

std::filesystem::path PackageFolder() {
    const char* binary = std::getenv("BRUMBIX_BINARY_DIR");
    return binary != nullptr ? std::filesystem::path(binary) / "assets"
                             : std::filesystem::path(BRUMBIX_BENCH_BINARY_DIR) / "assets";
}

// Frames run until the hall; -1 when it was not reached.
int RunToHall(const std::filesystem::path& data) {
    host::HostServices host(host::Folders::Make(data, PackageFolder()), nullptr,
                            host::FrameTime::Mode::Fixed);
    GameFlowSeams flowSeams;
    GameStateServices stateServices;
    int frames = -1;
    {
        GameManager game(host);
        game.Awake();
        std::string error;
        host::GameObject* startup = BootScene::Load(host, error);
        if (startup == nullptr) {
            return -1;
        }
        game.AttachComponents(*startup);
        FlowSeams::Set(&flowSeams);
        GameEntry::Model().GetModel<GameModel>()->SetServices(&stateServices);
        game.Start();
        for (int frame = 0; frame < kFrameLimit; ++frame) {
            host.Time().BeginFrame();
            game.Update();
            host.SceneWorld().Update(host.Time().DeltaTime(), host.Time().UnscaledDeltaTime());
            host.Tweens().Update(host.Time().DeltaTime());
            host.SceneWorld().EndOfFrame();
            host.Preferences().Commit();
            const ProcedureBase* current = GameEntry::Procedure().CurrentProcedure();
            if (current != nullptr && current->Id() == kHallProcedure) {
                frames = frame + 1;
                break;
            }
        }
        game.OnApplicationQuit();
    }
    FlowSeams::Set(nullptr);
    return frames;
}

void BM_StartToHall(benchmark::State& state) {
    host::SetConsoleSink([](host::ConsoleLevel, std::string_view) {});
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("brumbix-bench-" + std::to_string(::getpid()));
    int run = 0;
    int frames = 0;
    for (auto _ : state) {
        const std::filesystem::path data = root / std::to_string(run++);
        std::filesystem::create_directories(data);
        frames = RunToHall(data);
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
BENCHMARK(BM_StartToHall)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(5);

} // namespace
} // namespace brumbix
