#pragma once

#include "host/asset/Asset.h"
#include "host/asset/TextureAsset.h"

#include <SDL.h>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix::host {

// A named rectangle of an atlas's texture.
struct Sprite {
    std::string name;
    SDL_Rect rect{};
    std::shared_ptr<const TextureAsset> texture;
};

// A texture cut into named sprites.
//
// In content/ an atlas is a JSON file ending ".spriteatlas" beside its PNG:
//     {"texture": "Common.png", "sprites": {"coin": {"x": 0, "y": 0, "w": 32, "h": 32}, ...}}
// "texture" is a file name in the atlas's own folder. Stored (in an archive, or read for the built-in
// loaders) the atlas is one blob: the JSON's length as 4 bytes little-endian, the JSON, then the PNG.
class SpriteAtlasAsset final : public Asset {
public:
    SpriteAtlasAsset(std::string name, std::shared_ptr<const TextureAsset> texture,
                     std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites);

    const std::shared_ptr<const TextureAsset>& Texture() const { return m_Texture; }
    // The named sprite, null when the atlas has none of that name.
    std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;
    std::size_t SpriteCount() const { return m_Sprites.size(); }

    // Joins an atlas's JSON and its PNG into the stored blob.
    static std::vector<std::uint8_t> MakeBlob(std::span<const std::uint8_t> json,
                                              std::span<const std::uint8_t> png);
    // The file name of the texture that an atlas's JSON names; fails when it names none or a path outside
    // the atlas's folder.
    [[nodiscard]] static Result<std::string> TextureFileOf(std::span<const std::uint8_t> json);

    [[nodiscard]] static AssetResult Decode(std::string name, std::span<const std::uint8_t> blob);

private:
    std::shared_ptr<const TextureAsset> m_Texture;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> m_Sprites;
};

} // namespace brumbix::host
