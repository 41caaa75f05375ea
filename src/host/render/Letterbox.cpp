/*
 * Works out which part of a window shows the portrait screen and maps window positions into it.
 * For does the arithmetic, and Of feeds it the live sizes from SDL. Both conversions scale to
 * window pixels, subtract the screen's corner and flip y. Nothing is clamped, so a position over a
 * side bar comes out below 0 or beyond the screen's width.
 */
#include "host/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace brumbix::host {

Letterbox Letterbox::For(int pixelWidth, int pixelHeight, int pointWidth) {
    Letterbox box;
    box.windowWidth = std::max(1, pixelWidth);
    box.windowHeight = std::max(1, pixelHeight);
    box.pixelsPerPoint =
        pointWidth > 0 ? static_cast<float>(box.windowWidth) / static_cast<float>(pointWidth) : 1.0f;
    // Compared in integers, so that a window of exactly the portrait shape is never cut by rounding.
    const long long wide = static_cast<long long>(box.windowWidth) * kPortraitHeight;
    // Cross-multiplied shapes: 1920 x 1080 compares 3686400 with 1166400, so it is too wide and
    // gets bars.
    const long long portrait = static_cast<long long>(box.windowHeight) * kPortraitWidth;
    if (wide <= portrait) {
        box.screen = {0, 0, box.windowWidth, box.windowHeight};
        return box;
    }
    // A height of 1080 gives 607.5, rounded to 608, and the screen then starts at x = (1920 - 608)
    // / 2 = 656.
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<double>(box.windowHeight) *
                                                               kPortraitWidth / kPortraitHeight)));
    box.screen = {(box.windowWidth - width) / 2, 0, width, box.windowHeight};
    return box;
}

Letterbox Letterbox::Of(SDL_Window& window) {
    int pixelWidth = 0;
    int pixelHeight = 0;
    SDL_Renderer* renderer = SDL_GetRenderer(&window);
    if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &pixelWidth, &pixelHeight) != 0) {
        SDL_GetWindowSizeInPixels(&window, &pixelWidth, &pixelHeight);
    }
    int pointWidth = 0;
    int pointHeight = 0;
    SDL_GetWindowSize(&window, &pointWidth, &pointHeight);
    return For(pixelWidth, pixelHeight, pointWidth);
}

Letterbox Letterbox::Whole(int width, int height) {
    Letterbox box;
    box.windowWidth = std::max(1, width);
    box.windowHeight = std::max(1, height);
    box.screen = {0, 0, box.windowWidth, box.windowHeight};
    return box;
}

SDL_FPoint Letterbox::FromWindow(float x, float y) const {
    // The scale comes first because screen.x is in pixels: at 2 pixels per point, x = 400 with the
    // screen at 656 gives 144.
    const float px = x * pixelsPerPoint - static_cast<float>(screen.x);
    const float py = y * pixelsPerPoint - static_cast<float>(screen.y);
    // The top edge of the screen maps to screen.h and the bottom edge to 0.
    return {px, static_cast<float>(screen.h) - py};
}

SDL_FPoint Letterbox::FromNormalised(float x, float y) const {
    const float px = x * static_cast<float>(windowWidth) - static_cast<float>(screen.x);
    const float py = y * static_cast<float>(windowHeight) - static_cast<float>(screen.y);
    return {px, static_cast<float>(screen.h) - py};
}

} // namespace brumbix::host
