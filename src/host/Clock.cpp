/*
 * Gives the game's wall time as the source's UTC plus a fixed shift, with local time derived from
 * that shifted instant. Clock asks its source anew on every reading, so replacing the source or
 * the shift shows at the next call.
 */
#include "host/Clock.h"

#include "host/CivilTime.h"

#include <chrono>
#include <ctime>

namespace brumbix::host {

std::int64_t SystemClockSource::UtcTicks() const {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

std::int64_t SystemClockSource::LocalOffsetTicks(std::int64_t utcTicks) const {
    const std::time_t t = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is in seconds east of UTC, daylight saving included: UTC+2 gives 7200 s, or
    // 72'000'000'000 ticks.
    return static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

Clock::Clock() : Clock(std::make_unique<SystemClockSource>()) {}

Clock::Clock(std::unique_ptr<ClockSource> source) : m_Source(std::move(source)) {}

std::int64_t Clock::UtcNowTicks() const {
    return m_Source->UtcTicks() + m_ShiftTicks;
}

std::int64_t Clock::LocalNowTicks() const {
    const std::int64_t utc = UtcNowTicks();
    // The offset is looked up at the shifted instant, so a shift across a daylight saving change
    // gets the right zone offset.
    return utc + m_Source->LocalOffsetTicks(utc);
}

std::int64_t Clock::LocalOffsetTicks() const {
    return m_Source->LocalOffsetTicks(UtcNowTicks());
}

std::int64_t Clock::UnixMilliseconds() const {
    return (UtcNowTicks() - kUnixEpochTicks) / kTicksPerMillisecond;
}

void Clock::SetSource(std::unique_ptr<ClockSource> source) {
    // A null source brings back the system clock, so m_Source is not left empty.
    m_Source = source ? std::move(source) : std::make_unique<SystemClockSource>();
}

void Clock::SetShiftSeconds(double seconds) {
    m_ShiftSeconds = seconds;
    m_ShiftTicks = static_cast<std::int64_t>(seconds * static_cast<double>(kTicksPerSecond));
}

} // namespace brumbix::host
