#pragma once

#include "CountingAllocator.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

namespace brumbix::bench {

// The time and the allocations of each of a run's frames, reported as the median frame, the allocations
// of the median frame, the count of frames that allocated nothing and the count that did.
class FrameSamples {
public:
    explicit FrameSamples(int frames) : m_Micros(frames), m_Allocations(frames) {}

    template <class Frame>
    void Measure(int index, Frame&& frame) {
        const AllocationTrace trace(index);
        const long before = Allocations();
        const auto start = std::chrono::steady_clock::now();
        frame();
        const auto end = std::chrono::steady_clock::now();
        m_Micros[index] = std::chrono::duration<double, std::micro>(end - start).count();
        m_Allocations[index] = Allocations() - before;
    }

    void Report(benchmark::State& state) const {
        state.counters["median_frame_us"] = Median(m_Micros);
        state.counters["median_frame_allocations"] = static_cast<double>(Median(m_Allocations));
        state.counters["frames_without_allocation"] =
            static_cast<double>(std::count(m_Allocations.begin(), m_Allocations.end(), 0L));
        state.counters["frames_with_allocation"] = static_cast<double>(FramesThatAllocate());
    }

    long FramesThatAllocate() const {
        return static_cast<long>(m_Allocations.size()) -
               std::count(m_Allocations.begin(), m_Allocations.end(), 0L);
    }

    // A steady state allocates nothing: any frame that did fails the run.
    void FailOnAnyAllocation(benchmark::State& state) const {
        if (FramesThatAllocate() > 0) {
            // SkipWithError keeps the pointer.
            static std::string failure;
            failure = std::to_string(FramesThatAllocate()) + " steady-state frames allocated";
            state.SkipWithError(failure.c_str());
        }
    }

private:
    template <class T>
    static T Median(std::vector<T> values) {
        const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
        std::nth_element(values.begin(), middle, values.end());
        return *middle;
    }

    std::vector<double> m_Micros;
    std::vector<long> m_Allocations;
};

} // namespace brumbix::bench
