#pragma once

#include "host/Result.h"
#include "host/render/UiSprite.h"

#include <SDL.h>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix::host {

// One picture going into an atlas.
struct AtlasPiece {
    std::string name;
    SDL_Surface* pixels = nullptr; // not taken over
    SpriteBorder border;
};

struct AtlasPage {
    SDL_Surface* page = nullptr; // ARGB8888, owned by the caller
    std::string json;            // the atlas file (see AtlasFolder), naming textureFile
};
using AtlasBuild = Result<AtlasPage>;

// Packs the pieces (tallest first) onto the smallest square page of a power-of-two side, up to maxSide,
// with two pixels between pieces; refuses two pieces of one name, borders wider than their piece, and
// pieces that do not fit.
[[nodiscard]] AtlasBuild BuildAtlas(const std::vector<AtlasPiece>& pieces, std::string_view textureFile,
                                    int maxSide = 4096);

// The nine-slice border an SVG declares on its root element as data-border="LEFT BOTTOM RIGHT TOP"
// (pixels); all zero when it declares none. Fails for one that is not four whole numbers of at least 0.
[[nodiscard]] Result<SpriteBorder> ReadSvgBorder(std::string_view svg);

} // namespace brumbix::host
