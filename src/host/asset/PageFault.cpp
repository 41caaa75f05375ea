#include "host/asset/PageFault.h"

#include <cstdint>
#include <sys/mman.h>

namespace brumbix::host {
namespace {

constexpr std::uintptr_t kPage = 4096;
constexpr std::size_t kFrom = std::size_t{1} << 20;

} // namespace

void PrefaultPages(void* data, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
    if (data == nullptr || size < kFrom) {
        return;
    }
    // Whole pages inside the block only: the ones at its ends may hold the allocator's own data.
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t from = (begin + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t to = (begin + size) & ~(kPage - 1);
    if (to > from) {
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
    }
#else
    (void)data;
    (void)size;
#endif
}

} // namespace brumbix::host
