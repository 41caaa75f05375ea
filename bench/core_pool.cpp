// Acquire and release of a warm pool: their cost on one thread and on several, and proof that they
// allocate nothing.
#include "CountingAllocator.h"
#include "framework/core/pool/ReferencePool.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>

namespace {

class Payload final : public brumbix::IReference {
public:
    void Clear() override {
        id = 0;
        text.clear();
    }
    int id = 0;
    std::string text;
};

void BM_PoolAcquireReleaseWarm(benchmark::State& state) {
    brumbix::ReferencePool::Release(brumbix::ReferencePool::Acquire<Payload>()); // warm
    const long before = brumbix::bench::Allocations();
    for (auto _ : state) {
        Payload* p = brumbix::ReferencePool::Acquire<Payload>();
        p->id = 1;
        benchmark::DoNotOptimize(p);
        brumbix::ReferencePool::Release(p);
    }
    const long allocations = brumbix::bench::Allocations() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.SetItemsProcessed(state.iterations());
    if (state.thread_index() == 0 && state.threads() == 1 && allocations != 0) {
        state.SkipWithError("a warm acquire and release allocated");
    }
}
BENCHMARK(BM_PoolAcquireReleaseWarm);
// Wall-clock time, so that items/s is the total rate of all threads and shows how it scales.
BENCHMARK(BM_PoolAcquireReleaseWarm)->Threads(1)->Threads(2)->Threads(4)->Threads(8)->UseRealTime();

} // namespace
