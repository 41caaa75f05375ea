/*
 * Wraps an ARGB8888 SDL surface as a shared texture and settles who frees it: an adopted surface
 * is freed with the texture, a shared one is left to its owner. The factories turn null surfaces
 * away, which Width and Height rely on.
 */
#include "host/render/UiTexture.h"

#include <SDL.h>
#include <atomic>

namespace brumbix::host {

namespace {

// Atomic, so textures made on different threads get different ids; relaxed order is enough because
// only uniqueness matters. Counting starts at 1.
std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> s_Next{1};
    return s_Next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

UiTexture::UiTexture(SDL_Surface* surface, bool owned, std::shared_ptr<const void> owner)
    : m_Surface(surface), m_Owned(owned), m_Owner(std::move(owner)), m_Id(NextTextureId()) {}

UiTexture::~UiTexture() {
    if (m_Owned) {
        SDL_FreeSurface(m_Surface);
    }
}

std::shared_ptr<UiTexture> UiTexture::Adopt(SDL_Surface* surface) {
    if (surface == nullptr) {
        return nullptr;
    }
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        // The original is freed whether or not the conversion worked, so the caller must not touch
        // it after Adopt.
        SDL_FreeSurface(surface);
        if (converted == nullptr) {
            return nullptr;
        }
        surface = converted;
    }
    return std::shared_ptr<UiTexture>(new UiTexture(surface, true, nullptr));
}

std::shared_ptr<UiTexture> UiTexture::Share(SDL_Surface* surface, std::shared_ptr<const void> owner) {
    if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        return nullptr;
    }
    return std::shared_ptr<UiTexture>(new UiTexture(surface, false, std::move(owner)));
}

std::shared_ptr<UiTexture> UiTexture::Blank(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_FillRect(surface, nullptr, 0);
    return Adopt(surface);
}

int UiTexture::Width() const {
    return m_Surface->w;
}

int UiTexture::Height() const {
    return m_Surface->h;
}

} // namespace brumbix::host
