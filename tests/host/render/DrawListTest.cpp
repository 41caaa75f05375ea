/*
 * Gives a DrawList one quad at a time and reads back the vertices it keeps. Reset comes before
 * AddQuad, as it sets the target the quads are cut to. Upright quads are cut or dropped, turned
 * ones pass unchanged. The texture is null throughout because only the geometry is looked at.
 */
#include "host/render/DrawList.h"

#include <gtest/gtest.h>
#include <string>

namespace brumbix::host {
namespace {

struct Quad {
    SDL_FPoint corners[4];
    SDL_FPoint uv[4];
};

// Corners and texture coordinates in the order DrawContext::Rect gives them.
Quad Upright(float x0, float y0, float x1, float y1) {
    // With y growing downwards the order is bottom-left, top-left, top-right, bottom-right. Index
    // 1 and index 3 are therefore opposite corners, enough to describe an upright quad.
    return {{{x0, y1}, {x0, y0}, {x1, y0}, {x1, y1}}, {{0, 1}, {0, 0}, {1, 0}, {1, 1}}};
}

// Upright quads reaching past a 100 x 200 target are cut to it, their texture coordinates with them.
TEST(DrawListTest, UprightQuadsAreCutToTheTarget) {
    // The quad from y -50 to 250 is 300 high. Its top loses 50, so v starts at 50 / 300 = 1/6, and
    // it ends at y 200, so v ends at 250 / 300 = 5/6. The one from x -100 to 100 loses its left
    // half, so u starts at 0.5.
    const struct {
        const char* name;
        Quad quad;
        bool drawn;
        SDL_FPoint topLeft, bottomRight;     // corners 1 and 3 as drawn
        SDL_FPoint uvTopLeft, uvBottomRight; // their texture coordinates
    } cases[] = {
        {"inside", Upright(10, 20, 90, 180), true, {10, 20}, {90, 180}, {0, 0}, {1, 1}},
        {"over top and bottom",
         Upright(0, -50, 100, 250),
         true,
         {0, 0},
         {100, 200},
         {0, 1.0f / 6},
         {1, 5.0f / 6}},
        {"over the left", Upright(-100, 0, 100, 200), true, {0, 0}, {100, 200}, {0.5f, 0}, {1, 1}},
        {"wholly outside", Upright(120, 0, 200, 200), false, {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        list.Reset(100, 200);
        list.AddQuad(nullptr, c.quad.corners, c.quad.uv, SDL_Color{255, 255, 255, 255});
        if (!c.drawn) {
            EXPECT_TRUE(list.Empty());
            EXPECT_TRUE(list.Vertices().empty());
            continue;
        }
        ASSERT_EQ(list.Vertices().size(), 4u);
        const SDL_Vertex& topLeft = list.Vertices()[1];
        const SDL_Vertex& bottomRight = list.Vertices()[3];
        EXPECT_FLOAT_EQ(topLeft.position.x, c.topLeft.x);
        EXPECT_FLOAT_EQ(topLeft.position.y, c.topLeft.y);
        EXPECT_FLOAT_EQ(bottomRight.position.x, c.bottomRight.x);
        EXPECT_FLOAT_EQ(bottomRight.position.y, c.bottomRight.y);
        EXPECT_FLOAT_EQ(topLeft.tex_coord.x, c.uvTopLeft.x);
        EXPECT_FLOAT_EQ(topLeft.tex_coord.y, c.uvTopLeft.y);
        EXPECT_FLOAT_EQ(bottomRight.tex_coord.x, c.uvBottomRight.x);
        EXPECT_FLOAT_EQ(bottomRight.tex_coord.y, c.uvBottomRight.y);
    }
}

TEST(DrawListTest, TurnedQuadsAreLeftAsTheyAre) {
    // A diamond that passes the target on all four sides, x from -40 to 140 and y from -40 to 240.
    // Moving its corners to the edges would bend its shape.
    const SDL_FPoint corners[4] = {{50, -40}, {140, 100}, {50, 240}, {-40, 100}};
    const SDL_FPoint uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    DrawList list;
    list.Reset(100, 200);
    list.AddQuad(nullptr, corners, uv, SDL_Color{255, 255, 255, 255});
    ASSERT_EQ(list.Vertices().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(list.Vertices()[i].position.x, corners[i].x);
        EXPECT_FLOAT_EQ(list.Vertices()[i].position.y, corners[i].y);
    }
}

} // namespace
} // namespace brumbix::host
