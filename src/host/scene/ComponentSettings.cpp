#include "host/scene/ComponentSettings.h"

#include <cstdint>
#include <limits>

namespace brumbix::host {

namespace {

bool IsNumberArray(const nlohmann::json& value, std::size_t size) {
    if (!value.is_array() || value.size() != size) {
        return false;
    }
    for (const auto& item : value) {
        if (!item.is_number()) {
            return false;
        }
    }
    return true;
}

} // namespace

ComponentSettings::ComponentSettings(const nlohmann::json& json, std::string where)
    : m_Json(json), m_Where(std::move(where)) {}

const nlohmann::json* ComponentSettings::Find(std::string_view key) const {
    if (!m_Json.is_object()) {
        return nullptr;
    }
    auto it = m_Json.find(key);
    return it == m_Json.end() ? nullptr : &*it;
}

bool ComponentSettings::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

void ComponentSettings::Fail(std::string_view message) {
    if (m_Error.empty()) {
        m_Error = m_Where + ": " + std::string(message);
    }
}

void ComponentSettings::WrongKind(std::string_view key, std::string_view wanted) {
    Fail("\"" + std::string(key) + "\" must be " + std::string(wanted));
}

bool ComponentSettings::Bool(std::string_view key, bool fallback) {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_boolean()) {
        WrongKind(key, "true or false");
        return fallback;
    }
    return value->get<bool>();
}

int ComponentSettings::Int(std::string_view key, int fallback) {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return fallback;
    }
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    const bool fits = value->is_number_unsigned()
                          ? value->get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax)
                          : value->is_number_integer() && value->get<std::int64_t>() >= kMin &&
                                value->get<std::int64_t>() <= kMax;
    if (!fits) {
        WrongKind(key, "a whole number");
        return fallback;
    }
    return static_cast<int>(value->get<std::int64_t>());
}

float ComponentSettings::Float(std::string_view key, float fallback) {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_number()) {
        WrongKind(key, "a number");
        return fallback;
    }
    return value->get<float>();
}

std::string ComponentSettings::String(std::string_view key, std::string fallback) {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_string()) {
        WrongKind(key, "a text");
        return fallback;
    }
    return value->get<std::string>();
}

Vector2 ComponentSettings::Vec2(std::string_view key, Vector2 fallback) {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return fallback;
    }
    if (!IsNumberArray(*value, 2)) {
        WrongKind(key, "an array of 2 numbers");
        return fallback;
    }
    return {(*value)[0].get<float>(), (*value)[1].get<float>()};
}

Vector3 ComponentSettings::Vec3(std::string_view key, Vector3 fallback) {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return fallback;
    }
    if (!IsNumberArray(*value, 3)) {
        WrongKind(key, "an array of 3 numbers");
        return fallback;
    }
    return {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>()};
}

std::vector<std::string> ComponentSettings::Strings(std::string_view key) {
    std::vector<std::string> result;
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return result;
    }
    if (!value->is_array()) {
        WrongKind(key, "an array of texts");
        return result;
    }
    for (const auto& item : *value) {
        if (!item.is_string()) {
            WrongKind(key, "an array of texts");
            return {};
        }
        result.push_back(item.get<std::string>());
    }
    return result;
}

} // namespace brumbix::host
