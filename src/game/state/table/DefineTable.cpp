/*
 * Keeps the tuning values as text and converts them anew on each typed read. The numeric getters
 * share one path: Text finds the row, TableCell converts, and WarnBadValue reports text that does
 * not convert before 0 is returned. Date-times go through ParseDateTime instead, which consumes a
 * string_view from the front with small helpers that return false at the first mismatch.
 */
#include "game/state/table/DefineTable.h"

#include "framework/core/table/TableCell.h"
#include "framework/core/table/TableLog.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "framework/core/utility/TextFormat.h"
#include "host/CivilTime.h"

#include <charconv>
#include <memory>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(TableLoaderBase, Define_TableLoader);

void Tab_Define::ReadTable(const TableRow& row, TableMap<Tab_Define>& tableMap) {
    row.Require(3);
    auto t = std::make_unique<Tab_Define>();
    t->m_Id = row.Int(1);
    t->m_Define = row.Text(3);
    const std::int32_t id = t->m_Id;
    tableMap.Add(id, std::move(t));
}

// Points into the row, without a copy. Null means the id is missing, which lets the getters tell
// that case from a value that does not convert.
const std::string* Define_TableLoader::Text(std::int32_t id) const {
    const Tab_Define* row = Item(id);
    return row != nullptr ? &row->Define() : nullptr;
}

void Define_TableLoader::WarnBadValue(std::int32_t id, const std::string& text, const char* kind) const {
    // For id 7 holding "abc", GetFloat logs: Tables/Define.txt Id 7: "abc" is not a number.
    TableLog::Error(Format("{0} Id {1}: \"{2}\" is not {3}", GetTableName(), id, text, kind));
}

std::int32_t Define_TableLoader::GetInt(std::int32_t id) const {
    const std::string* text = Text(id);
    // Returns before the conversion, so a missing id is not logged a second time as a bad value.
    if (text == nullptr) {
        return 0;
    }
    const auto value = TableCell::ToInt32(*text);
    if (!value) {
        WarnBadValue(id, *text, "a 32-bit integer");
    }
    return value.value_or(0);
}

float Define_TableLoader::GetFloat(std::int32_t id) const {
    const std::string* text = Text(id);
    if (text == nullptr) {
        return 0.0f;
    }
    const auto value = TableCell::ToSingle(*text);
    if (!value) {
        WarnBadValue(id, *text, "a number");
    }
    return value.value_or(0.0f);
}

std::uint32_t Define_TableLoader::GetUInit32(std::int32_t id) const {
    const std::string* text = Text(id);
    if (text == nullptr) {
        return 0;
    }
    // Covers values above GetInt's limit of 2147483647, such as 4000000000.
    const auto value = TableCell::ToUInt32(*text);
    if (!value) {
        WarnBadValue(id, *text, "an unsigned 32-bit integer");
    }
    return value.value_or(0);
}

std::uint64_t Define_TableLoader::GetUInt64(std::int32_t id) const {
    const std::string* text = Text(id);
    if (text == nullptr) {
        return 0;
    }
    const auto value = TableCell::ToUInt64(*text);
    if (!value) {
        WarnBadValue(id, *text, "an unsigned 64-bit integer");
    }
    return value.value_or(0);
}

std::string Define_TableLoader::GetString(std::int32_t id) const {
    const std::string* text = Text(id);
    // Returns a copy, so the caller's string does not depend on the table row.
    return text != nullptr ? *text : std::string();
}

std::int64_t Define_TableLoader::GetDateTime(std::int32_t id) const {
    const std::string* text = Text(id);
    std::int64_t ticks = 0;
    if (text == nullptr || !ParseDateTime(*text, ticks)) {
        return 0;
    }
    return ticks;
}

namespace {

// Reads `count` digits (exactly) into `value`, moving `text` past them.
bool Digits(std::string_view& text, std::size_t count, int& value) {
    // Checked first, because from_chars below is given an end pointer of data() + count, which
    // must lie within the view.
    if (text.size() < count) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + count, value);
    // from_chars stops without an error at a character that does not fit, so the end position is
    // compared too: "8:" with a count of 2 stops after one character and fails.
    if (error != std::errc() || end != text.data() + count) {
        return false;
    }
    text.remove_prefix(count);
    return true;
}

bool Expect(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

// The second character decides the width of the hour: "8:05" takes one digit, "08:05" two. What
// follows the time stays in text for the caller to judge.
bool TimeOfDay(std::string_view& text, int& hour, int& minute, int& second) {
    // One or two digits of hours, then ":mm" and an optional ":ss".
    if (!Digits(text, text.size() > 1 && text[1] != ':' ? 2 : 1, hour) || !Expect(text, ':') ||
        !Digits(text, 2, minute)) {
        return false;
    }
    // Set here because the seconds are optional: "08:30" gives 8, 30 and 0.
    second = 0;
    if (!text.empty() && text.front() == ':') {
        text.remove_prefix(1);
        if (!Digits(text, 2, second)) {
            return false;
        }
    }
    // Fractions of a second are read over; only whole seconds matter.
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
            text.remove_prefix(1);
        }
    }
    // The upper limits are exclusive, so "24:00" and a leap second such as "23:59:60" are refused.
    return hour < 24 && minute < 60 && second < 60;
}

} // namespace

// Trims spaces, reads an optional date and then the time, and writes ticks only on success; after
// a failure the caller's value is unchanged.
bool Define_TableLoader::ParseDateTime(std::string_view text, std::int64_t& ticks) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // Ten characters are the length of "2000-01-01", and the size test also keeps text[4] in
    // range. "08:30:00.5" is as long, but its fifth character is a digit, so it is read as a time.
    const bool hasDate = text.size() >= 10 && (text[4] == '-' || text[4] == '/');
    if (hasDate) {
        // Saved before Digits moves text forward. Both separators must be the same, so
        // "2000-01/01" fails.
        const char separator = text[4];
        if (!Digits(text, 4, year) || !Expect(text, separator) || !Digits(text, 2, month) ||
            !Expect(text, separator) || !Digits(text, 2, day)) {
            return false;
        }
        // A date alone is accepted and means midnight, as the time fields keep their zeros.
        if (!text.empty()) {
            if (text.front() != ' ' && text.front() != 'T') {
                return false;
            }
            text.remove_prefix(1);
            if (!TimeOfDay(text, hour, minute, second)) {
                return false;
            }
        }
        if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31) {
            return false;
        }
    } else if (!TimeOfDay(text, hour, minute, second)) {
        return false;
    }
    // A zone designator ("Z" or "+hh:mm") may follow; the value is read as local time either way.
    if (!text.empty() && text.front() != 'Z' && text.front() != '+' && text.front() != '-') {
        return false;
    }
    ticks = host::FromCivil(year, month, day, hour, minute, second);
    return true;
}

} // namespace brumbix
