#pragma once

#include "host/render/UiTexture.h"

#include <SDL.h>
#include <memory>
#include <string>

namespace brumbix::host {

// The edges of a sprite that nine-slice drawing keeps at their size, in the sprite's pixels.
struct SpriteBorder {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    bool operator==(const SpriteBorder&) const = default;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

// A named rectangle of a texture, as widgets draw it. One pixel of a sprite is one canvas unit.
struct UiSprite {
    std::string name;
    std::shared_ptr<const UiTexture> texture;
    SDL_Rect rect{}; // in the texture's pixels, from its top-left corner
    SpriteBorder border;
};

} // namespace brumbix::host
