#pragma once

#include "host/Result.h"
#include "host/render/Vector4.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix::host {

// A shader name and the properties game code sets on it, by name. A property exists once it has been
// set (by its template or by code). Floats and vectors share one store: a float reads as a vector
// (f, 0, 0, 0), a vector as a float by its first value. How the 3D view draws each one is told in
// SurfaceLook.h.
class Material {
public:
    // The colour property that SetColor and Color() without a name use.
    static constexpr const char* kColor = "_Color";

    explicit Material(std::string shaderName = {}, std::string name = {})
        : m_Name(std::move(name)), m_ShaderName(std::move(shaderName)) {}

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& ShaderName() const { return m_ShaderName; }
    void SetShaderName(std::string shaderName) { m_ShaderName = std::move(shaderName); }

    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
    // Unset properties read as 0, (0, 0, 0, 0) and, for colours, opaque white.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { Set(name, {value, 0.0f, 0.0f, 0.0f}); }
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value) { Set(name, value); }
    Vector4 GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Vector4 rgba) { Set(name, rgba); }
    Vector4 Color() const { return GetColor(kColor); }
    void SetColor(Vector4 rgba) { Set(kColor, rgba); }
    // The stored value, or null when the property is not set.
    const Vector4* Find(std::string_view name) const;

private:
    struct Property {
        std::string name;
        Vector4 value;
    };

    void Set(std::string_view name, Vector4 value);

    std::string m_Name;
    std::string m_ShaderName;
    std::vector<Property> m_Properties;
};

// The material format, one JSON object (every key may be left out; any other key is an error):
//
//   { "name": "CarBody", "shader": "RuziZazi/mesh_specular",
//     "properties": { "_Color": [1, 0.2, 0.2, 1], "_Progress": 0.5 } }
//
// A property is a number (a float) or four numbers (a vector or an r, g, b, a colour in 0..1).
// A failure is one line saying what is wrong, after `where`.
using MaterialLoad = Result<std::shared_ptr<Material>>;
[[nodiscard]] MaterialLoad ReadMaterial(const nlohmann::json& json, std::string_view where);

} // namespace brumbix::host
