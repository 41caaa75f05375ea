#pragma once

#include "host/render/Color.h"
#include "host/render/DrawList.h"
#include "host/ui/Affine2D.h"

namespace brumbix::host {

class UiTexture;

// Turns one graphic's shapes, given in its own rectangle's space (y up), into the draw list's triangles
// in screen pixels (y down), with the graphic's placement and inherited alpha applied.
class DrawContext {
public:
    DrawContext(DrawList& list, float screenHeight) : m_List(list), m_ScreenHeight(screenHeight) {}

    void Begin(const Affine2D& world, float alpha) {
        m_World = world;
        m_Alpha = alpha;
    }
    DrawList& List() { return m_List; }
    float Alpha() const { return m_Alpha; }

    // The rectangle [x0, x1] x [y0, y1] with texture coordinates u0..u1 left to right and v0..v1 top to
    // bottom (v grows downwards, as in the image).
    void Rect(const UiTexture* texture, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
              float v1, Color color) {
        TintedRect(texture, x0, y0, x1, y1, u0, v0, u1, v1, Tint(color));
    }
    // Rect with a colour Tint already gave, for many rectangles of one colour.
    void TintedRect(const UiTexture* texture, float x0, float y0, float x1, float y1, float u0, float v0,
                    float u1, float v1, SDL_Color color) {
        if (m_World.b == 0.0f && m_World.c == 0.0f) {
            // Unrotated: the corners stay upright, two of them say where all four go.
            const SDL_FPoint low = ToScreen({x0, y0});
            const SDL_FPoint high = ToScreen({x1, y1});
            m_List.AddRect(texture, low.x, low.y, high.x, high.y, u0, v1, u1, v0, color);
            return;
        }
        const Vector2 corners[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
        const SDL_FPoint uv[4] = {{u0, v1}, {u0, v0}, {u1, v0}, {u1, v1}};
        SDL_FPoint points[4];
        for (int i = 0; i < 4; ++i) {
            points[i] = ToScreen(corners[i]);
        }
        m_List.AddQuad(texture, points, uv, color);
    }
    // The colour as drawn: with the inherited alpha.
    SDL_Color Tint(Color color) const { return color.WithAlpha(color.a * m_Alpha).ToSdl(); }
    void Quad(const UiTexture* texture, const Vector2 (&corners)[4], const SDL_FPoint (&uv)[4], Color color) {
        SDL_FPoint points[4];
        for (int i = 0; i < 4; ++i) {
            points[i] = ToScreen(corners[i]);
        }
        m_List.AddQuad(texture, points, uv, Tint(color));
    }
    // A fan around points[0]; at most 16 points.
    void Fan(const UiTexture* texture, const Vector2* corners, const SDL_FPoint* uv, std::size_t count,
             Color color) {
        SDL_FPoint points[16];
        count = count > 16 ? 16 : count;
        for (std::size_t i = 0; i < count; ++i) {
            points[i] = ToScreen(corners[i]);
        }
        m_List.AddFan(texture, points, uv, count, Tint(color));
    }

private:
    SDL_FPoint ToScreen(Vector2 local) const {
        const Vector2 world = m_World.Apply(local);
        return {world.x, m_ScreenHeight - world.y};
    }

    DrawList& m_List;
    float m_ScreenHeight;
    Affine2D m_World;
    float m_Alpha = 1.0f;
};

} // namespace brumbix::host
