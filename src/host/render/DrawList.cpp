#include "host/render/DrawList.h"

namespace brumbix::host {

namespace {

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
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
    Open(texture);
    const std::size_t base = m_Vertices.size();
    m_Vertices.resize(base + 4);
    SDL_Vertex* vertex = m_Vertices.data() + base;
    for (int i = 0; i < 4; ++i) {
        vertex[i] = SDL_Vertex{corners[i], color, uv[i]};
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
