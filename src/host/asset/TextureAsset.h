#pragma once

#include "host/asset/Asset.h"

#include <SDL.h>
#include <cstdint>
#include <span>

namespace brumbix::host {

// A decoded image: an ARGB8888 surface in memory, usable without a window or a renderer.
class TextureAsset final : public Asset {
public:
    TextureAsset(std::string name, SDL_Surface* surface);
    ~TextureAsset() override;

    SDL_Surface* Surface() const { return m_Surface; }
    int Width() const { return m_Surface->w; }
    int Height() const { return m_Surface->h; }
    // The pixel at (x, y) as 0xAARRGGBB; (x, y) must lie inside the image.
    std::uint32_t PixelAt(int x, int y) const;

    // Decodes PNG bytes or a packed texture (PackedTexture.h); anything else is damaged and gives none with
    // the reason.
    [[nodiscard]] static AssetResult Decode(std::string name, std::span<const std::uint8_t> bytes);

private:
    SDL_Surface* m_Surface;
};

} // namespace brumbix::host
