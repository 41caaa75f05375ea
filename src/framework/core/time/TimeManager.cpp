/*
 * Computes the game's elapsed time from the host clock and passes the host's other time values
 * through. The constructor records the starting reading, and Update derives both totals from the
 * difference to it.
 */
#include "framework/core/time/TimeManager.h"

#include "framework/core/registry/GameEntry.h"
#include "host/HostServices.h"

#include <cmath>
#include <limits>

namespace brumbix {

TimeManager& GameEntry::Time() {
    return static_cast<TimeManager&>(Slot(ModuleSlot::Time));
}

namespace {

// Truncation toward zero that cannot overflow: out-of-range values stop at the ends.
template <class U>
U Truncated(double value) {
    // Written as a negated test so that NaN, which fails the comparison, gives 0 too.
    if (!(value > 0.0)) {
        return 0;
    }
    // The largest 64-bit value rounds up to 2^64 as a double, so >= is needed to keep that out of
    // the cast.
    if (value >= static_cast<double>(std::numeric_limits<U>::max())) {
        return std::numeric_limits<U>::max();
    }
    return static_cast<U>(value);
}

} // namespace

TimeManager::TimeManager() : m_SerevrSyncClientTime(EngineRealTime()) {}

// Reads 0 when there is no GameEntry, so the constructor does not depend on one.
double TimeManager::EngineRealTime() {
    return GameEntry::Exists() ? GameEntry::Host().Time().RealTimeSinceStartup() : 0.0;
}

float TimeManager::DeltaTime() const {
    return GameEntry::Host().Time().DeltaTime();
}

float TimeManager::UnscaledDeltaTime() const {
    return GameEntry::Host().Time().UnscaledDeltaTime();
}

float TimeManager::FixedTime() const {
    return GameEntry::Host().Time().FixedTime();
}

float TimeManager::RealTimeSinceStartup() const {
    return static_cast<float>(EngineRealTime());
}

void TimeManager::SetTimeScale(float timeScale) {
    GameEntry::Host().Time().SetTimeScale(timeScale);
}

void TimeManager::Update(float, float) {
    if (!m_StartUp) {
        return;
    }
    // Created at 5.0 s and updated at 7.25 s with a sync time of 0, the totals are 2 seconds and
    // 2250 milliseconds.
    const double r = EngineRealTime();
    m_TotalSeconds = m_ServerSyncTime + Truncated<std::uint32_t>(r - m_SerevrSyncClientTime);
    const double again = EngineRealTime();
    m_TotalMilliseconds =
        Truncated<std::uint64_t>((again + m_ServerSyncTime - m_SerevrSyncClientTime) * 1000.0);
}

} // namespace brumbix
