#pragma once

#include <cstddef>

namespace brumbix::host {

// Asks for the pages of a fresh block of memory in one call, before it is first written. Faulted in one
// by one, the pages of a block of a few MB (an atlas's pixels, a font file) cost this machine several
// times the work done on them. Smaller blocks, and kernels that refuse the advice, are left as they are.
void PrefaultPages(void* data, std::size_t size);

} // namespace brumbix::host
