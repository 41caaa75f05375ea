#pragma once

#include "host/ui/SpriteSource.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace brumbix::host {

// Sprite atlases and images read from one folder: "<name>.spriteatlas" beside its PNG,
//
//     {"texture": "UI.png", "sprites": {"panel": {"x": 0, "y": 0, "w": 96, "h": 96,
//                                                 "border": [32, 32, 32, 32]}}}
//
// with x, y from the texture's top-left and the optional nine-slice border as left, bottom, right, top;
// and images as "<name>.png". An atlas may be named "Atlas/UI.spriteatlas" as well as "UI". Names
// with "..", a backslash or an absolute path are refused. Each atlas is read once and kept. A packed
// texture ("UI.texture", host/asset/PackedTexture.h) beside a PNG is read in its place.
class AtlasFolder final : public SpriteSource {
public:
    explicit AtlasFolder(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    std::shared_ptr<const UiSprite> FindSprite(std::string_view atlas, std::string_view sprite) override;
    std::shared_ptr<const UiTexture> FindTexture(std::string_view name) override;

    const std::filesystem::path& Folder() const { return m_Folder; }

    // The atlas name in "Atlas/UI.spriteatlas", "UI.spriteatlas" or "UI": "UI"; empty for an unsafe name.
    static std::string AtlasName(std::string_view name);

private:
    struct Atlas {
        bool loaded = false;
        std::map<std::string, std::shared_ptr<const UiSprite>, std::less<>> sprites;
    };

    Atlas& Load(const std::string& name);
    // The packed texture beside the PNG when there is one (no decode), else the PNG.
    std::shared_ptr<const UiTexture> LoadImage(const std::filesystem::path& png);
    void Warn(const std::string& message);

    std::filesystem::path m_Folder;
    std::map<std::string, Atlas, std::less<>> m_Atlases;
    std::map<std::string, std::shared_ptr<const UiTexture>, std::less<>> m_Textures;
    std::set<std::string, std::less<>> m_Warned;
};

} // namespace brumbix::host
