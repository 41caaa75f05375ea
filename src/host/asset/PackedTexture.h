#pragma once

#include "host/Result.h"

#include <SDL.h>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace brumbix::host {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// An image stored as the ARGB8888 rows the game draws from, compressed with zstd, so that loading it
// costs a copy-speed unpack in place of a PNG decode and a pixel conversion. The build writes it beside
// each atlas PNG (README.md beside this file gives the layout).
inline constexpr std::uint16_t kPackedTextureVersion = 1;
inline constexpr const char* kPackedTextureExtension = ".texture";

// True when the bytes start as a packed texture does, whatever their version.
bool IsPackedTexture(std::span<const std::uint8_t> bytes);

// Packs a surface of any format; its pixels are converted to ARGB8888 first.
[[nodiscard]] Result<std::vector<std::uint8_t>> PackTexture(SDL_Surface* surface);

// Unpacks into a new ARGB8888 surface; damaged, truncated or unknown-version bytes give the reason.
[[nodiscard]] Result<SurfacePtr> UnpackTexture(std::span<const std::uint8_t> bytes);

} // namespace brumbix::host
