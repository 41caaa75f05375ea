#include "host/render/SdlDrawBackend.h"

#include "host/Console.h"
#include "host/render/DrawList.h"
#include "host/render/UiTexture.h"

#include <SDL.h>
#include <string>

namespace brumbix::host {

namespace {

// Frames a texture may go undrawn before its copy is freed (a minute at 60 frames per second).
constexpr std::uint64_t kUnusedFrames = 3600;

} // namespace

SdlDrawBackend::SdlDrawBackend(SDL_Renderer& renderer) : m_Renderer(renderer) {
    m_Textures.reserve(64);
}

SdlDrawBackend::~SdlDrawBackend() {
    for (auto& [id, entry] : m_Textures) {
        SDL_DestroyTexture(entry.texture);
    }
}

SDL_Texture* SdlDrawBackend::TextureFor(const UiTexture& texture) {
    auto found = m_Textures.find(texture.Id());
    if (found == m_Textures.end()) {
        SDL_Texture* made = SDL_CreateTexture(&m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                              texture.Width(), texture.Height());
        if (made == nullptr) {
            ConsolePrint(ConsoleLevel::Error, std::string("Cannot make a texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
        SDL_UpdateTexture(made, nullptr, texture.Surface()->pixels, texture.Surface()->pitch);
        found = m_Textures.emplace(texture.Id(), Entry{made, texture.Revision(), m_Frame}).first;
    } else if (found->second.revision != texture.Revision()) {
        SDL_UpdateTexture(found->second.texture, nullptr, texture.Surface()->pixels,
                          texture.Surface()->pitch);
        found->second.revision = texture.Revision();
    }
    found->second.lastFrame = m_Frame;
    return found->second.texture;
}

void SdlDrawBackend::Draw(const DrawList& list) {
    ++m_Frame;
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    SDL_SetRenderDrawBlendMode(&m_Renderer, SDL_BLENDMODE_BLEND);
    bool clipped = false;
    for (const DrawCommand& command : list.Commands()) {
        if (command.indexCount == 0) {
            continue;
        }
        if (command.clipped) {
            SDL_RenderSetClipRect(&m_Renderer, &command.clip);
            clipped = true;
        } else if (clipped) {
            SDL_RenderSetClipRect(&m_Renderer, nullptr);
            clipped = false;
        }
        SDL_Texture* texture = command.texture != nullptr ? TextureFor(*command.texture) : nullptr;
        if (command.texture != nullptr && texture == nullptr) {
            continue;
        }
        SDL_RenderGeometry(&m_Renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data() + command.firstIndex, command.indexCount);
    }
    if (clipped) {
        SDL_RenderSetClipRect(&m_Renderer, nullptr);
    }
    if (m_Frame % 600 == 0) {
        DropUnused();
    }
}

void SdlDrawBackend::DropUnused() {
    for (auto it = m_Textures.begin(); it != m_Textures.end();) {
        if (m_Frame - it->second.lastFrame > kUnusedFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = m_Textures.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace brumbix::host
