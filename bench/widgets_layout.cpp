// Laying out a large widget tree and building its draw list, as the game's screens make it: 10,000
// objects of which 4,000 widgets are active (the rest sit in hidden windows and panels). A frame like
// the last must allocate nothing.
#include "host/SystemInfo.h"
#include "host/scene/GameObject.h"
#include "host/scene/RectTransform.h"
#include "host/scene/World.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/ContentSizeFitter.h"
#include "host/ui/Image.h"
#include "host/ui/RectMask.h"
#include "host/ui/Text.h"
#include "host/ui/UiSystem.h"
#include "host/ui/VerticalLayoutGroup.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>
#include <string>

namespace {

std::atomic<std::size_t> g_Allocations{0};

} // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop

namespace brumbix::host {
namespace {

GameObject& Rect(GameObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
                 Vector2 size) {
    GameObject& object = parent.CreateChild(name, TransformKind::Rect);
    RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

// A list row of 10 objects and 8 graphics shown: background, icon, name and cost texts, a button with
// its label, a progress bar with its fill, a spare object and a hidden red dot.
void MakeRow(GameObject& list, int index, const std::shared_ptr<const UiSprite>& sprite) {
    GameObject& row = Rect(list, "Row", {0, 1}, {1, 1}, {}, {0, 200});
    auto& background = row.AddComponent<Image>();
    background.SetSprite(sprite);
    background.SetType(ImageType::Sliced);
    Rect(row, "Icon", {0, 0.5f}, {0, 0.5f}, {100, 0}, {160, 160}).AddComponent<Image>().SetSprite(sprite);
    Rect(row, "Name", {0, 1}, {1, 1}, {120, -40}, {-300, 60})
        .AddComponent<Text>()
        .SetText("Part " + std::to_string(index));
    Rect(row, "Cost", {0, 0}, {1, 0}, {120, 40}, {-300, 60})
        .AddComponent<Text>()
        .SetText(std::to_string(index * 37) + "K");
    GameObject& button = Rect(row, "Upgrade", {1, 0.5f}, {1, 0.5f}, {-120, 0}, {200, 120});
    button.AddComponent<Image>().SetSprite(sprite);
    button.AddComponent<Button>();
    Rect(button, "Label", {0, 0}, {1, 1}, {}, {}).AddComponent<Text>().SetText("Up");
    GameObject& bar = Rect(row, "Bar", {0, 0}, {1, 0}, {0, 10}, {-400, 20});
    bar.AddComponent<Image>().SetSprite(sprite);
    GameObject& fill = Rect(bar, "Fill", {0, 0}, {0.6f, 1}, {}, {});
    fill.AddComponent<Image>().SetSprite(sprite);
    Rect(row, "Spare", {0, 0}, {0, 0}, {}, {10, 10});
    GameObject& dot = Rect(row, "RedDot", {1, 1}, {1, 1}, {-20, -20}, {40, 40});
    dot.AddComponent<Image>().SetSprite(sprite);
    dot.SetActive(false);
}

struct Screen {
    World world;
    SystemInfo system;
    UiSystem ui{world, system};
    GameObject* canvas = nullptr;
    std::size_t objects = 0;
};

std::size_t Count(const GameObject& object) {
    std::size_t count = 1;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        count += Count(*object.GetChild(i));
    }
    return count;
}

// `rows` rows in scroll lists under one canvas; only `activeRows` of them are in shown windows.
void Build(Screen& screen, int rows, int activeRows) {
    auto texture = UiTexture::Blank(128, 128);
    auto sprite = std::make_shared<UiSprite>(UiSprite{"panel", texture, {0, 0, 96, 96}, {36, 36, 36, 36}});
    screen.canvas = &screen.world.CreateObject("UIRoot", nullptr, TransformKind::Rect);
    screen.canvas->AddComponent<Canvas>();
    constexpr int kRowsPerWindow = 50;
    for (int made = 0; made < rows; made += kRowsPerWindow) {
        GameObject& window = Rect(*screen.canvas, "Window", {0, 0}, {1, 1}, {}, {});
        window.AddComponent<Image>().SetColor({0, 0, 0, 0.5f});
        GameObject& view = Rect(window, "View", {0, 0}, {1, 1}, {}, {-40, -200});
        view.AddComponent<RectMask>();
        GameObject& content = Rect(view, "Content", {0, 1}, {1, 1}, {}, {0, 0});
        auto& list = content.AddComponent<VerticalLayoutGroup>();
        list.SetSpacing(10);
        content.AddComponent<ContentSizeFitter>().SetFit(false, true);
        for (int i = 0; i < kRowsPerWindow && made + i < rows; ++i) {
            MakeRow(content, made + i, sprite);
        }
        window.SetActive(made < activeRows);
    }
    screen.objects = Count(*screen.canvas);
}

void BM_LayoutAndDrawList(benchmark::State& state) {
    const auto rows = static_cast<int>(state.range(0));
    const auto activeRows = static_cast<int>(state.range(1));
    Screen screen;
    Build(screen, rows, activeRows);
    // The first frames find sprites, lay out and rasterise the texts.
    for (int i = 0; i < 3; ++i) {
        screen.ui.Layout();
        screen.ui.BuildDrawList();
    }
    const std::size_t before = g_Allocations.load();
    for (auto _ : state) {
        screen.ui.Layout();
        benchmark::DoNotOptimize(screen.ui.BuildDrawList().Vertices().data());
    }
    const std::size_t allocations = g_Allocations.load() - before;
    state.counters["objects"] = static_cast<double>(screen.objects);
    state.counters["widgets"] = static_cast<double>(screen.ui.Layouter().GraphicCount());
    state.counters["vertices"] = static_cast<double>(screen.ui.LastDrawList().Vertices().size());
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
// 1,000 rows of 10 objects in 20 windows (10,061 objects), 500 rows (4,000 widgets) shown; then every
// row shown at 800, 4,000 and 16,000 widgets, where the time should grow with the count and no faster.
BENCHMARK(BM_LayoutAndDrawList)
    ->Args({1000, 500})
    ->Args({1000, 1000})
    ->Args({1000, 100})
    ->Args({100, 100})
    ->Args({500, 500})
    ->Args({2000, 2000})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brumbix::host
