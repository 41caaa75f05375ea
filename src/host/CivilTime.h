/*
 * Defines the tick unit shared by the wall clock and the calendar conversions, and the broken-down
 * date that ToCivil fills. FromCivil goes the other way and takes the sub-second part in ticks, so
 * a round trip through both loses nothing.
 */
#pragma once

#include <cstdint>

namespace brumbix::host {

// 100-nanosecond ticks since 0001-01-01 00:00:00, the calendar the saved records use.
inline constexpr std::int64_t kTicksPerMillisecond = 10'000;
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

struct CivilTime {
    int year = 1;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    // The whole fraction of the second; millisecond repeats its upper part, so 1'234'567 ticks go
    // with 123 ms.
    std::int64_t subSecondTicks = 0; // 0..9'999'999
    int dayOfWeek = 1;               // 0 = Sunday
};

CivilTime ToCivil(std::int64_t ticks);
std::int64_t FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                       std::int64_t subSecondTicks = 0);

} // namespace brumbix::host
