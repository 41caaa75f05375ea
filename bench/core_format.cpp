// The compact number texts of the main screen.
#include "framework/core/utility/Common.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

using brumbix::Decimal;
using brumbix::Utility::Common;

constexpr double kDoubles[] = {0, 999.5, 1234, 1999, 12340, 2.5e6, 7.77e9, 1.5e12, 3e15, 4.56e18, 2.5e24};

void BM_FormatNumberDouble(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Common::FormatNumber(kDoubles[i]));
        // Steps through the values and wraps, 10 to 0 for the eleven here, so the reported time is
        // a mean over all magnitudes, not the cost of one.
        i = (i + 1) % std::size(kDoubles);
    }
}
BENCHMARK(BM_FormatNumberDouble);

void BM_FormatNumberDecimal(benchmark::State& state) {
    // Built before the loop, so constructing them is not timed. The last is the largest unsigned
    // 64-bit value.
    const Decimal values[] = {Decimal(999), Decimal(123456), Decimal(2000000), Decimal(12345678901LL),
                              Decimal(18446744073709551615ULL)};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Common::FormatNumber(values[i]));
        i = (i + 1) % std::size(values);
    }
}
BENCHMARK(BM_FormatNumberDecimal);

} // namespace
