#include "host/render/Screenshot.h"

#include "host/render/DrawList.h"
#include "host/render/SdlDrawBackend.h"

#include <SDL_image.h>

namespace brumbix::host {

SDL_Surface* RenderToSurface(const DrawList& list, std::string& error, const Underlay& underlay) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, std::max(1, list.Width()), std::max(1, list.Height()), 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        error = std::string("cannot make the picture: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        error = std::string("cannot draw the picture: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    SDL_SetRenderDrawColor(renderer, kClearColour.r, kClearColour.g, kClearColour.b, kClearColour.a);
    SDL_RenderClear(renderer);
    if (underlay) {
        underlay(*renderer, surface->w, surface->h);
    }
    {
        SdlDrawBackend backend(*renderer);
        backend.Draw(list);
    }
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    return surface;
}

bool SaveScreenshot(const DrawList& list, const std::filesystem::path& file, std::string& error,
                    const Underlay& underlay) {
    SDL_Surface* surface = RenderToSurface(list, error, underlay);
    if (surface == nullptr) {
        return false;
    }
    const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
    if (!saved) {
        error = "cannot write " + file.string() + ": " + IMG_GetError();
    }
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace brumbix::host
