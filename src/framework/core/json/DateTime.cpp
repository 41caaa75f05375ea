/*
 * Converts dates between ticks and JSON text and supplies the current local time. Ticks pass
 * through the host's civil-time functions to become calendar fields and back. Writing a local time
 * and reading a text with a zone both take their offset from the same clock source, so what one
 * writes the other can read back in the same zone.
 */
#include "framework/core/json/DateTime.h"

#include "framework/core/registry/GameEntry.h"
#include "host/CivilTime.h"
#include "host/Clock.h"
#include "host/HostServices.h"

#include <fmt/format.h>

namespace brumbix {
namespace {

// The wall clock's zone: the game's when the registry exists, the machine's otherwise.
const host::ClockSource& Zone() {
    // The registry is asked on each call, so dates work before it exists and follow the game's
    // clock once it does.
    if (GameEntry::Exists()) {
        return GameEntry::Host().WallClock().Source();
    }
    // Static because a reference to it is returned and must outlive the call.
    static const host::SystemClockSource system;
    return system;
}

std::int64_t LocalNowTicks() {
    if (GameEntry::Exists()) {
        return GameEntry::Host().WallClock().LocalNowTicks();
    }
    return host::Clock().LocalNowTicks();
}

// The clock source is asked by UTC time, which is not known yet. The local time stands in for it
// first, and the offset found gives a closer UTC time for the second query: at +02:00, local 12:00
// asks at 12:00 and then at 10:00.
std::int64_t OffsetAtLocal(std::int64_t localTicks) {
    const host::ClockSource& zone = Zone();
    return zone.LocalOffsetTicks(localTicks - zone.LocalOffsetTicks(localTicks));
}

// Takes exactly count digits, with no sign or blanks. The position and the result change only on
// success.
bool ReadDigits(std::string_view text, std::size_t& at, std::size_t count, int& out) {
    if (at + count > text.size()) {
        return false;
    }
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    at += count;
    out = value;
    return true;
}

// A mismatch leaves the position alone, so optional parts such as "." and "Z" can be tried in
// turn.
bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at < text.size() && text[at] == c) {
        ++at;
        return true;
    }
    return false;
}

} // namespace

DateTime DateTime::Now() {
    return DateTime(LocalNowTicks(), DateTimeKind::Local);
}

DateTime DateTime::Date() const {
    return DateTime(m_Ticks - m_Ticks % host::kTicksPerDay, m_Kind);
}

DateTime DateTime::AddDays(int days) const {
    return DateTime(m_Ticks + days * host::kTicksPerDay, m_Kind);
}

std::string DateTime::ToJsonText() const {
    std::string out;
    AppendJsonText(out);
    return out;
}

void DateTime::AppendJsonText(std::string& out) const {
    const host::CivilTime t = host::ToCivil(m_Ticks);
    auto to = std::back_inserter(out);
    fmt::format_to(to, "{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute,
                   t.second);
    if (t.subSecondTicks != 0) {
        char fraction[16];
        // Padding to seven digits keeps the leading zeros: 5000 ticks give "0005000", trimmed to
        // "0005". The fraction is not zero here, so the trimming stops before the text runs empty.
        const auto end = fmt::format_to_n(fraction, sizeof fraction, "{:07}", t.subSecondTicks).out;
        std::string_view digits(fraction, static_cast<std::size_t>(end - fraction));
        while (digits.back() == '0') {
            digits.remove_suffix(1);
        }
        out += '.';
        out += digits;
    }
    if (m_Kind == DateTimeKind::Utc) {
        out += 'Z';
    } else if (m_Kind == DateTimeKind::Local) {
        const std::int64_t minutes = OffsetAtLocal(m_Ticks) / (60 * host::kTicksPerSecond);
        // The sign is split off so that hours and minutes both print without one: -90 minutes
        // gives "-01:30".
        const std::int64_t magnitude = minutes < 0 ? -minutes : minutes;
        fmt::format_to(to, "{}{:02}:{:02}", minutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    }
}

std::optional<DateTime> DateTime::FromJsonText(std::string_view text) {
    std::size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, at, 4, year) || !Expect(text, at, '-') || !ReadDigits(text, at, 2, month) ||
        !Expect(text, at, '-') || !ReadDigits(text, at, 2, day) || !Expect(text, at, 'T') ||
        !ReadDigits(text, at, 2, hour) || !Expect(text, at, ':') || !ReadDigits(text, at, 2, minute) ||
        !Expect(text, at, ':') || !ReadDigits(text, at, 2, second)) {
        return std::nullopt;
    }
    std::int64_t fraction = 0;
    if (Expect(text, at, '.')) {
        int digits = 0;
        // An eighth digit is left unread and then fails as an unknown zone.
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 7) {
            fraction = fraction * 10 + (text[at] - '0');
            ++at;
            ++digits;
        }
        if (digits == 0) {
            return std::nullopt;
        }
        // Scales a short fraction to ticks: ".5" becomes 5000000.
        for (; digits < 7; ++digits) {
            fraction *= 10;
        }
    }
    if (year < 1 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    const std::int64_t ticks = host::FromCivil(year, month, day, hour, minute, second, fraction);
    // The check above sets no upper limit for the day; the ticks must give back the same day
    // number, which depends on the month and year.
    if (host::ToCivil(ticks).day != day) {
        return std::nullopt;
    }
    if (at == text.size()) {
        return DateTime(ticks, DateTimeKind::Unspecified);
    }
    std::int64_t offset = 0;
    if (Expect(text, at, 'Z')) {
        offset = 0;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const bool negative = text[at] == '-';
        ++at;
        int hours = 0, minutes = 0;
        if (!ReadDigits(text, at, 2, hours) || !Expect(text, at, ':') || !ReadDigits(text, at, 2, minutes) ||
            hours > 14 || minutes > 59) {
            return std::nullopt;
        }
        offset = (hours * 60 + minutes) * 60 * host::kTicksPerSecond;
        if (negative) {
            offset = -offset;
        }
    } else {
        return std::nullopt;
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    // The offset is taken off to reach UTC, then the local offset at that moment is added:
    // "12:00:00+02:00" is 10:00 UTC, or 15:00 where the local offset is +05:00. "Z" also ends as a
    // local time.
    const std::int64_t utc = ticks - offset;
    return DateTime(utc + Zone().LocalOffsetTicks(utc), DateTimeKind::Local);
}

// nlohmann::json finds this by argument-dependent lookup when a DateTime is assigned to a JSON
// value.
void to_json(JsonData& json, const DateTime& value) {
    json = value.ToJsonText();
}

} // namespace brumbix
