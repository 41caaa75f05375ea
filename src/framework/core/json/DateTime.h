#pragma once

#include "framework/core/json/JsonData.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brumbix {

enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar date and time as 100-ns ticks since 0001-01-01, with what its ticks count from: the local
// zone, UTC, or nothing said. The zero date is year 1, midnight, unspecified. Comparisons look at the
// ticks alone.
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : m_Ticks(ticks), m_Kind(kind) {}

    // The local time of the game's wall clock.
    static DateTime Now();

    constexpr std::int64_t Ticks() const { return m_Ticks; }
    constexpr DateTimeKind Kind() const { return m_Kind; }
    // Midnight of the same day, same kind.
    DateTime Date() const;
    DateTime AddDays(int days) const;

    // "yyyy-MM-ddTHH:mm:ss", a fraction of up to seven digits without trailing zeros (none when zero),
    // then the zone: the local offset as +hh:mm for a local time, "Z" for UTC, nothing when unspecified.
    std::string ToJsonText() const;
    // The same text appended to `out`, allocating nothing once `out` has room.
    void AppendJsonText(std::string& out) const;
    // The text in that form; with an offset or "Z" it comes back as local time. Nothing when the text is
    // not in that form.
    static std::optional<DateTime> FromJsonText(std::string_view text);

    friend constexpr bool operator==(const DateTime& a, const DateTime& b) { return a.m_Ticks == b.m_Ticks; }
    friend constexpr auto operator<=>(const DateTime& a, const DateTime& b) {
        return a.m_Ticks <=> b.m_Ticks;
    }

private:
    std::int64_t m_Ticks = 0;
    DateTimeKind m_Kind = DateTimeKind::Unspecified;
};

// Dates are written into records in the JSON date form.
void to_json(JsonData& json, const DateTime& value);

} // namespace brumbix
