#pragma once

#include "host/Result.h"
#include "host/render/Vector4.h"

#include <optional>
#include <string>
#include <string_view>

namespace brumbix {

namespace host {
class Material;
}

// A role's or a paint refit's paint string applied to a car material: fields joined by "^", a vector as
// four numbers joined by ",". Body and normal-map shaders take 10 fields, glass shaders 4; a material
// of any other shader is left alone.
namespace CarPaint {

enum class Kind { None, Body, Glass };

Kind KindOf(std::string_view shaderName);

// Four ","-separated numbers; nothing for any other text.
std::optional<host::Vector4> ParseVector4(std::string_view text);

// Writes the paint onto the material. A string that is short of fields or has a field that does not
// read is refused whole, with the reason, and the material keeps the paint it had.
[[nodiscard]] host::Result<void> Apply(host::Material* material, std::string_view paint);

// Apply, logging a refused string at Error with `owner` (the part or role it was for).
void DeserializeCarPaintSetting(host::Material* material, std::string_view paint, std::string_view owner);

} // namespace CarPaint

} // namespace brumbix
