#pragma once

// Replaces the global allocation functions of one benchmark program so that a benchmark can prove that
// its loop allocates nothing. Include it in exactly one file of the program.
//
// With BRUMBIX_ALLOC_TRACE set, each allocation made while tracing is armed (see AllocationTrace) writes
// a line to stderr: the mark, "alloc", its size and its call stack, each stack frame as the file it sits
// in and its offset there (all in hex), for `addr2line -fCie FILE OFFSET`.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <execinfo.h>
#include <new>
#include <unistd.h>

namespace brumbix::bench {

inline std::atomic<long> g_Allocations{0};
inline std::atomic<bool> g_TraceArmed{false};
inline std::atomic<long> g_TraceMark{0};

inline long Allocations() {
    return g_Allocations.load(std::memory_order_relaxed);
}

// Arms the stack trace of allocations while alive, when BRUMBIX_ALLOC_TRACE is set.
class AllocationTrace {
public:
    // mark (a frame's index, say) starts each line it writes.
    explicit AllocationTrace(long mark) : m_Armed(Enabled()) {
        if (m_Armed) {
            g_TraceMark.store(mark, std::memory_order_relaxed);
            g_TraceArmed.store(true, std::memory_order_relaxed);
        }
    }
    ~AllocationTrace() {
        if (m_Armed) {
            g_TraceArmed.store(false, std::memory_order_relaxed);
        }
    }
    AllocationTrace(const AllocationTrace&) = delete;
    AllocationTrace& operator=(const AllocationTrace&) = delete;

    static bool Enabled() {
        static const bool enabled = [] {
            if (std::getenv("BRUMBIX_ALLOC_TRACE") == nullptr) {
                return false;
            }
            // The unwinder loads on its first use, which allocates: do that before arming.
            void* frames[4];
            ::backtrace(frames, 4);
            return true;
        }();
        return enabled;
    }

private:
    bool m_Armed;
};

namespace detail {

inline void WriteHex(char*& at, std::uintptr_t value) {
    char digits[2 * sizeof(value)];
    int count = 0;
    do {
        digits[count++] = "0123456789abcdef"[value & 0xF];
        value >>= 4;
    } while (value != 0);
    *at++ = '0';
    *at++ = 'x';
    while (count > 0) {
        *at++ = digits[--count];
    }
}

inline void TraceAllocation(std::size_t size) {
    thread_local bool inside = false;
    if (inside) {
        return;
    }
    inside = true;
    void* frames[48];
    const int count = ::backtrace(frames, 48);
    char line[48 * 280 + 64];
    char* at = line;
    WriteHex(at, static_cast<std::uintptr_t>(g_TraceMark.load(std::memory_order_relaxed)));
    std::memcpy(at, " alloc ", 7);
    at += 7;
    WriteHex(at, size);
    for (int i = 1; i < count; ++i) {
        *at++ = ' ';
        Dl_info info{};
        const auto address = reinterpret_cast<std::uintptr_t>(frames[i]);
        if (::dladdr(frames[i], &info) != 0 && info.dli_fname != nullptr) {
            const std::size_t length = std::min<std::size_t>(std::strlen(info.dli_fname), 255);
            std::memcpy(at, info.dli_fname, length);
            at += length;
            *at++ = '+';
            WriteHex(at, address - reinterpret_cast<std::uintptr_t>(info.dli_fbase));
        } else {
            WriteHex(at, address);
        }
    }
    *at++ = '\n';
    [[maybe_unused]] const ssize_t written = ::write(2, line, static_cast<std::size_t>(at - line));
    inside = false;
}

} // namespace detail

} // namespace brumbix::bench

__attribute__((noinline)) void* operator new(std::size_t size) {
    brumbix::bench::g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (brumbix::bench::g_TraceArmed.load(std::memory_order_relaxed)) {
        brumbix::bench::detail::TraceAllocation(size);
    }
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
