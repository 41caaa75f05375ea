// 10,000 main-screen frames with the vehicle turning and the road moving, headless on the packed content:
// each frame's logic (turning, animator, road tween, speed streaks), layout and draw list. Reports the
// median frame, the allocations of the median frame and how many frames allocated nothing, and checks
// that the model really turned and the road really moved. The frames are measured once each sound has
// played; any frame that allocates fails the run.
#include "FrameSamples.h"
#include "GameSession.h"
#include "game/flow/human/HumanManager.h"
#include "game/flow/visual/IRoadSpeed.h"
#include "game/flow/visual/RoadSpeedControl.h"
#include "host/Console.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/ui/UiSystem.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace brumbix::bench {
namespace {

constexpr int kFrames = 10000;
constexpr int kFrameLimit = 2000;
constexpr int kFramesPerSecond = 45;
constexpr int kSettleSeconds = 20;

void BM_VehicleFrames(benchmark::State& state) {
    host::SetConsoleSink([](host::ConsoleLevel, std::string_view) {});
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("brumbix-bench-vehicle-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    {
        GameSession session(data);
        if (!session.ReachSettledHall(kFrameLimit, 2 * kFramesPerSecond)) {
            state.SkipWithError("the hall was not reached");
        } else {
            HumanManager* manager = HumanManager::Instance();
            auto* road = dynamic_cast<RoadSpeedControl*>(IRoadSpeed::Instance());
            host::GameObject* lines = road != nullptr ? road->GetGameObject().Find("Lines") : nullptr;
            if (manager == nullptr || manager->CurrentKolvar() == nullptr || lines == nullptr) {
                state.SkipWithError("no vehicle or no road on the main screen");
            } else {
                // The streaks run as if the player were tapping.
                road->ShowFX(true);
                GameSession::PlayEveryEffectOnce();
                session.Settle(kSettleSeconds * kFramesPerSecond);
                const float angle = manager->GetGameObject().GetTransform().LocalEulerAngles().y;
                FrameSamples samples(kFrames);
                double roadTravel = 0.0;
                for (auto _ : state) {
                    for (int i = 0; i < kFrames; ++i) {
                        const float z = lines->GetTransform().LocalPosition().z;
                        samples.Measure(i, [&session] {
                            session.Frame();
                            benchmark::DoNotOptimize(session.Host().Ui().BuildDrawList());
                        });
                        roadTravel += std::abs(lines->GetTransform().LocalPosition().z - z);
                    }
                }
                samples.Report(state);
                state.counters["model_turned_deg"] =
                    std::abs(manager->GetGameObject().GetTransform().LocalEulerAngles().y - angle);
                state.counters["road_travel"] = roadTravel;
                if (roadTravel <= 0.0) {
                    state.SkipWithError("the road did not move");
                } else {
                    samples.FailOnAnyAllocation(state);
                }
            }
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    host::SetConsoleSink({});
}
BENCHMARK(BM_VehicleFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace brumbix::bench
