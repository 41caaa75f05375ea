#pragma once

#include "host/render/UiSprite.h"
#include "host/render/UiTexture.h"

#include <memory>
#include <string_view>

namespace brumbix::host {

// Where widgets get the sprites and images that templates name. The asset system can stand behind it;
// until then AtlasFolder reads atlases from a folder.
class SpriteSource {
public:
    virtual ~SpriteSource() = default;

    // The sprite of that name in the atlas of that name; null when either is missing (the source says
    // why, once per atlas or sprite).
    virtual std::shared_ptr<const UiSprite> FindSprite(std::string_view atlas, std::string_view sprite) = 0;
    // A whole image by name, for raw images; null when it is missing.
    virtual std::shared_ptr<const UiTexture> FindTexture(std::string_view name) = 0;
};

} // namespace brumbix::host
