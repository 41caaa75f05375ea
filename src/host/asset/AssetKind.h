#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace brumbix::host {

// What an asset is. The numbers are stored in archives, so they never change.
enum class AssetKind : std::uint8_t {
    Any = 0, // a request for whatever the name holds; never stored
    Text = 1,
    Template = 2,
    Texture = 3,
    SpriteAtlas = 4,
    AudioClip = 5,
    Font = 6,
    Scene = 7,
    Mesh = 8,
    Animation = 9,
    Manifest = 10,
};

// "text", "sprite atlas", ...: for messages.
std::string_view AssetKindName(AssetKind kind);

// The kind of a stored number, none when it names no kind (Any included).
std::optional<AssetKind> AssetKindFromNumber(std::uint8_t number);

// The kind of a content file by its extension (with the dot, any case), none when the packer does not
// know the extension.
std::optional<AssetKind> AssetKindOfExtension(std::string_view extension);

// The file extension of the scene files (".scene").
inline constexpr std::string_view kSceneFileExtension = ".scene";

} // namespace brumbix::host
