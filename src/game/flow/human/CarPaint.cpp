/*
 * Turns a paint string into shader properties on a car material. The material's shader name
 * selects a body or a glass layout, which fixes how many fields are needed and which property each
 * one feeds. Apply splits the string, parses the fields that layout uses into local arrays and
 * only then writes to the material. DeserializeCarPaintSetting wraps it for callers that want a
 * failure logged and not returned.
 */
#include "game/flow/human/CarPaint.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "host/view3d/Material.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <vector>

namespace brumbix::CarPaint {
namespace {

// The order is the string's format: a name's index here is the index of its field. Reordering the
// names would send values to the wrong properties.
constexpr std::array<const char*, 6> kBodyVectors = {"AreaPara",       "AreaColor", "reflectionParams",
                                                     "specularParams", "DrawColor", "DrawAddColor"};
// These follow the six vectors, so they read fields 6 to 9.
constexpr std::array<const char*, 4> kBodyFloats = {"DrawAddColorFalloff", "ambientIntensity", "dirtAmount",
                                                    "decalAmbientIntensity"};
constexpr std::array<const char*, 3> kGlassVectors = {"AreaPara", "AreaColor", "reflectionParams"};
constexpr const char* kGlassColor = "glassColor";
// Six vectors and four floats; it must change together with the two body arrays.
constexpr std::size_t kBodyFields = 10;
// Three vectors and then glassColor.
constexpr std::size_t kGlassFields = 4;

// Keeps empty parts, so positions never shift: "a,,b" gives three parts, a trailing separator adds
// an empty last one, and empty text gives one empty part. The parts are views into the text and
// must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

std::optional<float> ParseFloat(std::string_view text) {
    // std::from_chars doesn't skip leading spaces, and the check below wants the whole text used
    // up, so spaces are trimmed at both ends. Tabs are not.
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Comparing the end pointer refuses a number with something after it: "1.5x" parses as 1.5 but
    // stops before the x.
    if (text.empty() || result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

// Names must match exactly, including case. A new shader variant has to be added to one of these
// lists, or Apply will skip its materials without an error.
Kind KindOf(std::string_view shaderName) {
    static constexpr std::array<std::string_view, 6> body = {"VorsketShader/car/carMainBody_decal",
                                                             "VorsketShader/car/carMainBody_decal_rfx",
                                                             "VorsketShader/car/carMainBody_decal_cube",
                                                             "VorsketShader/car/carNM",
                                                             "VorsketShader/car/carNM_rfx",
                                                             "VorsketShader/car/carNM_cube"};
    static constexpr std::array<std::string_view, 3> glass = {"VorsketShader/UNLIT/carglass",
                                                              "VorsketShader/UNLIT/carglass_rfx",
                                                              "VorsketShader/UNLIT/carglass_cube"};
    for (std::string_view name : body) {
        if (name == shaderName) {
            return Kind::Body;
        }
    }
    for (std::string_view name : glass) {
        if (name == shaderName) {
            return Kind::Glass;
        }
    }
    return Kind::None;
}

std::optional<host::Vector4> ParseVector4(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ',');
    if (text.empty() || parts.size() != 4) {
        return std::nullopt;
    }
    float values[4] = {};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::optional<float> value = ParseFloat(parts[i]);
        if (!value) {
            return std::nullopt;
        }
        values[i] = *value;
    }
    return host::Vector4{values[0], values[1], values[2], values[3]};
}

host::Result<void> Apply(host::Material* material, std::string_view paint) {
    // No material, or one with another shader, counts as success. The paint string isn't looked at
    // then, so even a malformed one passes.
    if (material == nullptr) {
        return {};
    }
    const Kind kind = KindOf(material->ShaderName());
    if (kind == Kind::None) {
        return {};
    }
    const std::vector<std::string_view> fields = Split(paint, '^');
    const std::size_t needed = kind == Kind::Body ? kBodyFields : kGlassFields;
    // Only too few fields are refused. Extra ones are ignored, so a glass material given a
    // ten-field string reads the first four.
    if (fields.size() < needed) {
        return host::Fail("paint \"" + std::string(paint) + "\" has " + std::to_string(fields.size()) +
                          " fields, " + material->ShaderName() + " needs " + std::to_string(needed));
    }
    // Read everything first, so that a bad field changes nothing.
    std::array<host::Vector4, 6> vectors{};
    std::array<float, 4> floats{};
    // The glass colour is parsed as one more vector, which makes four; a body material has six.
    const std::size_t vectorCount = kind == Kind::Body ? kBodyVectors.size() : kGlassVectors.size() + 1;
    for (std::size_t i = 0; i < vectorCount; ++i) {
        const std::optional<host::Vector4> value = ParseVector4(fields[i]);
        if (!value) {
            return host::Fail("paint field " + std::to_string(i) + " \"" + std::string(fields[i]) +
                              "\" is not four numbers");
        }
        vectors[i] = *value;
    }
    if (kind == Kind::Glass) {
        for (std::size_t i = 0; i < kGlassVectors.size(); ++i) {
            material->SetVector(kGlassVectors[i], vectors[i]);
        }
        // Index 3 is the field right after the three glass vectors.
        material->SetColor(kGlassColor, vectors[3]);
        return {};
    }
    for (std::size_t i = 0; i < kBodyFloats.size(); ++i) {
        // The floats start after the vectors: i = 0 reads field 6 and i = 3 reads field 9. The
        // error message below counts the same way.
        const std::string_view field = fields[kBodyVectors.size() + i];
        const std::optional<float> value = ParseFloat(field);
        if (!value) {
            return host::Fail("paint field " + std::to_string(kBodyVectors.size() + i) + " \"" +
                              std::string(field) + "\" is not a number");
        }
        floats[i] = *value;
    }
    for (std::size_t i = 0; i < kBodyVectors.size(); ++i) {
        material->SetVector(kBodyVectors[i], vectors[i]);
    }
    for (std::size_t i = 0; i < kBodyFloats.size(); ++i) {
        material->SetFloat(kBodyFloats[i], floats[i]);
    }
    return {};
}

void DeserializeCarPaintSetting(host::Material* material, std::string_view paint, std::string_view owner) {
    // The error ends here: the caller can't tell a refused string from an applied one, so the
    // owner in the log entry is what leads back to the part or role.
    if (const host::Result<void> applied = Apply(material, paint); !applied) {
        GameEntry::Logger().Error("{0}: {1}; the paint it had is kept", std::string(owner), applied.error());
    }
}

} // namespace brumbix::CarPaint
