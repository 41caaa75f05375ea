#pragma once

#include <SDL.h>
#include <filesystem>
#include <string>

namespace brumbix::host {

class DrawList;

// The colour the window clears to before the widgets draw.
constexpr SDL_Color kClearColour{24, 28, 38, 255};

// Draws the list with SDL's software renderer on an ARGB8888 surface of the list's size, cleared to
// kClearColour; no window needed. Null (with the reason) when SDL cannot make the surface or renderer.
SDL_Surface* RenderToSurface(const DrawList& list, std::string& error);

// The same, written as a PNG; false with the reason when it cannot be drawn or written.
bool SaveScreenshot(const DrawList& list, const std::filesystem::path& file, std::string& error);

} // namespace brumbix::host
