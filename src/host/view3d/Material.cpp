/*
 * Keeps a material's properties in a small list searched by name, and builds materials from JSON.
 * All setters end in Set and all getters in Find, so a name has one value however it was written.
 * ReadMaterial stops at the first error and hands out no half-read material.
 */
#include "host/view3d/Material.h"

#include <cmath>
#include <limits>

namespace brumbix::host {

// The pointer leads into the vector, so setting a new property may make it invalid; use it before
// the next Set.
const Vector4* Material::Find(std::string_view name) const {
    for (const Property& property : m_Properties) {
        if (property.name == name) {
            return &property.value;
        }
    }
    return nullptr;
}

// Overwrites an existing entry before thinking of adding one, which keeps names unique.
void Material::Set(std::string_view name, Vector4 value) {
    for (Property& property : m_Properties) {
        if (property.name == name) {
            property.value = value;
            return;
        }
    }
    m_Properties.push_back({std::string(name), value});
}

float Material::GetFloat(std::string_view name) const {
    const Vector4* value = Find(name);
    return value != nullptr ? value->x : 0.0f;
}

Vector4 Material::GetVector(std::string_view name) const {
    const Vector4* value = Find(name);
    return value != nullptr ? *value : Vector4();
}

// Differs from GetVector only for an unset name: white leaves a colour unchanged when multiplied,
// zero would blacken it.
Vector4 Material::GetColor(std::string_view name) const {
    const Vector4* value = Find(name);
    return value != nullptr ? *value : Vector4::White();
}

namespace {

// Leaves `out` alone on failure. The size is checked as a double, since a number like 1e39 is
// valid JSON but beyond a float.
bool ToFloat(const nlohmann::json& value, float& out) {
    if (!value.is_number()) {
        return false;
    }
    const double number = value.get<double>();
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) {
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

} // namespace

MaterialLoad ReadMaterial(const nlohmann::json& json, std::string_view where) {
    const auto fail = [&](const std::string& what) -> MaterialLoad {
        return Fail(std::string(where) + ": " + what);
    };
    if (!json.is_object()) {
        return fail("a material must be a JSON object");
    }
    auto material = std::make_shared<Material>();
    for (const auto& [key, value] : json.items()) {
        if (key == "name" || key == "shader") {
            if (!value.is_string()) {
                return fail("\"" + key + "\" must be a text");
            }
            if (key == "name") {
                material->SetName(value.get<std::string>());
            } else {
                material->SetShaderName(value.get<std::string>());
            }
        } else if (key == "properties") {
            if (!value.is_object()) {
                return fail("\"properties\" must be an object");
            }
            for (const auto& [property, setting] : value.items()) {
                // Fresh for each property, so no parts carry over from the one before.
                Vector4 v;
                if (ToFloat(setting, v.x)) {
                    material->SetFloat(property, v.x);
                    continue;
                }
                // The order matters: type and count are tested before any element is indexed. [1,
                // 0.2, 0.2] fails on its count, [1, "a", 0, 1] on its second element.
                if (!setting.is_array() || setting.size() != 4 || !ToFloat(setting[0], v.x) ||
                    !ToFloat(setting[1], v.y) || !ToFloat(setting[2], v.z) || !ToFloat(setting[3], v.w)) {
                    return fail("property \"" + property + "\" must be a number or four numbers");
                }
                material->SetVector(property, v);
            }
        } else {
            // Unknown keys are errors here, but names inside "properties" are free.
            return fail("unknown material key \"" + key + "\"");
        }
    }
    return material;
}

} // namespace brumbix::host
