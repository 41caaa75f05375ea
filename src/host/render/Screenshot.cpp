/*
 * Draws a list into a surface in memory and can write the result as a PNG. RenderToSurface clears,
 * then runs the underlay, the list and the overlay, so each layer covers the one before.
 * SaveScreenshot builds on it and frees the surface afterwards.
 */
#include "host/render/Screenshot.h"

#include "host/render/DrawList.h"
#include "host/render/SdlDrawBackend.h"

#include <SDL_image.h>

namespace brumbix::host {

// On success the caller owns the surface and must free it with SDL_FreeSurface.
Result<SDL_Surface*> RenderToSurface(const DrawList& list, const Underlay& underlay,
                                     const Underlay& overlay) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, std::max(1, list.Width()), std::max(1, list.Height()), 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return Fail(std::string("cannot make the picture: ") + SDL_GetError());
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        // The message is copied before the surface is freed, since later SDL calls may replace it.
        std::string error = std::string("cannot draw the picture: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return Fail(std::move(error));
    }
    SDL_SetRenderDrawColor(renderer, kClearColour.r, kClearColour.g, kClearColour.b, kClearColour.a);
    SDL_RenderClear(renderer);
    if (underlay) {
        underlay(*renderer, surface->w, surface->h);
    }
    {
        // The inner scope ends the backend before the renderer it was given is destroyed.
        SdlDrawBackend backend(*renderer);
        backend.Draw(list);
    }
    if (overlay) {
        overlay(*renderer, surface->w, surface->h);
    }
    // SDL may queue drawing commands; presenting carries them out on the surface.
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    return surface;
}

Result<void> SaveScreenshot(const DrawList& list, const std::filesystem::path& file, const Underlay& underlay,
                            const Underlay& overlay) {
    const Result<SDL_Surface*> surface = RenderToSurface(list, underlay, overlay);
    if (!surface) {
        return Fail(surface.error());
    }
    Result<void> saved;
    if (IMG_SavePNG(surface.value(), file.c_str()) != 0) {
        saved = Fail("cannot write " + file.string() + ": " + IMG_GetError());
    }
    // Reached whether or not the write worked, so the surface is freed either way.
    SDL_FreeSurface(surface.value());
    return saved;
}

} // namespace brumbix::host
