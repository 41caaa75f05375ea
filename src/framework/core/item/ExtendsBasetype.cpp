/*
 * Turns text into numbers, booleans, integer lists and pooled item pairs. Integers of every width
 * go through ParseInteger and the real types through ParseReal; the list and item readers cut
 * their text into pieces and hand these to ToInt32 and ToUInt64, so an empty number inside an
 * entry reads as 0 there too. No state is kept between calls. A piece that does not convert throws
 * through the whole call, so a caller gets a complete list or none.
 */
#include "framework/core/item/ExtendsBasetype.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace brumbix {
namespace {

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhite(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

[[noreturn]] void NotANumber(std::string_view text, const char* type) {
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a valid " + type + ".");
}

[[noreturn]] void OutOfRange(std::string_view text, const char* type) {
    throw std::out_of_range("\"" + std::string(text) + "\" is out of range for " + type + ".");
}

template <class T>
T ParseInteger(std::string_view value, const char* type) {
    // Tested before trimming: "" gives 0, but a text of blanks trims to nothing and fails below as
    // not a number.
    if (value.empty()) {
        return 0;
    }
    std::string_view body = Trim(value);
    bool negative = false;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (body.empty()) {
        NotANumber(value, type);
    }
    // std::from_chars would stop at the first foreign character and accept "12x" as 12. With
    // digits proven here, its end pointer tells nothing new and is ignored.
    for (char c : body) {
        if (!IsDigit(c)) {
            NotANumber(value, type);
        }
    }
    // The sign is held apart and the digits are read at the widest unsigned size, so one path
    // serves all target types and the range check comes after.
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), magnitude);
    if (error == std::errc::result_out_of_range) {
        OutOfRange(value, type);
    }
    (void)end;
    if constexpr (std::is_signed_v<T>) {
        // The negative side reaches one further: for Int16, "-32768" has magnitude 32768 and
        // passes, while "32768" exceeds 32767 and fails.
        const std::uint64_t limit = negative ? static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + 1
                                             : static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        if (magnitude > limit) {
            OutOfRange(value, type);
        }
        if (negative) {
            // Subtracting 1 before the cast keeps the lowest Int64 in range: magnitude
            // 9223372036854775808 becomes 9223372036854775807, is negated, then lowered by 1. Zero
            // is answered apart because 0 - 1 would wrap round.
            return magnitude == 0 ? T{0} : static_cast<T>(-static_cast<std::int64_t>(magnitude - 1) - 1);
        }
        return static_cast<T>(magnitude);
    } else {
        // "-0" is accepted for unsigned types and reads as 0; other negative numbers are out of
        // range.
        if (negative && magnitude != 0) {
            OutOfRange(value, type);
        }
        if (magnitude > std::numeric_limits<T>::max()) {
            OutOfRange(value, type);
        }
        return static_cast<T>(magnitude);
    }
}

// [sign] digits with "," after the first digit [. digits] [e [sign] digits], at least one digit.
template <class T>
T ParseReal(std::string_view value, const char* type) {
    if (value.empty()) {
        return 0;
    }
    const std::string_view body = Trim(value);
    // The number is rebuilt in the form std::from_chars takes, which has no leading "+" and no
    // group separators.
    std::string clean;
    clean.reserve(body.size());
    std::size_t i = 0;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
        if (body[i] == '-') {
            clean += '-';
        }
        ++i;
    }
    // These two counts and the significant flag matter only when the conversion reports a range
    // error; they then tell a huge value from a tiny one.
    int integerDigits = 0; // after leading zeros
    int fractionZeros = 0; // zeros in front of the first significant fraction digit
    bool anyDigit = false;
    bool significant = false;
    for (; i < body.size(); ++i) {
        const char c = body[i];
        if (IsDigit(c)) {
            anyDigit = true;
            if (c != '0' || significant) {
                significant = true;
                ++integerDigits;
            }
            clean += c;
        } else if (c == ',' && anyDigit) {
            // Separators are dropped without checking the group size, so "1,,5" reads as 15. One
            // before any digit, or after the decimal point, ends the scan and makes the text fail.
            continue;
        } else {
            break;
        }
    }
    if (i < body.size() && body[i] == '.') {
        clean += '.';
        for (++i; i < body.size() && IsDigit(body[i]); ++i) {
            anyDigit = true;
            if (!significant) {
                if (body[i] == '0') {
                    ++fractionZeros;
                } else {
                    significant = true;
                }
            }
            clean += body[i];
        }
    }
    if (!anyDigit) {
        NotANumber(value, type);
    }
    long exponent = 0;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < body.size() && (body[j] == '+' || body[j] == '-')) {
            negativeExponent = body[j] == '-';
            ++j;
        }
        const std::size_t digitsStart = j;
        while (j < body.size() && IsDigit(body[j])) {
            // The exponent stops growing once it has six digits, so a long run of digits cannot
            // overflow it. The text copied to clean still holds all the digits.
            if (exponent < 100000) {
                exponent = exponent * 10 + (body[j] - '0');
            }
            ++j;
        }
        if (j == digitsStart) {
            NotANumber(value, type);
        }
        clean += 'e';
        if (negativeExponent) {
            clean += '-';
            exponent = -exponent;
        }
        clean.append(body.substr(digitsStart, j - digitsStart));
        i = j;
    }
    // Anything left over, such as the "x" of "1.5x", makes the whole text invalid.
    if (i != body.size()) {
        NotANumber(value, type);
    }
    T result{};
    const auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), result);
    if (error == std::errc::result_out_of_range) {
        // Too small reads as zero, too large is out of range.
        const long order = significant ? (integerDigits > 0 ? integerDigits : -fractionZeros) + exponent : 0;
        // The order places the first significant digit relative to the decimal point. "1e400"
        // gives 1 + 400 = 401 and throws; "0.001e-400" gives -2 - 400 = -402 and reads as zero.
        if (order > 0) {
            OutOfRange(value, type);
        }
        // The sign survives, so "-1e-400" gives negative zero.
        return clean.front() == '-' ? -T{0} : T{0};
    }
    if (error != std::errc() || end != clean.data() + clean.size() || std::isinf(result)) {
        OutOfRange(value, type);
    }
    return result;
}

// Takes the text up to the next separator off the front of rest. The more flag reports that a
// separator was found, not that text remains, so a separator at the very end is followed by one
// last empty piece.
std::string_view NextPiece(std::string_view& rest, bool (*isSeparator)(char), bool& more) {
    std::size_t i = 0;
    while (i < rest.size() && !isSeparator(rest[i])) {
        ++i;
    }
    const std::string_view piece = rest.substr(0, i);
    more = i < rest.size();
    rest.remove_prefix(more ? i + 1 : i);
    return piece;
}

// The text cut at every separator, as String.Split would cut it.
template <class Fn>
void Split(std::string_view text, bool (*isSeparator)(char), Fn&& each) {
    // Starting with true makes the callback run at least once: empty text gives one empty piece,
    // and "a;" gives "a" and then "".
    bool more = true;
    while (more) {
        each(NextPiece(text, isSeparator, more));
    }
}

} // namespace

std::int32_t ExtendsBasetype::ToInt32(std::string_view value) {
    return ParseInteger<std::int32_t>(value, "Int32");
}
std::uint32_t ExtendsBasetype::ToUInt32(std::string_view value) {
    return ParseInteger<std::uint32_t>(value, "UInt32");
}
std::int64_t ExtendsBasetype::ToInt64(std::string_view value) {
    return ParseInteger<std::int64_t>(value, "Int64");
}
std::uint64_t ExtendsBasetype::ToUInt64(std::string_view value) {
    return ParseInteger<std::uint64_t>(value, "UInt64");
}
std::int16_t ExtendsBasetype::ToInt16(std::string_view value) {
    return ParseInteger<std::int16_t>(value, "Int16");
}
std::uint16_t ExtendsBasetype::ToUInt16(std::string_view value) {
    return ParseInteger<std::uint16_t>(value, "UInt16");
}
std::uint8_t ExtendsBasetype::ToByte(std::string_view value) {
    return ParseInteger<std::uint8_t>(value, "Byte");
}
float ExtendsBasetype::ToSingle(std::string_view value) {
    return ParseReal<float>(value, "Single");
}
double ExtendsBasetype::ToDouble(std::string_view value) {
    return ParseReal<double>(value, "Double");
}

bool ExtendsBasetype::ToBoolean(std::string_view value) {
    if (value.empty()) {
        return false;
    }
    // Only these lengths can spell the two words, so other texts skip the copy. The words are not
    // trimmed: " true" has five characters, matches neither and then fails as an integer.
    if (value.size() == 4 || value.size() == 5) {
        std::string lower(value);
        for (char& c : lower) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        if (lower == "true") {
            return true;
        }
        if (lower == "false") {
            return false;
        }
    }
    return ToInt32(value) != 0;
}

std::optional<std::vector<std::int32_t>> ExtendsBasetype::ToListInt(std::string_view value, char split) {
    if (value.empty()) {
        return std::nullopt;
    }
    std::vector<std::int32_t> list;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = value.find(split, start);
        // At the last piece npos is passed on as the length, which takes the rest of the text.
        // With ',' as the separator, "1,,3" gives 1, 0, 3 and "1," gives 1, 0.
        list.push_back(ToInt32(value.substr(start, at == std::string_view::npos ? at : at - start)));
        if (at == std::string_view::npos) {
            break;
        }
        start = at + 1;
    }
    return list;
}

Pooled<ItemInfo> ExtendsBasetype::ToItemInfo(std::string_view value) {
    const std::size_t star = value.find('*');
    if (star == std::string_view::npos) {
        throw std::invalid_argument("Item pair \"" + std::string(value) + "\" has no \"*\".");
    }
    // The count ends at a second "*", and what follows is ignored: "5*3*9" is item 5 with count 3.
    const std::size_t next = value.find('*', star + 1);
    const std::string_view count =
        value.substr(star + 1, next == std::string_view::npos ? next : next - star - 1);
    // Both numbers are read before the pool is asked for an object, so text that fails to convert
    // takes none.
    const std::int32_t id = ToInt32(value.substr(0, star));
    const std::uint64_t amount = ToUInt64(count);
    Pooled<ItemInfo> item = AcquirePooled<ItemInfo>();
    item->Init(id, amount);
    return item;
}

ItemList ExtendsBasetype::ToItemList(std::string_view value) {
    ItemList list;
    Split(
        value, [](char c) { return c == ';'; },
        [&](std::string_view entry) {
            // Skipping empty entries lets a list end in ";". An entry that has a "*" must convert,
            // or the whole call throws.
            if (entry.empty() || entry.find('*') == std::string_view::npos) {
                return;
            }
            list.push_back(ToItemInfo(entry));
        });
    return list;
}

ItemList ExtendsBasetype::ToPartItemList(std::string_view value, std::int32_t roleId,
                                         const PartIdLookup& partIdOf) {
    ItemList list;
    Split(
        value, [](char c) { return c == ';'; },
        [&](std::string_view entry) {
            if (entry.empty()) {
                return;
            }
            // Both separators cut alike, so "1_2*30" and "1*2_30" each give system 1, part 2 and
            // count 30. Pieces after the third are counted but not stored, which keeps the writes
            // inside the array.
            std::string_view pieces[3];
            int count = 0;
            Split(
                entry, [](char c) { return c == '_' || c == '*'; },
                [&](std::string_view piece) {
                    if (count < 3) {
                        pieces[count] = piece;
                    }
                    ++count;
                });
            if (count < 3) {
                throw std::invalid_argument("Part entry \"" + std::string(entry) +
                                            "\" needs system_part*count.");
            }
            const std::int32_t system = ToInt32(pieces[0]);
            const std::int32_t part = ToInt32(pieces[1]);
            const std::uint64_t amount = ToUInt64(pieces[2]);
            Pooled<ItemInfo> item = AcquirePooled<ItemInfo>();
            // Calling an empty std::function would throw, so without a lookup the item gets id 0
            // and keeps its count.
            item->Init(partIdOf ? partIdOf(roleId, system, part) : 0, amount);
            list.push_back(std::move(item));
        });
    return list;
}

} // namespace brumbix
