/*
 * Turns image bytes into an ARGB8888 surface that the asset owns and frees. Decode tells packed
 * textures from PNGs; a packed one goes to UnpackTexture, while a PNG has its claimed size
 * checked, is loaded through SDL_image and is converted. PixelAt relies on that one format to read
 * four bytes per pixel.
 */
#include "host/asset/TextureAsset.h"

#include "host/asset/PackedTexture.h"

#include <SDL_image.h>
#include <cstdint>
#include <cstring>
#include <string>

namespace brumbix::host {

// Takes ownership of the surface, which must not be null: the size getters and PixelAt read
// through it unchecked.
TextureAsset::TextureAsset(std::string name, SDL_Surface* surface)
    : Asset(AssetKind::Texture, std::move(name)), m_Surface(surface) {}

TextureAsset::~TextureAsset() {
    SDL_FreeSurface(m_Surface);
}

std::uint32_t TextureAsset::PixelAt(int x, int y) const {
    // Rows are stepped by pitch, not by width times 4, because SDL may pad the end of a row.
    const auto* row = static_cast<const std::uint8_t*>(m_Surface->pixels) + y * m_Surface->pitch;
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, row + x * 4, sizeof(pixel));
    return pixel;
}

namespace {

// SDL_image makes the whole surface from the header before it reads a row, so a damaged header of a few
// bytes asks for gigabytes: sides beyond what any renderer takes are refused first.
constexpr std::uint32_t kMaxSide = 8192;

// PNG stores its numbers highest byte first: 00 00 01 00 reads as 256. The casts come before the
// shifts so that a high first byte is not shifted into the sign bit of an int.
std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

} // namespace

AssetResult TextureAsset::Decode(std::string name, std::span<const std::uint8_t> bytes) {
    // SDL takes the length as an int, so a larger size could not be passed on to it.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        return Fail("the image is too large");
    }
    if (IsPackedTexture(bytes)) {
        Result<SurfacePtr> unpacked = UnpackTexture(bytes);
        if (!unpacked) {
            return Fail(unpacked.error());
        }
        // release() hands the surface over to the new asset, whose destructor then frees it.
        return std::make_shared<TextureAsset>(std::move(name), std::move(unpacked).value().release());
    }
    // The signature, then the IHDR chunk's length and type, then its width and height.
    if (bytes.size() >= 24 && std::memcmp(bytes.data() + 12, "IHDR", 4) == 0) {
        const std::uint32_t width = BigEndian32(bytes.data() + 16);
        const std::uint32_t height = BigEndian32(bytes.data() + 20);
        if (width > kMaxSide || height > kMaxSide) {
            return Fail("the PNG image claims " + std::to_string(width) + "x" + std::to_string(height) +
                        " pixels, more than " + std::to_string(kMaxSide) + " on a side");
        }
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) {
        return Fail(std::string("cannot read the bytes: ") + SDL_GetError());
    }
    if (IMG_isPNG(rw) == 0) {
        SDL_RWclose(rw);
        return Fail("not a PNG image");
    }
    // The 1 makes SDL_image close the stream even when loading fails, so no path after this closes
    // it again.
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, "PNG");
    if (loaded == nullptr) {
        return Fail(std::string("the PNG image cannot be decoded: ") + IMG_GetError());
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    // The conversion made a separate surface, so the loaded one goes before the result is checked
    // and neither outcome leaks it.
    SDL_FreeSurface(loaded);
    if (converted == nullptr) {
        return Fail(std::string("the image cannot be converted: ") + SDL_GetError());
    }
    return std::make_shared<TextureAsset>(std::move(name), converted);
}

} // namespace brumbix::host
