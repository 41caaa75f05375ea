#include "framework/core/event/EventManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/registry/FrameworkModules.h"
#include "host/HostServices.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <thread>
#include <vector>

// Every heap allocation of the program is counted, so a steady state that allocates shows up.
namespace {
std::atomic<long> g_Allocations{0};
}

// The replaced pair is malloc and free underneath, which the compiler cannot see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace brumbix {
namespace {

constexpr int kEvent = 90002;

struct Counter {
    long sum = 0;
    void First(ObjectRef, const GameEventArgs& e) { sum += static_cast<const EventData<int, int>&>(e).DataT; }
    void Second(ObjectRef, const GameEventArgs& e) {
        sum += static_cast<const EventData<int, int>&>(e).DataK;
    }
    void Text(ObjectRef, const GameEventArgs& e) {
        sum += static_cast<long>(static_cast<const EventData<std::string>&>(e).Data.size());
    }
};

// A registry of all modules on a headless host for the length of one benchmark. The pools start empty,
// so that no benchmark inherits the idle objects of the one before.
class Registry {
public:
    Registry()
        : m_Host(host::Folders::Make(std::filesystem::temp_directory_path() / "brumbix-bench", {}), nullptr,
                 host::FrameTime::Mode::Fixed) {
        ReferencePool::ClearAll();
        GameEntry::Create(&CreateFrameworkModule, m_Host);
    }
    ~Registry() { GameEntry::Destroy(); }

private:
    host::HostServices m_Host;
};

void ReportAllocations(benchmark::State& state, long before) {
    const long allocations = g_Allocations.load() - before;
    state.counters["allocs"] = static_cast<double>(allocations);
    if (allocations != 0) {
        state.SkipWithError("the steady state allocated");
    }
}

// One queued event with a pooled two-value payload and two handlers, drained each time.
void BM_QueuedEventTwoHandlers(benchmark::State& state) {
    Registry registry;
    EventManager& events = GameEntry::Event();
    Counter counter;
    events.Subscribe(kEvent, EventHandler::Of<&Counter::First>(&counter));
    events.Subscribe(kEvent, EventHandler::Of<&Counter::Second>(&counter));
    for (int i = 0; i < 100; ++i) {
        events.Fire(&counter, kEvent, i, 1);
        events.Update(0, 0);
    }
    const long before = g_Allocations.load();
    int i = 0;
    for (auto _ : state) {
        events.Fire(&counter, kEvent, ++i, 1);
        events.Update(0, 0);
    }
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(counter.sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QueuedEventTwoHandlers);

// The same in batches of 64 queued before one drain, as a frame with many events sees it.
void BM_QueuedEventBatchOf64(benchmark::State& state) {
    Registry registry;
    EventManager& events = GameEntry::Event();
    Counter counter;
    events.Subscribe(kEvent, EventHandler::Of<&Counter::First>(&counter));
    events.Subscribe(kEvent, EventHandler::Of<&Counter::Second>(&counter));
    auto batch = [&] {
        for (int i = 0; i < 64; ++i) {
            events.Fire(&counter, kEvent, i, 1);
        }
        events.Update(0, 0);
    };
    batch();
    const long before = g_Allocations.load();
    for (auto _ : state) {
        batch();
    }
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(counter.sum);
    state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(BM_QueuedEventBatchOf64);

// The payload's share of the cases above: one acquire and release of the same two-value payload, with no
// event around it.
void BM_PayloadAcquireRelease(benchmark::State& state) {
    Registry registry;
    ReferencePool::Release(ReferencePool::Acquire<EventData<int, int>>()->Init(kEvent, 0, 1));
    const long before = g_Allocations.load();
    int i = 0;
    for (auto _ : state) {
        auto* payload = ReferencePool::Acquire<EventData<int, int>>()->Init(kEvent, ++i, 1);
        benchmark::DoNotOptimize(payload);
        ReferencePool::Release(payload);
    }
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PayloadAcquireRelease);

void BM_FireNowOneHandler(benchmark::State& state) {
    Registry registry;
    EventManager& events = GameEntry::Event();
    Counter counter;
    events.Subscribe(kEvent, EventHandler::Of<&Counter::First>(&counter));
    events.FireNow(&counter, kEvent, 0, 1);
    const long before = g_Allocations.load();
    int i = 0;
    for (auto _ : state) {
        events.FireNow(&counter, kEvent, ++i, 1);
    }
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(counter.sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FireNowOneHandler);

// A text too long for the string's own room: the pooled payload keeps the room it grew, so a steady
// flow of such events allocates nothing.
void BM_FireNowLongText(benchmark::State& state) {
    Registry registry;
    EventManager& events = GameEntry::Event();
    Counter counter;
    events.Subscribe(kEvent, EventHandler::Of<&Counter::Text>(&counter));
    const char* text = "a text longer than the room a string has inside itself";
    events.FireNow(&counter, kEvent, text);
    const long before = g_Allocations.load();
    for (auto _ : state) {
        events.FireNow(&counter, kEvent, text);
    }
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(counter.sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FireNowLongText);

// Eight threads queue 1,000,000 events in all while the main thread drains; every one must arrive.
void BM_EightThreadsFireAMillion(benchmark::State& state) {
    Registry registry;
    EventManager& events = GameEntry::Event();
    Counter counter;
    events.Subscribe(kEvent, EventHandler::Of<&Counter::First>(&counter));
    constexpr int kThreads = 8;
    constexpr int kPerThread = 125000;
    for (auto _ : state) {
        counter.sum = 0;
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&events] {
                for (int i = 0; i < kPerThread; ++i) {
                    while (events.EventCount() > 256) {
                        std::this_thread::yield();
                    }
                    events.Fire(nullptr, kEvent, 1, 0);
                }
            });
        }
        while (counter.sum < kThreads * kPerThread) {
            events.Update(0, 0);
        }
        for (auto& thread : threads) {
            thread.join();
        }
        events.Update(0, 0);
        if (counter.sum != kThreads * kPerThread) {
            state.SkipWithError("events were lost or repeated");
        }
    }
    state.SetItemsProcessed(state.iterations() * kThreads * kPerThread);
}
BENCHMARK(BM_EightThreadsFireAMillion)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
} // namespace brumbix
