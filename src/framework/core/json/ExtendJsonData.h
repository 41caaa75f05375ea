#pragma once

#include "framework/core/json/DateTime.h"
#include "framework/core/json/JsonData.h"
#include "framework/core/json/JsonValue.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace brumbix {

// Typed getters of a JSON object's members, each with a fixed answer for a missing member. The name
// must match exactly, letter case included. A present member that does not convert fails (JsonValue).
class ExtendJsonData final {
public:
    ExtendJsonData() = delete;

    static std::int32_t GetInt(const JsonData& jsonData, std::string_view key, std::int32_t defValue = 0) {
        return Get<std::int32_t>(jsonData, key, defValue);
    }
    static std::uint32_t GetUInt(const JsonData& jsonData, std::string_view key) {
        return Get<std::uint32_t>(jsonData, key, 0);
    }
    static std::uint64_t GetULong(const JsonData& jsonData, std::string_view key) {
        return Get<std::uint64_t>(jsonData, key, 0);
    }
    static float GetFloat(const JsonData& jsonData, std::string_view key, float defValue = 0.0f) {
        return Get<float>(jsonData, key, defValue);
    }
    static double GetDouble(const JsonData& jsonData, std::string_view key, double defValue = 0.0) {
        return Get<double>(jsonData, key, defValue);
    }
    static std::uint8_t GetByte(const JsonData& jsonData, std::string_view key) {
        return Get<std::uint8_t>(jsonData, key, 0);
    }
    static bool GetBoolean(const JsonData& jsonData, std::string_view key, bool defValue = false) {
        return Get<bool>(jsonData, key, defValue);
    }
    static std::string GetString(const JsonData& jsonData, std::string_view key,
                                 std::string_view defValue = {}) {
        const JsonData* member = Find(jsonData, key);
        return member != nullptr ? JsonValue::To<std::string>(*member) : std::string(defValue);
    }
    // A missing member reads as the current local time, not the zero date.
    static DateTime GetDateTime(const JsonData& jsonData, std::string_view key) {
        const JsonData* member = Find(jsonData, key);
        return member != nullptr ? JsonValue::To<DateTime>(*member) : DateTime::Now();
    }
    template <class T>
    requires std::is_enum_v<T>
    static T GetEnum(const JsonData& jsonData, std::string_view key) { return Get<T>(jsonData, key, T{}); }
    // A new list from a JSON array; a missing member gives an empty list.
    template <class T>
    static std::vector<T> GetList(const JsonData& jsonData, std::string_view key) {
        std::vector<T> list;
        const JsonData* member = Find(jsonData, key);
        if (member == nullptr) {
            return list;
        }
        if (!member->is_array()) {
            throw std::invalid_argument("The JSON member \"" + std::string(key) + "\" is not an array.");
        }
        list.reserve(member->size());
        for (const JsonData& element : *member) {
            list.push_back(JsonValue::To<T>(element));
        }
        return list;
    }
    // Answers false whatever the object holds; kept for the callers that ask it.
    static bool Contains(const JsonData& jsonData, std::string_view key) {
        (void)jsonData;
        (void)key;
        return false;
    }

    // The member of that exact name, or null (also when jsonData is not an object).
    static const JsonData* Find(const JsonData& jsonData, std::string_view key) {
        if (!jsonData.is_object()) {
            return nullptr;
        }
        const auto it = jsonData.find(key);
        return it != jsonData.end() ? &*it : nullptr;
    }

private:
    template <class T>
    static T Get(const JsonData& jsonData, std::string_view key, T defValue) {
        const JsonData* member = Find(jsonData, key);
        return member != nullptr ? JsonValue::To<T>(*member) : defValue;
    }
};

} // namespace brumbix
