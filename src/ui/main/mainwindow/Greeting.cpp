/*
 * Reduces a tick count to its time of day and picks the greeting from that alone.
 */
#include "ui/main/mainwindow/Greeting.h"

#include "host/CivilTime.h"

namespace brumbix {

GreetingSound GreetingFor(std::int64_t localTicks) {
    constexpr std::int64_t kHour = 3600 * host::kTicksPerSecond;
    std::int64_t sinceMidnight = localTicks % host::kTicksPerDay;
    // Ticks below zero leave a negative remainder: minus one hour becomes 23:00, hence Hello.
    if (sinceMidnight < 0) {
        sinceMidnight += host::kTicksPerDay;
    }
    if (sinceMidnight > 6 * kHour && sinceMidnight < 9 * kHour) {
        return GreetingSound::GoodMorning;
    }
    if (sinceMidnight > 18 * kHour && sinceMidnight < 22 * kHour) {
        return GreetingSound::GoodEvening;
    }
    return GreetingSound::Hello;
}

} // namespace brumbix
