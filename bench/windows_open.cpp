// Instantiating a window template of 300 widgets whose logic object binds every one of them by path.
// Target: under 300 microseconds.
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/VexelWindow.h"
#include "host/scene/TemplateLoader.h"
#include "host/scene/World.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

namespace brumbix {

// Takes its widgets as a window's InitWidget does.
class BenchWindow : public UIWindow {
public:
    void InitWidget() override { bound = BaseBridge()->ChildObjects.size(); }
    std::size_t bound = 0;
};
BRUMBIX_REGISTER_UI(BenchWindow);

namespace {

// 30 rows of 10 widgets under one panel.
std::string WindowJson() {
    nlohmann::json rows = nlohmann::json::array();
    nlohmann::json paths = nlohmann::json::array();
    for (int r = 0; r < 30; ++r) {
        nlohmann::json cells = nlohmann::json::array();
        for (int c = 0; c < 10; ++c) {
            const std::string name = "Cell" + std::to_string(c);
            cells.push_back({{"name", name}, {"rect", {{"sizeDelta", {80, 80}}}}});
            paths.push_back("Panel/Row" + std::to_string(r) + "/" + name);
        }
        rows.push_back(
            {{"name", "Row" + std::to_string(r)}, {"rect", {{"stretch", true}}}, {"children", cells}});
    }
    nlohmann::json panel = {{"name", "Panel"}, {"rect", {{"stretch", true}}}, {"children", rows}};
    nlohmann::json window = {
        {"name", "UIBenchWindow"},
        {"rect", {{"stretch", true}}},
        {"components",
         {{{"type", "VexelWindow"}, {"moduleName", "BenchWindow"}, {"bridge", {{"ChildObjects", paths}}}}}},
        {"children", {panel}}};
    return window.dump();
}

void BM_InstantiateWindow(benchmark::State& state) {
    host::TemplateLoad load = host::LoadTemplate("UIBenchWindow", WindowJson());
    if (!load.value) {
        state.SkipWithError(load.error.c_str());
        return;
    }
    host::World world;
    host::GameObject& layer = world.CreateObject("POPLayer", nullptr, host::TransformKind::Rect);
    for (auto _ : state) {
        host::GameObject* window = world.Instantiate(*load.value, &layer);
        benchmark::DoNotOptimize(window);
        state.PauseTiming();
        const auto* logic =
            static_cast<BenchWindow*>(window->GetComponent<VexelWindow>()->UIModuleInstance());
        if (logic == nullptr || logic->bound != 300) {
            state.SkipWithError("the window did not bind its widgets");
        }
        world.DestroyImmediate(window);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateWindow)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace brumbix
