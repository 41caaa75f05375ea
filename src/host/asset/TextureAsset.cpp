#include "host/asset/TextureAsset.h"

#include <SDL_image.h>
#include <cstdint>
#include <cstring>
#include <string>

namespace brumbix::host {

TextureAsset::TextureAsset(std::string name, SDL_Surface* surface)
    : Asset(AssetKind::Texture, std::move(name)), m_Surface(surface) {}

TextureAsset::~TextureAsset() {
    SDL_FreeSurface(m_Surface);
}

std::uint32_t TextureAsset::PixelAt(int x, int y) const {
    const auto* row = static_cast<const std::uint8_t*>(m_Surface->pixels) + y * m_Surface->pitch;
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, row + x * 4, sizeof(pixel));
    return pixel;
}

AssetResult TextureAsset::Decode(std::string name, std::span<const std::uint8_t> bytes) {
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        return {nullptr, "the image is too large"};
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) {
        return {nullptr, std::string("cannot read the bytes: ") + SDL_GetError()};
    }
    if (IMG_isPNG(rw) == 0) {
        SDL_RWclose(rw);
        return {nullptr, "not a PNG image"};
    }
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, "PNG");
    if (loaded == nullptr) {
        return {nullptr, std::string("the PNG image cannot be decoded: ") + IMG_GetError()};
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (converted == nullptr) {
        return {nullptr, std::string("the image cannot be converted: ") + SDL_GetError()};
    }
    return {std::make_shared<TextureAsset>(std::move(name), converted), {}};
}

} // namespace brumbix::host
