#pragma once

#include <cstdint>
#include <memory>

namespace brumbix::host {

// Where the wall clock reads the time; tests replace it with one they drive.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    // 100-ns ticks since 0001-01-01, UTC.
    virtual std::int64_t UtcTicks() const = 0;
    // Local time minus UTC, in ticks, at the given UTC instant.
    virtual std::int64_t LocalOffsetTicks(std::int64_t utcTicks) const = 0;
};

// The system clock and the machine's time zone.
class SystemClockSource final : public ClockSource {
public:
    std::int64_t UtcTicks() const override;
    std::int64_t LocalOffsetTicks(std::int64_t utcTicks) const override;
};

// A clock source that stands still until moved; its zone offset is fixed.
class ManualClockSource final : public ClockSource {
public:
    explicit ManualClockSource(std::int64_t utcTicks = 0, std::int64_t offsetTicks = 0)
        : m_UtcTicks(utcTicks), m_OffsetTicks(offsetTicks) {}
    std::int64_t UtcTicks() const override { return m_UtcTicks; }
    std::int64_t LocalOffsetTicks(std::int64_t) const override { return m_OffsetTicks; }
    void Set(std::int64_t utcTicks) { m_UtcTicks = utcTicks; }
    void Advance(std::int64_t ticks) { m_UtcTicks += ticks; }
    void SetOffset(std::int64_t offsetTicks) { m_OffsetTicks = offsetTicks; }

private:
    std::int64_t m_UtcTicks;
    std::int64_t m_OffsetTicks;
};

// The wall clock every part of the game reads: one source plus a shift (--clock-offset).
class Clock {
public:
    Clock();
    explicit Clock(std::unique_ptr<ClockSource> source);

    std::int64_t UtcNowTicks() const;
    std::int64_t LocalNowTicks() const;
    std::int64_t LocalOffsetTicks() const;
    // Milliseconds since 1970-01-01 UTC.
    std::int64_t UnixMilliseconds() const;

    void SetSource(std::unique_ptr<ClockSource> source);
    ClockSource& Source() { return *m_Source; }
    void SetShiftSeconds(double seconds);
    double ShiftSeconds() const { return m_ShiftSeconds; }

private:
    std::unique_ptr<ClockSource> m_Source;
    double m_ShiftSeconds = 0.0;
    std::int64_t m_ShiftTicks = 0;
};

} // namespace brumbix::host
