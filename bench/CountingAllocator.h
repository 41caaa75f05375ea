#pragma once

// Replaces the global allocation functions of one benchmark program so that a benchmark can prove that
// its loop allocates nothing. Include it in exactly one file of the program.
#include <atomic>
#include <cstdlib>
#include <new>

namespace brumbix::bench {

inline std::atomic<long> g_Allocations{0};

inline long Allocations() {
    return g_Allocations.load(std::memory_order_relaxed);
}

} // namespace brumbix::bench

__attribute__((noinline)) void* operator new(std::size_t size) {
    brumbix::bench::g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
