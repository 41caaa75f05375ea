#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace brumbix {

// The number and boolean forms of a table field: the text conversions of ExtendsBasetype, with no value
// where those fail (text that is not a number of the type, or out of its range). Empty text reads as 0 or
// false.
class TableCell final {
public:
    TableCell() = delete;

    static std::optional<std::int32_t> ToInt32(std::string_view text);
    static std::optional<std::uint32_t> ToUInt32(std::string_view text);
    static std::optional<std::int64_t> ToInt64(std::string_view text);
    static std::optional<std::uint64_t> ToUInt64(std::string_view text);
    static std::optional<float> ToSingle(std::string_view text);
    static std::optional<double> ToDouble(std::string_view text);
    // "true" and "false" in any letter case, else an integer that is true when not 0.
    static std::optional<bool> ToBoolean(std::string_view text);
};

} // namespace brumbix
