/*
 * Converts one JSON value to a bool, integer, real, text or date by switching on the kind of value
 * the JSON holds. JsonValue::To picks a Convert overload through a null pointer of the wanted
 * type, which is only a tag and is never read. The integer overloads share ToInteger and the real
 * ones ToReal; both hand text to an ExtendsBasetype parser passed in as a function pointer. A kind
 * that does not fit ends in CannotConvert, an integer beyond its type's limits in OutOfRange.
 */
#include "framework/core/json/JsonValue.h"

#include "framework/core/item/ExtendsBasetype.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <stdexcept>

namespace brumbix {
namespace {

[[noreturn]] void CannotConvert(const JsonData& value, const char* type) {
    throw std::invalid_argument(std::string("Cannot convert a JSON ") + value.type_name() + " to " + type +
                                ".");
}

[[noreturn]] void OutOfRange(const JsonData& value, const char* type) {
    throw std::out_of_range("The JSON number " + value.dump() + " is out of range for " + type + ".");
}

// The value must hold a string, or get_ref throws its own type error. The result refers to the
// text inside `value`, so it is good only while that value lives unchanged.
const std::string& NonEmptyText(const JsonData& value, const char* type) {
    const std::string& text = value.get_ref<const std::string&>();
    if (text.empty()) {
        CannotConvert(value, type);
    }
    return text;
}

// The parser stores a whole number as unsigned unless it has a minus sign, while a value set from
// a signed C++ integer is number_integer, so a positive number can arrive as either kind. One too
// large for 64 bits is parsed as number_float.
template <class T>
T ToInteger(const JsonData& value, const char* type, T (*fromText)(std::string_view)) {
    switch (value.type()) {
    case JsonData::value_t::number_unsigned: {
        const std::uint64_t v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
            OutOfRange(value, type);
        }
        return static_cast<T>(v);
    }
    case JsonData::value_t::number_integer: {
        const std::int64_t v = value.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            // The sign is tested first because -1 cast to unsigned 64-bit becomes
            // 18446744073709551615, which would pass as a UInt64.
            if (v < 0 || static_cast<std::uint64_t>(v) > std::numeric_limits<T>::max()) {
                OutOfRange(value, type);
            }
        } else {
            if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
                OutOfRange(value, type);
            }
        }
        return static_cast<T>(v);
    }
    case JsonData::value_t::number_float: {
        // By default nearbyint takes a half to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
        // Rounding comes before the range check, so 255.4 is a valid Byte while 255.5 becomes 256
        // and fails.
        const double v = std::nearbyint(value.get<double>());
        // NaN compares false with everything, so it would slip past the limits below into a cast
        // whose result is undefined.
        if (std::isnan(v)) {
            OutOfRange(value, type);
        }
        // Only unsigned 64-bit saturates; the narrower types keep their range check.
        if constexpr (std::is_same_v<T, std::uint64_t>) {
            if (v <= 0.0) {
                return 0;
            }
            // This is 2^64, the first value that no longer fits; the largest UInt64 itself has no
            // exact double.
            if (v >= 18446744073709551616.0) {
                return std::numeric_limits<std::uint64_t>::max();
            }
            return static_cast<T>(v);
        } else {
            constexpr double low = static_cast<double>(std::numeric_limits<T>::min());
            // The upper limit is one past the maximum and is itself refused: 256 for Byte. For
            // Int64 it is written out as 2^63, because the maximum, 2^63 - 1, rounds up to that as
            // a double.
            constexpr double highExclusive = std::is_same_v<T, std::int64_t>
                                                 ? 9223372036854775808.0
                                                 : static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
            if (v < low || v >= highExclusive) {
                OutOfRange(value, type);
            }
            return static_cast<T>(v);
        }
    }
    case JsonData::value_t::boolean:
        return value.get<bool>() ? T{1} : T{0};
    case JsonData::value_t::string:
        return fromText(NonEmptyText(value, type));
    default:
        CannotConvert(value, type);
    }
}

template <class T>
T ToReal(const JsonData& value, const char* type, T (*fromText)(std::string_view)) {
    switch (value.type()) {
    case JsonData::value_t::number_unsigned:
    case JsonData::value_t::number_integer:
    case JsonData::value_t::number_float:
        // Whole numbers pass through double too, so above 2^53 neighbours can merge:
        // 9007199254740993 becomes 9007199254740992.
        return static_cast<T>(value.get<double>());
    case JsonData::value_t::boolean:
        return value.get<bool>() ? T{1} : T{0};
    case JsonData::value_t::string:
        return fromText(NonEmptyText(value, type));
    default:
        CannotConvert(value, type);
    }
}

} // namespace

bool JsonValue::Convert(const JsonData& value, bool*) {
    switch (value.type()) {
    case JsonData::value_t::boolean:
        return value.get<bool>();
    case JsonData::value_t::number_unsigned:
    case JsonData::value_t::number_integer:
    case JsonData::value_t::number_float:
        return value.get<double>() != 0.0;
    case JsonData::value_t::string: {
        std::string text = value.get<std::string>();
        const auto first = text.find_first_not_of(" \t\n\r\v\f");
        const auto last = text.find_last_not_of(" \t\n\r\v\f");
        // For blank text both searches give npos, and the empty string chosen here matches neither
        // word and fails. For " True " the positions are 1 and 4, so four characters are kept.
        text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
        for (char& c : text) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        if (text == "true") {
            return true;
        }
        if (text == "false") {
            return false;
        }
        CannotConvert(value, "Boolean");
    }
    default:
        CannotConvert(value, "Boolean");
    }
}

std::uint8_t JsonValue::Convert(const JsonData& value, std::uint8_t*) {
    return ToInteger<std::uint8_t>(value, "Byte", &ExtendsBasetype::ToByte);
}
std::int16_t JsonValue::Convert(const JsonData& value, std::int16_t*) {
    return ToInteger<std::int16_t>(value, "Int16", &ExtendsBasetype::ToInt16);
}
std::uint16_t JsonValue::Convert(const JsonData& value, std::uint16_t*) {
    return ToInteger<std::uint16_t>(value, "UInt16", &ExtendsBasetype::ToUInt16);
}
std::int32_t JsonValue::Convert(const JsonData& value, std::int32_t*) {
    return ToInteger<std::int32_t>(value, "Int32", &ExtendsBasetype::ToInt32);
}
std::uint32_t JsonValue::Convert(const JsonData& value, std::uint32_t*) {
    return ToInteger<std::uint32_t>(value, "UInt32", &ExtendsBasetype::ToUInt32);
}
std::int64_t JsonValue::Convert(const JsonData& value, std::int64_t*) {
    return ToInteger<std::int64_t>(value, "Int64", &ExtendsBasetype::ToInt64);
}
std::uint64_t JsonValue::Convert(const JsonData& value, std::uint64_t*) {
    return ToInteger<std::uint64_t>(value, "UInt64", &ExtendsBasetype::ToUInt64);
}
float JsonValue::Convert(const JsonData& value, float*) {
    return ToReal<float>(value, "Single", &ExtendsBasetype::ToSingle);
}
double JsonValue::Convert(const JsonData& value, double*) {
    return ToReal<double>(value, "Double", &ExtendsBasetype::ToDouble);
}

std::string JsonValue::Convert(const JsonData& value, std::string*) {
    switch (value.type()) {
    case JsonData::value_t::string:
        return value.get<std::string>();
    case JsonData::value_t::number_unsigned:
        return fmt::format("{}", value.get<std::uint64_t>());
    case JsonData::value_t::number_integer:
        return fmt::format("{}", value.get<std::int64_t>());
    case JsonData::value_t::number_float:
        return fmt::format("{}", value.get<double>());
    case JsonData::value_t::boolean:
        // The bool overload ignores case, so this text reads back as the same boolean.
        return value.get<bool>() ? "True" : "False";
    case JsonData::value_t::array:
    case JsonData::value_t::object:
        // An indent of -1 gives compact text, and `replace` puts U+FFFD in place of bad UTF-8,
        // where the default handler would throw.
        return value.dump(-1, ' ', false, JsonData::error_handler_t::replace);
    default:
        CannotConvert(value, "String");
    }
}

DateTime JsonValue::Convert(const JsonData& value, DateTime*) {
    if (!value.is_string()) {
        CannotConvert(value, "DateTime");
    }
    const std::optional<DateTime> date = DateTime::FromJsonText(value.get_ref<const std::string&>());
    if (!date) {
        throw std::invalid_argument("\"" + value.get<std::string>() + "\" is not a JSON date.");
    }
    return *date;
}

} // namespace brumbix
