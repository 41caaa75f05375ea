#pragma once

#include "host/Result.h"

#include <SDL.h>
#include <filesystem>
#include <functional>
#include <string>

namespace brumbix::host {

class DrawList;

// The colour the window clears to before the widgets draw.
constexpr SDL_Color kClearColour{24, 28, 38, 255};

// What is drawn under the widgets (the 3D view), given the renderer and the target's size.
using Underlay = std::function<void(SDL_Renderer& renderer, int width, int height)>;

// Draws the list with SDL's software renderer on an ARGB8888 surface of the list's size, cleared to
// kClearColour and then the underlay, and the overlay over the widgets; no window needed. Fails when
// SDL cannot make the surface or renderer.
[[nodiscard]] Result<SDL_Surface*> RenderToSurface(const DrawList& list, const Underlay& underlay = {},
                                                   const Underlay& overlay = {});

// The same, written as a PNG; fails when it cannot be drawn or written.
[[nodiscard]] Result<void> SaveScreenshot(const DrawList& list, const std::filesystem::path& file,
                                          const Underlay& underlay = {}, const Underlay& overlay = {});

} // namespace brumbix::host
