#include "host/render/SdlDrawBackend.h"

#include "host/Console.h"
#include "host/render/DrawList.h"
#include "host/render/UiTexture.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace brumbix::host {

namespace {

// Frames a texture may go undrawn before its copy is freed (a minute at 60 frames per second).
constexpr std::uint64_t kUnusedFrames = 3600;

bool SameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The first pixel whose centre lies at or past the edge, as a GPU rasterises it.
int FirstPixel(float edge) {
    return static_cast<int>(std::ceil(edge - 0.5f));
}

int Texel(float coordinate, int size) {
    return static_cast<int>(std::lround(coordinate * static_cast<float>(size)));
}

// Six indices as DrawList::AddQuad writes them (0 1 2, 0 2 3) for an upright quad of one colour whose
// texture runs left to right and top to bottom: its texels and the pixels it covers.
bool UprightQuad(const std::vector<SDL_Vertex>& vertices, const int* index, SDL_Texture& texture,
                 SDL_Rect& source, SDL_Rect& target, SDL_Color& colour) {
    const int b = index[0];
    if (index[1] != b + 1 || index[2] != b + 2 || index[3] != b || index[4] != b + 2 || index[5] != b + 3 ||
        b < 0 || static_cast<std::size_t>(b) + 4 > vertices.size()) {
        return false;
    }
    const SDL_Vertex* v = vertices.data() + b;
    // Corners: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right (in y down: 1 is above 0).
    const bool upright = v[0].position.x == v[1].position.x && v[2].position.x == v[3].position.x &&
                         v[1].position.y == v[2].position.y && v[0].position.y == v[3].position.y &&
                         v[0].tex_coord.x == v[1].tex_coord.x && v[2].tex_coord.x == v[3].tex_coord.x &&
                         v[1].tex_coord.y == v[2].tex_coord.y && v[0].tex_coord.y == v[3].tex_coord.y;
    if (!upright || !SameColour(v[0].color, v[1].color) || !SameColour(v[0].color, v[2].color) ||
        !SameColour(v[0].color, v[3].color)) {
        return false;
    }
    const float left = std::min(v[0].position.x, v[2].position.x);
    const float right = std::max(v[0].position.x, v[2].position.x);
    const float top = std::min(v[0].position.y, v[1].position.y);
    const float bottom = std::max(v[0].position.y, v[1].position.y);
    const SDL_Vertex& topLeft = v[0].position.y < v[1].position.y ? v[0] : v[1];
    const SDL_Vertex& topRight = v[0].position.y < v[1].position.y ? v[3] : v[2];
    const SDL_Vertex& bottomLeft = v[0].position.y < v[1].position.y ? v[1] : v[0];
    const bool leftToRight = v[0].position.x < v[2].position.x;
    const float u0 = leftToRight ? topLeft.tex_coord.x : topRight.tex_coord.x;
    const float u1 = leftToRight ? topRight.tex_coord.x : topLeft.tex_coord.x;
    const float v0 = topLeft.tex_coord.y;
    const float v1 = bottomLeft.tex_coord.y;
    if (u1 <= u0 || v1 <= v0) {
        return false;
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height);
    source.x = Texel(u0, width);
    source.y = Texel(v0, height);
    source.w = Texel(u1, width) - source.x;
    source.h = Texel(v1, height) - source.y;
    target.x = FirstPixel(left);
    target.y = FirstPixel(top);
    target.w = FirstPixel(right) - target.x;
    target.h = FirstPixel(bottom) - target.y;
    colour = v[0].color;
    return true;
}

} // namespace

SdlDrawBackend::SdlDrawBackend(SDL_Renderer& renderer) : m_Renderer(renderer) {
    m_Textures.reserve(64);
    SDL_RendererInfo info;
    m_Software = SDL_GetRendererInfo(&m_Renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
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
        if (m_Software && texture != nullptr) {
            DrawRun(texture, list, command);
        } else {
            SDL_RenderGeometry(&m_Renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                               indices.data() + command.firstIndex, command.indexCount);
        }
    }
    if (clipped) {
        SDL_RenderSetClipRect(&m_Renderer, nullptr);
    }
    if (m_Frame % 600 == 0) {
        DropUnused();
    }
}

void SdlDrawBackend::DrawRun(SDL_Texture* texture, const DrawList& list, const DrawCommand& command) {
    const std::vector<SDL_Vertex>& vertices = list.Vertices();
    const int* indices = list.Indices().data() + command.firstIndex;
    // Triangles that are not upright quads go as geometry, in runs, so that the drawing order holds.
    int runStart = 0;
    auto flush = [&](int end) {
        if (end > runStart) {
            SDL_RenderGeometry(&m_Renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                               indices + runStart, end - runStart);
        }
    };
    int i = 0;
    while (i < command.indexCount) {
        SDL_Rect source;
        SDL_Rect target;
        SDL_Color colour;
        if (i + 6 <= command.indexCount &&
            UprightQuad(vertices, indices + i, *texture, source, target, colour)) {
            flush(i);
            if (target.w > 0 && target.h > 0 && source.w > 0 && source.h > 0) {
                SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
                SDL_SetTextureAlphaMod(texture, colour.a);
                SDL_RenderCopy(&m_Renderer, texture, &source, &target);
            }
            i += 6;
            runStart = i;
            continue;
        }
        i += 3;
    }
    flush(command.indexCount);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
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
