#pragma once

#include <SDL.h>
#include <cstddef>
#include <span>
#include <vector>

namespace brumbix::host {

class UiTexture;

// One run of triangles with the same texture and clip rectangle.
struct DrawCommand {
    const UiTexture* texture = nullptr; // null: plain colour
    SDL_Rect clip{};
    bool clipped = false;
    int firstIndex = 0;
    int indexCount = 0;
};

// What one frame draws, in order: vertices in the render target's pixels (y down), triangles by index,
// and the commands that cut them into runs. Buffers keep their capacity from frame to frame, so a frame
// like the last allocates nothing.
class DrawList {
public:
    void Reset(int width, int height);
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    // Triangles from here on are cut to `rect`; NoClip ends that.
    void SetClip(const SDL_Rect& rect);
    void NoClip();

    // A quad of four corners in order (any winding), each with its texture coordinate (0..1). An upright
    // one, corners as DrawContext::Rect gives them, is cut to the target (nothing when wholly outside).
    void AddQuad(const UiTexture* texture, const SDL_FPoint (&corners)[4], const SDL_FPoint (&uv)[4],
                 SDL_Color color);
    // The upright quad with corners (x0, y0), (x0, y1), (x1, y1), (x1, y0) and texture coordinates
    // (u0, v0), (u0, v1), (u1, v1), (u1, v0): what AddQuad makes of those, without the look at the shape.
    void AddRect(const UiTexture* texture, float x0, float y0, float x1, float y1, float u0, float v0,
                 float u1, float v1, SDL_Color color);
    // A fan of triangles around points[0]; `count` points in all, at least 3.
    void AddFan(const UiTexture* texture, const SDL_FPoint* points, const SDL_FPoint* uv, std::size_t count,
                SDL_Color color);

    const std::vector<SDL_Vertex>& Vertices() const { return m_Vertices; }
    // The vertices from `first` on, to change in place (a mesh effect on what one graphic drew).
    std::span<SDL_Vertex> VerticesFrom(std::size_t first) {
        return first < m_Vertices.size() ? std::span<SDL_Vertex>(m_Vertices).subspan(first)
                                         : std::span<SDL_Vertex>();
    }
    const std::vector<int>& Indices() const { return m_Indices; }
    const std::vector<DrawCommand>& Commands() const { return m_Commands; }
    bool Empty() const { return m_Commands.empty(); }

private:
    void Open(const UiTexture* texture);
    void Emit(const UiTexture* texture, const SDL_FPoint (&p)[4], const SDL_FPoint (&t)[4], SDL_Color color);

    int m_Width = 0;
    int m_Height = 0;
    SDL_Rect m_Clip{};
    bool m_Clipped = false;
    std::vector<SDL_Vertex> m_Vertices;
    std::vector<int> m_Indices;
    std::vector<DrawCommand> m_Commands;
};

} // namespace brumbix::host
