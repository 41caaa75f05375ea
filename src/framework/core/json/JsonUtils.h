#pragma once

#include "framework/core/json/JsonData.h"
#include "framework/core/json/JsonValue.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace brumbix::Utility {

// The framework's one door to the JSON writer and reader. Text is written compactly; a byte array is
// written as one JSON string of standard Base64.
class JsonUtils final {
public:
    JsonUtils() = delete;

    static std::string ToJson(const JsonData& jsonObject);
    static std::string ToJson(std::span<const std::uint8_t> bytes);
    static std::string ToJson(const std::vector<std::uint8_t>& bytes) { return ToJson(std::span(bytes)); }

    // Reads JsonData, a byte array, a list of values or one value from JSON text; text that is not JSON
    // of that shape fails (nlohmann::json::exception, std::invalid_argument or std::out_of_range).
    template <class T>
    static T ToObject(std::string_view jsonStr) {
        if constexpr (std::is_same_v<T, JsonData>) {
            return JsonData::parse(jsonStr);
        } else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) {
            return BytesFromJson(jsonStr);
        } else if constexpr (IsVector<T>::value) {
            const JsonData array = JsonData::parse(jsonStr);
            if (!array.is_array()) {
                throw std::invalid_argument("The JSON text is not an array.");
            }
            T list;
            list.reserve(array.size());
            for (const JsonData& element : array) {
                list.push_back(JsonValue::To<typename T::value_type>(element));
            }
            return list;
        } else {
            return JsonValue::To<T>(JsonData::parse(jsonStr));
        }
    }

    // A JSON object read from text; anything else fails.
    static JsonData ToJsonObject(std::string_view jsonStr);
    // A byte array (a JSON string of Base64) read into `out`; anything else fails.
    static void ToBytes(std::string_view jsonStr, std::string& out);

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class U, class A>
    struct IsVector<std::vector<U, A>> : std::true_type {};

    static std::vector<std::uint8_t> BytesFromJson(std::string_view jsonStr);
};

} // namespace brumbix::Utility
