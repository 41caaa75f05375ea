// Copying a 200-object window template (rect transforms, two components each) under an active parent,
// creation and activation hooks included. Target: under 100 microseconds. Loading it, and the largest
// shipped windows, from their text: at least 200 MB/s.
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/TemplateLoader.h"
#include "host/scene/World.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace brumbix::host {

// Stands in for a widget: a few settings and a little work in its hooks.
class BenchWidget : public CopyableComponent<BenchWidget> {
public:
    // The second arguments are fallbacks for settings a template leaves out. WindowJson gives all
    // three, so its widgets get size 30, not 24.
    void ReadSettings(ComponentSettings& settings) override {
        m_Text = settings.String("text");
        m_Size = settings.Float("size", 24.0f);
        m_Color = settings.Vec3("color", {1, 1, 1});
    }
    int hooks = 0;

protected:
    void OnCreate() override { ++hooks; }
    void OnEnable() override { ++hooks; }

private:
    std::string m_Text;
    float m_Size = 0.0f;
    Vector3 m_Color;
};
// WindowJson refers to the component by this name as text, so it has to be registered before such
// a template is loaded.
BRUMBIX_REGISTER_COMPONENT(BenchWidget);

class BenchTween : public CopyableComponent<BenchTween> {
public:
    void ReadSettings(ComponentSettings& settings) override { m_Duration = settings.Float("duration", 0.3f); }

private:
    float m_Duration = 0.0f;
};
BRUMBIX_REGISTER_COMPONENT(BenchTween);

namespace {

// A window: root, 9 panels, each with 10 rows of 1 label and 1 icon... trimmed to 200 objects in all.
std::string WindowJson(int objects) {
    // Counts the objects made so far, and every loop and cell checks it first, so the total stops
    // exactly at the limit. For 200: the root is 1, a full panel is 1 + 10 * 3 = 31, so six panels
    // bring it to 187; the seventh makes 188 and its 4 rows of 3 reach 200. The root is made even
    // for a limit of 0.
    int made = 0;
    const auto object = [&made](const std::string& name) {
        ++made;
        nlohmann::json json = {
            {"name", name},
            {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {-20, -20}}}},
            {"components",
             {{{"type", "BenchWidget"}, {"text", name}, {"size", 30}, {"color", {1, 0.5, 0}}},
              {{"type", "BenchTween"}, {"duration", 0.5}}}}};
        return json;
    };
    nlohmann::json root = object("Window");
    nlohmann::json panels = nlohmann::json::array();
    for (int p = 0; made < objects; ++p) {
        nlohmann::json panel = object("Panel" + std::to_string(p));
        nlohmann::json rows = nlohmann::json::array();
        for (int r = 0; r < 10 && made < objects; ++r) {
            nlohmann::json row = object("Row" + std::to_string(r));
            nlohmann::json cells = nlohmann::json::array();
            if (made < objects) {
                cells.push_back(object("Label"));
            }
            if (made < objects) {
                cells.push_back(object("Icon"));
            }
            // Children are attached before the row is pushed, because push_back copies it: a later
            // change to row would not reach the window. The same holds for panels.
            row["children"] = cells;
            rows.push_back(row);
        }
        panel["children"] = rows;
        panels.push_back(panel);
    }
    root["children"] = panels;
    return root.dump();
}

// Counts the object itself and all its descendants, so a childless object gives 1.
int CountObjects(const GameObject& object) {
    int count = 1;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        count += CountObjects(*object.GetChild(i));
    }
    return count;
}

// The template is loaded once, outside the loop, and each iteration copies it under the same
// layer.
void BM_InstantiateWindowTemplate(benchmark::State& state) {
    const TemplateLoad load = LoadTemplate("BenchWindow", WindowJson(200));
    if (!load) {
        state.SkipWithError(load.error().c_str());
        return;
    }
    World world;
    GameObject& layer = world.CreateObject("Layer", nullptr, TransformKind::Rect);
    for (auto _ : state) {
        GameObject* copy = world.Instantiate(*load.value(), &layer);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        // Removes the copy outside the timing, so the layer is empty again before the next one and
        // the world does not grow with the iteration count.
        world.DestroyImmediate(copy);
        state.ResumeTiming();
    }
    state.counters["objects"] = CountObjects(load.value()->Root());
}
BENCHMARK(BM_InstantiateWindowTemplate)->Unit(benchmark::kMicrosecond);

// The text is built once before the loop. The loaded template is released at the end of each
// iteration, so freeing it is part of the time.
void BM_LoadWindowTemplate(benchmark::State& state) {
    const std::string json = WindowJson(200);
    for (auto _ : state) {
        TemplateLoad load = LoadTemplate("BenchWindow", json);
        benchmark::DoNotOptimize(load.value());
    }
    // Makes the library report bytes per second, the figure to hold against the loading target.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
}
BENCHMARK(BM_LoadWindowTemplate)->Unit(benchmark::kMicrosecond);

// A shipped window with the game's own components (the bench links them all).
void BM_LoadShippedTemplate(benchmark::State& state, const char* path) {
    // The content folder is found from a source path fixed at build time, so the bench can be
    // started from any directory.
    std::ifstream file(std::string(BRUMBIX_BENCH_SOURCE_DIR) + "/content/" + path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string json = bytes.str();
    // A trial load before the timing turns a failure into a skipped benchmark with its message;
    // the loop then reads value() without a check.
    if (const TemplateLoad load = LoadTemplate(path, json); !load) {
        state.SkipWithError(load.error().c_str());
        return;
    }
    for (auto _ : state) {
        TemplateLoad load = LoadTemplate(path, json);
        benchmark::DoNotOptimize(load.value());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
}
// The path serves twice: as the file to read below the content folder and as the name passed to
// LoadTemplate.
BENCHMARK_CAPTURE(BM_LoadShippedTemplate, Shop, "Prefab/UI/Main/UIShopWindow.prefab")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadShippedTemplate, DayTask, "Prefab/UI/Modules/UIDayTaskWindow.prefab")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadShippedTemplate, MainWindow, "Prefab/UI/Main/UIMainWindow.prefab")
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace brumbix::host
