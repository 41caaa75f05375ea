/*
 * Packs an atlas's JSON and PNG into one blob and turns such a blob back into a texture with named
 * sprites. Decoding splits the blob by its length prefix, decodes the image, then checks each
 * rectangle against the image's real size, which is why the texture comes first. One bad sprite
 * fails the whole atlas. The texture is shared by the atlas and its sprites, so a sprite held on
 * its own keeps the pixels alive.
 */
#include "host/asset/SpriteAtlasAsset.h"

#include "host/asset/AssetPaths.h"

#include <nlohmann/json.hpp>

namespace brumbix::host {

SpriteAtlasAsset::SpriteAtlasAsset(std::string name, std::shared_ptr<const TextureAsset> texture,
                                   std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites)
    : Asset(AssetKind::SpriteAtlas, std::move(name)), m_Texture(std::move(texture)),
      m_Sprites(std::move(sprites)) {}

std::shared_ptr<const Sprite> SpriteAtlasAsset::GetSprite(std::string_view name) const {
    // The map's transparent comparator lets a string_view be looked up without making a string.
    auto it = m_Sprites.find(name);
    return it == m_Sprites.end() ? nullptr : it->second;
}

std::vector<std::uint8_t> SpriteAtlasAsset::MakeBlob(std::span<const std::uint8_t> json,
                                                     std::span<const std::uint8_t> png) {
    std::vector<std::uint8_t> blob;
    blob.reserve(4 + json.size() + png.size());
    const auto length = static_cast<std::uint32_t>(json.size());
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first, whatever the machine's byte order: a length of 300 (0x12C) is stored
        // as 2C 01 00 00, and Decode shifts the bytes back in the same order.
        blob.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
    }
    blob.insert(blob.end(), json.begin(), json.end());
    blob.insert(blob.end(), png.begin(), png.end());
    return blob;
}

Result<std::string> SpriteAtlasAsset::TextureFileOf(std::span<const std::uint8_t> json) {
    // With exceptions turned off, malformed JSON gives a discarded value, which is no object and
    // so fails the next check.
    const nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (!doc.is_object() || !doc.contains("texture") || !doc["texture"].is_string()) {
        return Fail("the atlas names no \"texture\"");
    }
    std::string file = doc["texture"].get<std::string>();
    // The second test also refuses a relative path into a subfolder, such as "art/Common.png",
    // because the texture has to sit beside the JSON.
    if (!IsSafeRelativePath(file) || file.find('/') != std::string::npos) {
        return Fail("the atlas's texture \"" + file + "\" is not a file name in the atlas's folder");
    }
    return file;
}

AssetResult SpriteAtlasAsset::Decode(std::string name, std::span<const std::uint8_t> blob) {
    if (blob.size() < 4) {
        return Fail("the atlas is truncated");
    }
    std::uint32_t length = 0;
    for (int i = 0; i < 4; ++i) {
        length |= static_cast<std::uint32_t>(blob[static_cast<std::size_t>(i)]) << (8 * i);
    }
    // The size check above keeps this subtraction from wrapping. For a blob of 10 bytes a length
    // of 6 is the largest accepted, and it leaves an empty PNG part.
    if (length > blob.size() - 4) {
        return Fail("the atlas is truncated");
    }
    const auto json = blob.subspan(4, length);
    const auto png = blob.subspan(4 + length);
    const nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (!doc.is_object()) {
        return Fail("the atlas is not a JSON object");
    }
    auto sprites = doc.find("sprites");
    if (sprites == doc.end() || !sprites->is_object()) {
        return Fail("the atlas has no \"sprites\" object");
    }
    // The name is copied here, not moved, because the atlas itself takes it at the end.
    AssetResult image = TextureAsset::Decode(name, png);
    if (!image) {
        return Fail("the atlas's texture: " + image.error());
    }
    auto texture = std::static_pointer_cast<const TextureAsset>(image.value());
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> cut;
    for (const auto& [spriteName, r] : sprites->items()) {
        // A named copy: clang before 16 cannot capture a structured binding.
        const auto& entry = r;
        // Reads one whole number from 0 to INT32_MAX. It is fetched as 64 bits so that the range
        // is tested before the value is narrowed to int; a fraction such as 1.5 is refused, not
        // rounded.
        auto field = [&entry](const char* key, int& out) {
            auto it = entry.find(key);
            if (it == entry.end() || !it->is_number_integer()) {
                return false;
            }
            const auto value = it->get<std::int64_t>();
            if (value < 0 || value > INT32_MAX) {
                return false;
            }
            out = static_cast<int>(value);
            return true;
        };
        SDL_Rect rect{};
        // Being an object is tested first because the lambda searches the entry by key. Zero is
        // allowed for x and y but not for w and h.
        if (!r.is_object() || !field("x", rect.x) || !field("y", rect.y) || !field("w", rect.w) ||
            !field("h", rect.h) || rect.w == 0 || rect.h == 0) {
            return Fail("sprite \"" + spriteName + "\" has no valid x, y, w and h");
        }
        // Summed in 64 bits, since x = 2147483647 with w = 1 would overflow an int. A sprite may
        // touch the edge: x = 96 with w = 32 fits a texture 128 wide.
        if (static_cast<std::int64_t>(rect.x) + rect.w > texture->Width() ||
            static_cast<std::int64_t>(rect.y) + rect.h > texture->Height()) {
            return Fail("sprite \"" + spriteName + "\" lies outside the texture");
        }
        cut.emplace(spriteName, std::make_shared<const Sprite>(Sprite{spriteName, rect, texture}));
    }
    return std::make_shared<SpriteAtlasAsset>(std::move(name), std::move(texture), std::move(cut));
}

} // namespace brumbix::host
