// The per-frame update of 10,000 objects of which only some are active: the cost follows the active ones
// (items per second stays level as the active share grows) and a frame allocates nothing.
#include "host/scene/World.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> g_Allocations{0};

} // namespace

// Counting replacements of the global allocation functions; GCC takes the free of what malloc gave
// for a mismatch.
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

class Ticker : public CopyableComponent<Ticker> {
public:
    int updates = 0;
    int ends = 0;

protected:
    void OnUpdate() override { ++updates; }
    void OnEndOfFrame() override { ++ends; }
};

// state.range(0) objects in all, the first state.range(1) of them active.
void BM_FrameUpdate(benchmark::State& state) {
    const auto total = static_cast<int>(state.range(0));
    const auto active = static_cast<int>(state.range(1));
    World world;
    GameObject& root = world.CreateObject("Root");
    for (int i = 0; i < total; ++i) {
        GameObject& object = root.CreateChild("Object");
        object.AddComponent<Ticker>();
        object.SetActive(i < active);
    }
    // The first frame runs the starts and settles the lists.
    world.Update(0.02f, 0.02f);
    world.EndOfFrame();
    const std::size_t before = g_Allocations.load();
    for (auto _ : state) {
        world.Update(0.02f, 0.02f);
        world.EndOfFrame();
    }
    const std::size_t allocations = g_Allocations.load() - before;
    state.SetItemsProcessed(state.iterations() * active);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["live"] = static_cast<double>(world.LiveComponentCount());
}
BENCHMARK(BM_FrameUpdate)
    ->Args({10000, 1000})
    ->Args({1000, 1000})
    ->Args({10000, 2000})
    ->Args({10000, 5000})
    ->Args({10000, 10000})
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace brumbix::host
