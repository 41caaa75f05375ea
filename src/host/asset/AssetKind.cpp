/*
 * Translates asset kinds to a display name, and back from an archive number or a file extension.
 * The three functions share no state; the extension lookup walks one fixed table, so a file type
 * is known to it only through a row there.
 */
#include "host/asset/AssetKind.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace brumbix::host {
namespace {

// Keys are lower case with their dot, because the lookup lowers only its input. Manifest has no
// row, so no content file can be taken for one.
constexpr std::array<std::pair<std::string_view, AssetKind>, 13> kExtensions = {{
    {".txt", AssetKind::Text},
    {".json", AssetKind::Text},
    {".bytes", AssetKind::Text},
    {".prefab", AssetKind::Template},
    {".png", AssetKind::Texture},
    {".spriteatlas", AssetKind::SpriteAtlas},
    {".wav", AssetKind::AudioClip},
    {".ogg", AssetKind::AudioClip},
    {".font", AssetKind::Font},
    {kSceneFileExtension, AssetKind::Scene},
    {".mesh", AssetKind::Mesh},
    {".model", AssetKind::Mesh},
    {".anim", AssetKind::Animation},
}};

} // namespace

std::string_view AssetKindName(AssetKind kind) {
    switch (kind) {
    case AssetKind::Any:
        return "any asset";
    case AssetKind::Text:
        return "text";
    case AssetKind::Template:
        return "template";
    case AssetKind::Texture:
        return "texture";
    case AssetKind::SpriteAtlas:
        return "sprite atlas";
    case AssetKind::AudioClip:
        return "audio clip";
    case AssetKind::Font:
        return "font";
    case AssetKind::Scene:
        return "scene";
    case AssetKind::Mesh:
        return "mesh";
    case AssetKind::Animation:
        return "animation";
    case AssetKind::Manifest:
        return "manifest";
    }
    // Reached only by a value outside the enumerators, such as a cast number.
    return "unknown";
}

std::optional<AssetKind> AssetKindFromNumber(std::uint8_t number) {
    // Relies on the numbers running without a gap from Text to Manifest: 0 and 11 give none, 10
    // gives Manifest. A kind numbered past Manifest needs a new upper bound.
    if (number >= static_cast<std::uint8_t>(AssetKind::Text) &&
        number <= static_cast<std::uint8_t>(AssetKind::Manifest)) {
        return static_cast<AssetKind>(number);
    }
    return std::nullopt;
}

std::optional<AssetKind> AssetKindOfExtension(std::string_view extension) {
    std::string lower(extension);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const auto& [ext, kind] : kExtensions) {
        if (lower == ext) {
            return kind;
        }
    }
    return std::nullopt;
}

} // namespace brumbix::host
