/*
 * Rolls the number for a weighted pick, with one engine per thread, seeded on first use.
 */
#include "game/state/table/WeightedDraw.h"

#include <random>

namespace brumbix {

std::int64_t WeightedDraw::Roll(std::int64_t total) {
    if (total <= 0) {
        return 0;
    }
    thread_local std::mt19937_64 engine{std::random_device{}()};
    // Both bounds are inclusive: a total of 10 yields 0 to 9.
    return std::uniform_int_distribution<std::int64_t>(0, total - 1)(engine);
}

} // namespace brumbix
