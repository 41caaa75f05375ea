// A ray cast through a window of 300 widgets: the top widget under a point, found from the last
// layout's list.
#include "host/SystemInfo.h"
#include "host/scene/GameObject.h"
#include "host/scene/RectTransform.h"
#include "host/scene/World.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/GridLayoutGroup.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/ui/UiSystem.h"

#include <benchmark/benchmark.h>

namespace brumbix::host {
namespace {

struct Window {
    World world;
    SystemInfo system;
    UiSystem ui{world, system};
};

// 100 cells in a grid, each a background, a button and a label: 300 widgets, 301 with the window.
void Build(Window& w) {
    GameObject& canvas = w.world.CreateObject("UIRoot", nullptr, TransformKind::Rect);
    canvas.AddComponent<Canvas>();
    GameObject& window = canvas.CreateChild("Window", TransformKind::Rect);
    window.GetRectTransform()->Stretch();
    auto& grid = window.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 180});
    grid.SetConstraint(GridConstraint::FixedColumnCount, 10);
    for (int i = 0; i < 100; ++i) {
        GameObject& cell = window.CreateChild("Cell", TransformKind::Rect);
        cell.AddComponent<Image>();
        GameObject& button = cell.CreateChild("Button", TransformKind::Rect);
        button.GetRectTransform()->SetSizeDelta({80, 80});
        button.AddComponent<Image>();
        button.AddComponent<Button>();
        GameObject& label = button.CreateChild("Label", TransformKind::Rect);
        label.GetRectTransform()->Stretch();
        label.AddComponent<Text>().SetRaycastTarget(false);
    }
    w.ui.Layout();
}

void BM_Raycast(benchmark::State& state) {
    Window w;
    Build(w);
    // Cells are 50 x 90 pixels from the top-left of the 540 x 960 screen. range 0: a point over the button
    // of the last cell drawn; 1: over the first cell; 2: over nothing at all.
    const Vector2 points[3] = {{475, 105}, {25, 915}, {530, 20}};
    const Vector2 point = points[state.range(0)];
    GameObject* found = nullptr;
    for (auto _ : state) {
        found = w.ui.Raycast(point);
        benchmark::DoNotOptimize(found);
    }
    state.counters["widgets"] = static_cast<double>(w.ui.Layouter().GraphicCount());
    state.counters["hit"] = found != nullptr ? 1.0 : 0.0;
}
BENCHMARK(BM_Raycast)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace brumbix::host
