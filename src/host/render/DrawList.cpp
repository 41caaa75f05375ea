#include "host/render/DrawList.h"

namespace brumbix::host {

namespace {

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// One axis of an upright quad: its two edges and their texture coordinates, cut to [0, size].
// False when nothing of it is left.
bool CutAxis(float& a, float& b, float& ta, float& tb, float size) {
    const float low = a < b ? a : b;
    const float high = a < b ? b : a;
    if (high <= 0.0f || low >= size) {
        return false;
    }
    const float span = b - a;
    const float dt = tb - ta;
    const float na = a < 0.0f ? 0.0f : (a > size ? size : a);
    const float nb = b < 0.0f ? 0.0f : (b > size ? size : b);
    const float nta = ta + (na - a) / span * dt;
    const float ntb = ta + (nb - a) / span * dt;
    a = na;
    b = nb;
    ta = nta;
    tb = ntb;
    return true;
}

} // namespace

void DrawList::Reset(int width, int height) {
    m_Width = width;
    m_Height = height;
    m_Clipped = false;
    m_Vertices.clear();
    m_Indices.clear();
    m_Commands.clear();
}

void DrawList::SetClip(const SDL_Rect& rect) {
    m_Clip = rect;
    m_Clipped = true;
}

void DrawList::NoClip() {
    m_Clipped = false;
}

void DrawList::Open(const UiTexture* texture) {
    if (!m_Commands.empty()) {
        DrawCommand& last = m_Commands.back();
        if (last.texture == texture && last.clipped == m_Clipped &&
            (!m_Clipped || SameRect(last.clip, m_Clip))) {
            return;
        }
    }
    DrawCommand command;
    command.texture = texture;
    command.clip = m_Clip;
    command.clipped = m_Clipped;
    command.firstIndex = static_cast<int>(m_Indices.size());
    m_Commands.push_back(command);
}

void DrawList::AddQuad(const UiTexture* texture, const SDL_FPoint (&corners)[4], const SDL_FPoint (&uv)[4],
                       SDL_Color color) {
    const SDL_FPoint* p = corners;
    const SDL_FPoint* t = uv;
    // An upright quad (corners 0-1 and 2-3 on vertical edges) is cut to the target: SDL's software
    // renderer misdraws, or reads past the texture, when one reaches beyond the target's top and bottom.
    const bool upright = p[0].x == p[1].x && p[2].x == p[3].x && p[0].y == p[3].y && p[1].y == p[2].y &&
                         t[0].x == t[1].x && t[2].x == t[3].x && t[0].y == t[3].y && t[1].y == t[2].y;
    if (upright) {
        AddRect(texture, p[0].x, p[0].y, p[2].x, p[1].y, t[0].x, t[0].y, t[2].x, t[1].y, color);
        return;
    }
    Emit(texture, corners, uv, color);
}

void DrawList::AddRect(const UiTexture* texture, float x0, float y0, float x1, float y1, float u0, float v0,
                       float u1, float v1, SDL_Color color) {
    if (x0 != x1 && y0 != y1 && m_Width > 0 && m_Height > 0) {
        if (!CutAxis(x0, x1, u0, u1, static_cast<float>(m_Width)) ||
            !CutAxis(y0, y1, v0, v1, static_cast<float>(m_Height))) {
            return;
        }
    }
    const SDL_FPoint p[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    const SDL_FPoint t[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    Emit(texture, p, t, color);
}

void DrawList::Emit(const UiTexture* texture, const SDL_FPoint (&p)[4], const SDL_FPoint (&t)[4],
                    SDL_Color color) {
    Open(texture);
    const std::size_t base = m_Vertices.size();
    m_Vertices.resize(base + 4);
    SDL_Vertex* vertex = m_Vertices.data() + base;
    for (int i = 0; i < 4; ++i) {
        vertex[i] = SDL_Vertex{p[i], color, t[i]};
    }
    const std::size_t first = m_Indices.size();
    m_Indices.resize(first + 6);
    int* index = m_Indices.data() + first;
    const int b = static_cast<int>(base);
    index[0] = b;
    index[1] = b + 1;
    index[2] = b + 2;
    index[3] = b;
    index[4] = b + 2;
    index[5] = b + 3;
    m_Commands.back().indexCount += 6;
}

void DrawList::AddFan(const UiTexture* texture, const SDL_FPoint* points, const SDL_FPoint* uv,
                      std::size_t count, SDL_Color color) {
    if (count < 3) {
        return;
    }
    Open(texture);
    const int base = static_cast<int>(m_Vertices.size());
    for (std::size_t i = 0; i < count; ++i) {
        m_Vertices.push_back(SDL_Vertex{points[i], color, uv[i]});
    }
    for (std::size_t i = 1; i + 1 < count; ++i) {
        m_Indices.push_back(base);
        m_Indices.push_back(base + static_cast<int>(i));
        m_Indices.push_back(base + static_cast<int>(i) + 1);
    }
    m_Commands.back().indexCount += static_cast<int>(3 * (count - 2));
}

} // namespace brumbix::host
