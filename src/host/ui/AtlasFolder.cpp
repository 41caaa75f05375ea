/*
 * Turns atlas and image names into shared sprites and textures read from one folder. FindSprite
 * reduces the name with AtlasName, has Load parse the atlas on first use and then looks the sprite
 * up; FindTexture reads a single image. Both get their pixels through LoadImage, which prefers a
 * packed texture to the PNG. Results are cached, failures included, so a bad name or file costs
 * one attempt and later requests do not touch the disk. Console messages go through m_Warned, so
 * each distinct text is printed once.
 */
#include "host/ui/AtlasFolder.h"

#include "host/Console.h"
#include "host/asset/ContentFiles.h"
#include "host/asset/PackedTexture.h"

#include <SDL_image.h>
#include <nlohmann/json.hpp>
#include <system_error>

namespace brumbix::host {

namespace {

// Accepts a single file name only, so that joining it to the folder cannot step into another
// directory. The test for ".." is a plain search, so "a..b" is refused too.
bool IsSafeName(std::string_view name) {
    return !name.empty() && name.find("..") == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.front() != '/' &&
           name.find('/') == std::string_view::npos;
}

} // namespace

// Tries the file with the packed extension beside the PNG first. When there is none it goes to the
// PNG silently; when there is one that cannot be read or unpacked, it reports that and still falls
// back.
std::shared_ptr<const UiTexture> AtlasFolder::LoadImage(const std::filesystem::path& png) {
    std::filesystem::path packed = png;
    packed.replace_extension(kPackedTextureExtension);
    std::error_code ec;
    // With an error code the check does not throw, and a failed check counts as no packed file.
    if (std::filesystem::exists(packed, ec)) {
        const Result<std::vector<std::uint8_t>> bytes = ReadWholeFile(packed);
        std::string reason = bytes.error();
        if (bytes) {
            Result<SurfacePtr> surface = UnpackTexture(bytes.value());
            if (surface) {
                // release() gives up the surface, so the texture becomes its sole owner.
                return UiTexture::Adopt(std::move(surface).value().release());
            }
            reason = surface.error();
        }
        // The PNG beside it holds the same pixels; the build writes both.
        const std::string message =
            "Packed texture " + packed.string() + " is refused (" + reason + "); reading the PNG";
        if (m_Warned.insert(message).second) {
            ConsolePrint(ConsoleLevel::Error, message);
        }
    }
    return UiTexture::Adopt(IMG_Load(png.c_str()));
}

// Gives the bare name used as cache key and file stem, or an empty string when the name is
// refused. "Atlas/Shop.spriteatlas" and "Shop" both give "Shop", so they share one cache entry;
// "Atlas/UI/Shop" leaves "UI/Shop", whose slash makes it empty.
std::string AtlasFolder::AtlasName(std::string_view name) {
    if (name.rfind("Atlas/", 0) == 0) {
        name.remove_prefix(6);
    }
    constexpr std::string_view kExtension = ".spriteatlas";
    if (name.size() > kExtension.size() && name.substr(name.size() - kExtension.size()) == kExtension) {
        name.remove_suffix(kExtension.size());
    }
    return IsSafeName(name) ? std::string(name) : std::string();
}

void AtlasFolder::Warn(const std::string& message) {
    if (m_Warned.insert(message).second) {
        ConsolePrint(ConsoleLevel::Warning, message);
    }
}

AtlasFolder::Atlas& AtlasFolder::Load(const std::string& name) {
    auto found = m_Atlases.find(name);
    if (found != m_Atlases.end()) {
        return found->second;
    }
    // The entry is created before anything is read, so each early return below leaves it cached
    // without loaded being set, and the next call returns it without another attempt.
    Atlas& atlas = m_Atlases[name];
    const std::filesystem::path file = m_Folder / (name + ".spriteatlas");
    const Result<std::vector<std::uint8_t>> text = ReadWholeFile(file);
    // Parsing with exceptions off yields a discarded value for malformed text, and an unreadable
    // file gives a null one. Neither is an object, so the check below handles both.
    const nlohmann::json doc =
        text ? nlohmann::json::parse(text.value().begin(), text.value().end(), nullptr, false)
             : nlohmann::json();
    if (!doc.is_object() || !doc.contains("texture") || !doc["texture"].is_string() ||
        !doc.contains("sprites") || !doc["sprites"].is_object()) {
        Warn("Sprite atlas \"" + name + "\" cannot be read from " + file.string());
        return atlas;
    }
    const std::string textureName = doc["texture"].get<std::string>();
    // The texture name comes from the file's contents, so it must pass the same test as names
    // given by callers.
    if (!IsSafeName(textureName)) {
        Warn("Sprite atlas \"" + name + "\" names an unsafe texture \"" + textureName + "\"");
        return atlas;
    }
    auto texture = LoadImage(m_Folder / textureName);
    if (!texture) {
        Warn("Sprite atlas \"" + name + "\": cannot read " + textureName + ": " + IMG_GetError());
        return atlas;
    }
    for (const auto& [spriteName, entry] : doc["sprites"].items()) {
        // Captured by a name of its own: clang-tidy's clang (14) cannot capture a structured binding.
        auto number = [&entry = entry](const char* key, int& out) {
            // The contains test must come first: on a const JSON object, operator[] with a missing
            // key is undefined.
            if (!entry.contains(key) || !entry[key].is_number_integer()) {
                return false;
            }
            out = entry[key].get<int>();
            return out >= 0;
        };
        auto sprite = std::make_shared<UiSprite>();
        sprite->name = spriteName;
        // Each sprite shares ownership of the texture, so the texture lives as long as any sprite
        // cut from it.
        sprite->texture = texture;
        // The rectangle must have an area and lie within the texture. On a texture 256 wide, x 200
        // with w 56 just fits (256), while w 57 is refused. A bad sprite is skipped and the rest
        // of the atlas still loads.
        if (!entry.is_object() || !number("x", sprite->rect.x) || !number("y", sprite->rect.y) ||
            !number("w", sprite->rect.w) || !number("h", sprite->rect.h) || sprite->rect.w == 0 ||
            sprite->rect.h == 0 || sprite->rect.x + sprite->rect.w > texture->Width() ||
            sprite->rect.y + sprite->rect.h > texture->Height()) {
            Warn("Sprite atlas \"" + name + "\": sprite \"" + spriteName + "\" has no valid x, y, w and h");
            continue;
        }
        if (entry.contains("border")) {
            const auto& border = entry["border"];
            if (border.is_array() && border.size() == 4 && border[0].is_number_integer() &&
                border[1].is_number_integer() && border[2].is_number_integer() &&
                border[3].is_number_integer()) {
                sprite->border = {border[0].get<int>(), border[1].get<int>(), border[2].get<int>(),
                                  border[3].get<int>()};
            } else {
                // Unlike a bad rectangle, a bad border does not drop the sprite; it keeps its
                // default border.
                Warn("Sprite atlas \"" + name + "\": sprite \"" + spriteName + "\" has a bad border");
            }
        }
        atlas.sprites.emplace(spriteName, std::move(sprite));
    }
    // Set last, so it means the texture was read and the sprites were gone through, even if some
    // were skipped.
    atlas.loaded = true;
    return atlas;
}

std::shared_ptr<const UiSprite> AtlasFolder::FindSprite(std::string_view atlasName, std::string_view sprite) {
    const std::string name = AtlasName(atlasName);
    if (name.empty()) {
        Warn("Sprite atlas name \"" + std::string(atlasName) + "\" is refused");
        return nullptr;
    }
    Atlas& atlas = Load(name);
    // No message here, because Load has already given the reason.
    if (!atlas.loaded) {
        return nullptr;
    }
    auto found = atlas.sprites.find(sprite);
    if (found == atlas.sprites.end()) {
        Warn("Sprite atlas \"" + name + "\" has no sprite \"" + std::string(sprite) + "\"");
        return nullptr;
    }
    return found->second;
}

// The name is taken without folder or extension: "coin" reads coin.png, while "coin.png" would
// look for coin.png.png.
std::shared_ptr<const UiTexture> AtlasFolder::FindTexture(std::string_view name) {
    if (auto found = m_Textures.find(name); found != m_Textures.end()) {
        return found->second;
    }
    std::shared_ptr<const UiTexture> texture;
    if (!IsSafeName(name)) {
        Warn("Image name \"" + std::string(name) + "\" is refused");
    } else {
        texture = LoadImage(m_Folder / (std::string(name) + ".png"));
        if (!texture) {
            Warn("Image \"" + std::string(name) + "\" cannot be read from " + m_Folder.string());
        }
    }
    // A null texture is stored too, so a refused or unreadable name is answered from the cache
    // next time.
    m_Textures.emplace(std::string(name), texture);
    return texture;
}

} // namespace brumbix::host
