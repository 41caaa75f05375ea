#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace brumbix {

// Conversions and unsigned arithmetic that stop at the ends of the range instead of wrapping: balances and
// production never turn huge or negative by overflow. NaN reads as 0.
class Saturate final {
public:
    Saturate() = delete;

    static std::uint64_t ToUInt64(double value) {
        if (!(value > 0.0)) {
            return 0;
        }
        // 2^64 is exactly representable; every double below it converts.
        if (value >= 18446744073709551616.0) {
            return std::numeric_limits<std::uint64_t>::max();
        }
        return static_cast<std::uint64_t>(value);
    }
    static std::int64_t ToInt64(double value) {
        if (std::isnan(value)) {
            return 0;
        }
        if (value >= 9223372036854775808.0) {
            return std::numeric_limits<std::int64_t>::max();
        }
        if (value < -9223372036854775808.0) {
            return std::numeric_limits<std::int64_t>::min();
        }
        return static_cast<std::int64_t>(value);
    }
    static std::uint64_t Add(std::uint64_t a, std::uint64_t b) {
        const std::uint64_t sum = a + b;
        return sum < a ? std::numeric_limits<std::uint64_t>::max() : sum;
    }
    static std::uint64_t Mul(std::uint64_t a, std::uint64_t b) {
        if (a != 0 && b > std::numeric_limits<std::uint64_t>::max() / a) {
            return std::numeric_limits<std::uint64_t>::max();
        }
        return a * b;
    }
    // a - b, or 0 when b is larger.
    static std::uint64_t Sub(std::uint64_t a, std::uint64_t b) { return a > b ? a - b : 0; }
    static std::int32_t AddInt32(std::int32_t a, std::int64_t b) {
        const std::int64_t sum = static_cast<std::int64_t>(a) + b;
        if (sum > std::numeric_limits<std::int32_t>::max()) {
            return std::numeric_limits<std::int32_t>::max();
        }
        if (sum < std::numeric_limits<std::int32_t>::min()) {
            return std::numeric_limits<std::int32_t>::min();
        }
        return static_cast<std::int32_t>(sum);
    }
};

} // namespace brumbix
