#pragma once

#include "host/ui/Image.h"

#include <string>
#include <string_view>

namespace brumbix {

// An item's icon from its "atlas.sprite" name, drawn from the game's packed atlases (the atlas the
// resource loader would find under that name is a different, older one without the item icons).
inline void SetItemIcon(host::Image* image, std::string_view atlasDotSprite, bool nativeSize) {
    const std::size_t dot = atlasDotSprite.find('.');
    if (image == nullptr || dot == std::string_view::npos) {
        return;
    }
    image->SetSpriteName(std::string(atlasDotSprite.substr(0, dot)),
                         std::string(atlasDotSprite.substr(dot + 1)));
    if (nativeSize) {
        image->SetNativeSize();
    }
}

} // namespace brumbix
