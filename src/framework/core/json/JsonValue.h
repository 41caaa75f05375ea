#pragma once

#include "framework/core/json/DateTime.h"
#include "framework/core/json/JsonData.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace brumbix {

// The ordinary conversion of one JSON value to a C++ type: a number to any number type (in range, a
// fraction rounded to even; to unsigned 64-bit it saturates), numeric text to a number, a boolean to 1 or
// 0, any value to text, a JSON date text to a date, an integer to an enumeration. Null and values that do
// not convert fail with std::invalid_argument or std::out_of_range.
class JsonValue final {
public:
    JsonValue() = delete;

    template <class T>
    static T To(const JsonData& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(To<std::underlying_type_t<T>>(value));
        } else {
            return Convert(value, static_cast<T*>(nullptr));
        }
    }

private:
    static bool Convert(const JsonData& value, bool*);
    static std::uint8_t Convert(const JsonData& value, std::uint8_t*);
    static std::int16_t Convert(const JsonData& value, std::int16_t*);
    static std::uint16_t Convert(const JsonData& value, std::uint16_t*);
    static std::int32_t Convert(const JsonData& value, std::int32_t*);
    static std::uint32_t Convert(const JsonData& value, std::uint32_t*);
    static std::int64_t Convert(const JsonData& value, std::int64_t*);
    static std::uint64_t Convert(const JsonData& value, std::uint64_t*);
    static float Convert(const JsonData& value, float*);
    static double Convert(const JsonData& value, double*);
    static std::string Convert(const JsonData& value, std::string*);
    static DateTime Convert(const JsonData& value, DateTime*);
};

} // namespace brumbix
