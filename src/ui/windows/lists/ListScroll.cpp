/*
 * Turns a row index into a scroll offset for the list windows.
 */
#include "ui/windows/lists/ListScroll.h"

#include <algorithm>

namespace brumbix {

float ListScrollPosition(std::int32_t index, std::size_t count) {
    const auto n = static_cast<std::int64_t>(count);
    if (index <= 0 || n <= 4) {
        return 0.0f;
    }
    // Index 9 of 10 rows gives min(9, 6) = 6, so 1680.
    const std::int64_t row = std::min<std::int64_t>(index, n - 4);
    return kListRowStep * static_cast<float>(row);
}

} // namespace brumbix
