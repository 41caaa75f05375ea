#pragma once

#include <SDL_rect.h>
#include <SDL_render.h>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace brumbix::host {

class DrawList;
struct DrawCommand;
class UiTexture;

// Draws draw lists with one SDL_Renderer (the window's, or a software one for screenshots). Keeps a
// texture per UiTexture it has drawn, uploads it again when its revision changes, and lets go of those
// not drawn for a while. On a software renderer, upright textured quads are copied as whole-pixel
// rectangles: SDL's own conversion of such triangles truncates their texture rows, which cuts the last
// row of glyphs and stretches the rest.
//
// On a renderer that draws into textures (the window's), the commands that did not change since the last
// frame are drawn once into a layer texture and copied from it each frame; the ones that change every
// frame (a bobbing hint) are drawn live over it when nothing cached above them in the list overlaps them,
// so the picture is the same. The layer holds premultiplied colour: it is drawn from a transparent start.
class SdlDrawBackend {
public:
    enum class Layer { Auto, Off };
    explicit SdlDrawBackend(SDL_Renderer& renderer, Layer layer = Layer::Auto);
    ~SdlDrawBackend();
    SdlDrawBackend(const SdlDrawBackend&) = delete;
    SdlDrawBackend& operator=(const SdlDrawBackend&) = delete;

    SDL_Renderer& Renderer() const { return m_Renderer; }
    void Draw(const DrawList& list);
    std::size_t TextureCount() const { return m_Textures.size(); }
    bool Layered() const { return m_Layered; }
    // How often the layer was drawn again; for tests and benchmarks.
    std::uint64_t LayerRedraws() const { return m_LayerRedraws; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint32_t revision = 0;
        std::uint64_t lastFrame = 0;
    };

    // Cached: drawn in a layer. Pinned: drawn live in its place between two layers. Lifted: drawn live
    // over all the layers, as nothing above it in the list covers it.
    enum class Role : std::uint8_t { Cached, Pinned, Lifted };
    // What a command drew last frame, its indices taken relative to its first vertex.
    struct Seen {
        std::uint64_t textureId = 0;
        std::uint32_t revision = 0;
        SDL_Rect clip{};
        bool clipped = false;
        int firstIndex = 0;
        int indexCount = 0;
        int firstVertex = 0;
        int vertexCount = 0;
        std::uint16_t quiet = 0; // frames in a row it stayed the same
        Role role = Role::Cached;
        std::uint8_t layer = 0; // the layer it is in, or (pinned) the one it is drawn over
    };
    struct LayerTexture {
        SDL_Texture* texture = nullptr;
        bool valid = false;
        std::vector<SDL_Vertex> opaque; // quads of its tiles to copy as they are
        std::vector<SDL_Vertex> blend;  // and those to blend
    };
    struct Box {
        float left = 0.0f;
        float top = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
    };

    SDL_Texture* TextureFor(const UiTexture& texture);
    void DropUnused();
    void DrawRun(SDL_Texture* texture, const DrawList& list, const DrawCommand& command);
    enum class Which { All, Cached, Pinned, Lifted };
    static Box Clipped(const Box& box, const SDL_Rect& clip);
    static bool Overlap(const Box& a, const Box& b);
    void DrawCommands(const DrawList& list, Which which, int layer = 0);
    void DrawLayered(const DrawList& list);
    // Compares the list with the last one and remembers it, marking the layers whose commands changed;
    // false when the number of commands changed. `settled`: a live command stayed the same long enough
    // to go into a layer.
    bool Compare(const DrawList& list, bool& settled);
    void ChooseCached(const DrawList& list);
    // Whether a command not drawn live that lies above the live one in the list may cover its pixels.
    bool Covered(const DrawList& list, std::size_t live) const;
    bool MakeLayer(LayerTexture& layer);
    void DropLayers();
    // Reads the layer back (it is the target) and sorts its tiles into clear, opaque and the rest.
    void SortTiles(LayerTexture& layer);
    void AddTile(std::vector<SDL_Vertex>& tiles, int x, int y, int width, int height) const;
    void DrawTiles(const LayerTexture& layer, const std::vector<SDL_Vertex>& tiles, SDL_BlendMode blend);

    SDL_Renderer& m_Renderer;
    bool m_Software = false;
    bool m_Layered = false;
    std::unordered_map<std::uint64_t, Entry> m_Textures;
    std::uint64_t m_Frame = 0;

    // Live commands that something above covers split the cached ones into layers, each a texture of the
    // screen's size: a few are worth it, more would cost as much to copy as to draw.
    static constexpr int kMaxLayers = 3;
    std::array<LayerTexture, kMaxLayers> m_Layers;
    int m_LayerCount = 0;
    int m_LayerWidth = 0;
    int m_LayerHeight = 0;
    std::uint64_t m_LayerRedraws = 0;
    int m_SpanFrames = 0;
    int m_SpanChoices = 0;
    bool m_Direct = false;
    bool m_ChooseNext = false;
    std::vector<Seen> m_Seen;
    std::vector<SDL_Vertex> m_LastVertices;
    std::vector<int> m_LastIndices;
    std::vector<Box> m_Boxes;
    std::vector<std::uint32_t> m_LayerPixels;
    std::vector<int> m_TileIndices;
};

} // namespace brumbix::host
