#pragma once

#include <SDL.h>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace brumbix::host::test {

// A picture as 0xRRGGBB pixels, rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// A PNG file; empty when it cannot be read.
Picture Load(const std::filesystem::path& file);
// What the X server holds for the window: what a player sees of it. Empty when it is no X11 window.
Picture Grab(SDL_Window* window);

} // namespace brumbix::host::test
