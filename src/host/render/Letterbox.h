#pragma once

#include <SDL.h>

namespace brumbix::host {

// The screen's place in the window: a window wider than the portrait canvas (1080 x 1920) shows the
// screen whole at its full height, centred, with bars at the sides; a narrower or taller window is the
// screen, as a tall phone is. The game sees only the screen; drawing and the pointer go through this.
struct Letterbox {
    static constexpr int kPortraitWidth = 1080;
    static constexpr int kPortraitHeight = 1920;

    SDL_Rect screen{};           // in window pixels, y down
    float pixelsPerPoint = 1.0f; // window pixels per window point (above 1 on a window of high density)
    int windowWidth = 0;         // in pixels
    int windowHeight = 0;

    // For a window of that size in pixels, and in points (0: the same as in pixels).
    static Letterbox For(int pixelWidth, int pixelHeight, int pointWidth = 0);
    // For the window as it is now: its renderer's output (else its pixels) and its size in points.
    static Letterbox Of(SDL_Window& window);
    // A window that is the screen, with no bars (a screen with no window).
    static Letterbox Whole(int width, int height);

    // A window position in points (y down) as screen pixels from the lower-left corner (y up).
    SDL_FPoint FromWindow(float x, float y) const;
    // A position given as 0..1 of the window's width and height, the same way.
    SDL_FPoint FromNormalised(float x, float y) const;
};

} // namespace brumbix::host
