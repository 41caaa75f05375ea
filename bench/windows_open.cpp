// Instantiating a window template of 300 widgets (100 labels, 100 icons, 100 buttons on images) whose
// logic object binds every one of them by path. Target: under 300 microseconds.
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/VexelWindow.h"
#include "host/scene/TemplateLoader.h"
#include "host/scene/World.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <string>

namespace brumbix {

// Takes its widgets as a window's InitWidget does.
class BenchWindow : public UIWindow {
public:
    // Adds up the sizes of the bridge's three lists; with WindowJson's template that is 100 + 100
    // + 100 = 300, the number BM_InstantiateWindow checks for. The bridge must exist when this
    // runs, since it is dereferenced at once.
    void InitWidget() override {
        const VexelBridge& bridge = *BaseBridge();
        bound = bridge.Texts.size() + bridge.Images.size() + bridge.Buttons.size();
    }
    // Stays 0 until InitWidget has run, so a window whose setup was skipped fails the benchmark's
    // check as well.
    std::size_t bound = 0;
};
// The template names its logic class by the string BenchWindow in moduleName, so a rename has to
// change both.
BRUMBIX_REGISTER_UI(BenchWindow);

namespace {

// 100 rows of a label, an icon and a button under one panel.
std::string WindowJson() {
    nlohmann::json rows = nlohmann::json::array();
    nlohmann::json texts = nlohmann::json::array();
    nlohmann::json images = nlohmann::json::array();
    nlohmann::json buttons = nlohmann::json::array();
    for (int r = 0; r < 100; ++r) {
        // Paths start below the window's root: row 7 gives Panel/Row7/Label, Panel/Row7/Icon and
        // Panel/Row7/Buy. They must match the object names set in this loop and in the panel.
        const std::string row = "Panel/Row" + std::to_string(r);
        nlohmann::json label = {{"name", "Label"},
                                {"rect", {{"sizeDelta", {300, 60}}}},
                                {"components", {{{"type", "Text"}, {"text", "Part " + std::to_string(r)}}}}};
        nlohmann::json icon = {{"name", "Icon"},
                               {"rect", {{"sizeDelta", {80, 80}}}},
                               {"components", {{{"type", "Image"}, {"atlas", "Main"}, {"sprite", "coin"}}}}};
        // The button's own Image is left out of the Images list, so a row adds three bound widgets
        // although it has four components.
        nlohmann::json buy = {{"name", "Buy"},
                              {"rect", {{"sizeDelta", {200, 80}}}},
                              {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}};
        texts.push_back(row + "/Label");
        images.push_back(row + "/Icon");
        buttons.push_back(row + "/Buy");
        rows.push_back({{"name", "Row" + std::to_string(r)},
                        {"rect", {{"stretch", true}}},
                        {"children", nlohmann::json::array({label, icon, buy})}});
    }
    nlohmann::json panel = {{"name", "Panel"}, {"rect", {{"stretch", true}}}, {"children", rows}};
    nlohmann::json bridge = {{"Texts", texts}, {"Images", images}, {"Buttons", buttons}};
    nlohmann::json window = {
        {"name", "UIBenchWindow"},
        {"rect", {{"stretch", true}}},
        {"components", nlohmann::json::array(
                           {{{"type", "Canvas"}},
                            {{"type", "VexelWindow"}, {"moduleName", "BenchWindow"}, {"bridge", bridge}}})},
        {"children", nlohmann::json::array({panel})}};
    return window.dump();
}

// Times Instantiate alone: the JSON is built and loaded once before the loop, and the check and
// the teardown run with the clock paused.
void BM_InstantiateWindow(benchmark::State& state) {
    host::TemplateLoad load = host::LoadTemplate("UIBenchWindow", WindowJson());
    if (!load) {
        state.SkipWithError(load.error().c_str());
        return;
    }
    host::World world;
    host::GameObject& layer = world.CreateObject("POPLayer", nullptr, host::TransformKind::Rect);
    for (auto _ : state) {
        host::GameObject* window = world.Instantiate(*load.value(), &layer);
        benchmark::DoNotOptimize(window);
        state.PauseTiming();
        // The cast is unchecked: it relies on the template's moduleName naming BenchWindow.
        const auto* logic =
            static_cast<BenchWindow*>(window->GetComponent<VexelWindow>()->UIModuleInstance());
        if (logic == nullptr || logic->bound != 300) {
            state.SkipWithError("the window did not bind its widgets");
            break;
        }
        // Removed before the clock resumes, so that windows do not pile up under the layer and
        // slow later iterations.
        world.DestroyImmediate(window);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateWindow)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace brumbix
