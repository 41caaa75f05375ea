#pragma once

#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace brumbix::host {

class DrawList;
struct DrawCommand;
class UiTexture;

// Draws draw lists with one SDL_Renderer (the window's, or a software one for screenshots). Keeps a
// texture per UiTexture it has drawn, uploads it again when its revision changes, and lets go of those
// not drawn for a while. On a software renderer, upright textured quads are copied as whole-pixel
// rectangles: SDL's own conversion of such triangles truncates their texture rows, which cuts the last
// row of glyphs and stretches the rest.
class SdlDrawBackend {
public:
    explicit SdlDrawBackend(SDL_Renderer& renderer);
    ~SdlDrawBackend();
    SdlDrawBackend(const SdlDrawBackend&) = delete;
    SdlDrawBackend& operator=(const SdlDrawBackend&) = delete;

    SDL_Renderer& Renderer() const { return m_Renderer; }
    void Draw(const DrawList& list);
    std::size_t TextureCount() const { return m_Textures.size(); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint32_t revision = 0;
        std::uint64_t lastFrame = 0;
    };

    SDL_Texture* TextureFor(const UiTexture& texture);
    void DropUnused();
    void DrawRun(SDL_Texture* texture, const DrawList& list, const DrawCommand& command);

    SDL_Renderer& m_Renderer;
    bool m_Software = false;
    std::unordered_map<std::uint64_t, Entry> m_Textures;
    std::uint64_t m_Frame = 0;
};

} // namespace brumbix::host
