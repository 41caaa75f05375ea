/*
 * Converts between 100-nanosecond tick counts and calendar dates by pure integer arithmetic, with
 * no time zone and no library calendar. Both directions count days in eras of 400 years (146097
 * days) whose years start on 1 March, so the leap day falls at the end of a year and needs no
 * special case. The constants 719162 and 719468 move day numbers between the epochs 0001-01-01,
 * 1970-01-01 and 0000-03-01.
 */
#include "host/CivilTime.h"

namespace brumbix::host {
namespace {

// Days since 1970-01-01 for a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February belong to the year before, counted from March: 2024-02-29 is the last
    // day of year 2023 here.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

} // namespace

CivilTime ToCivil(std::int64_t ticks) {
    CivilTime t;
    std::int64_t days = ticks / kTicksPerDay;
    std::int64_t rest = ticks % kTicksPerDay;
    // Division rounds toward zero, so a negative count is moved to the day before: ticks -1 gives
    // day -1 with the rest one tick short of midnight.
    if (rest < 0) {
        rest += kTicksPerDay;
        --days;
    }
    const std::int64_t z = days - 719162 + 719468; // shift from 0001-01-01 to the algorithm's 0000-03-01
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    t.year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
    t.month = static_cast<int>(m);
    t.day = static_cast<int>(d);
    const std::int64_t seconds = rest / kTicksPerSecond;
    t.subSecondTicks = rest % kTicksPerSecond;
    t.hour = static_cast<int>(seconds / 3600);
    t.minute = static_cast<int>(seconds / 60 % 60);
    t.second = static_cast<int>(seconds % 60);
    t.millisecond = static_cast<int>(t.subSecondTicks / kTicksPerMillisecond);
    t.dayOfWeek = static_cast<int>((days % 7 + 8) % 7); // 0001-01-01 was a Monday
    return t;
}

std::int64_t FromCivil(int year, int month, int day, int hour, int minute, int second,
                       std::int64_t subSecondTicks) {
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + 719162;
    // The time fields are simply summed, so hour 24 gives midnight of the next day.
    return days * kTicksPerDay +
           (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * kTicksPerSecond + subSecondTicks;
}

} // namespace brumbix::host
