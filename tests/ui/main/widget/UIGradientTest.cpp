#include "ui/main/widget/UIGradient.h"

#include "host/SystemInfo.h"
#include "host/scene/RectTransform.h"
#include "host/scene/World.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/UiSystem.h"

#include <gtest/gtest.h>

namespace brumbix {
namespace {

// An image with a gradient beside it shades from the bottom colour at its lowest vertices to the top
// colour at its highest; a disabled gradient leaves the image's own colour.
TEST(UIGradientTest, TheImageShadesFromBottomToTop) {
    host::World world;
    host::SystemInfo system;
    system.SetScreen(100, 200, host::SystemInfo::kDefaultDpi);
    host::UiSystem ui(world, system);
    host::GameObject& canvas = world.CreateObject("Canvas", nullptr, host::TransformKind::Rect);
    canvas.AddComponent<host::Canvas>();
    host::GameObject& picture = canvas.CreateChild("Picture", host::TransformKind::Rect);
    picture.GetRectTransform()->SetSizeDelta({50.0f, 100.0f});
    picture.AddComponent<host::Image>();
    UIGradient& gradient = picture.AddComponent<UIGradient>();
    gradient.topColor = host::Color(1.0f, 0.0f, 0.0f, 1.0f);
    gradient.bottomColor = host::Color(0.0f, 0.0f, 1.0f, 1.0f);

    const host::DrawList& drawn = ui.BuildDrawList();
    ASSERT_EQ(drawn.Vertices().size(), 4u);
    for (const SDL_Vertex& vertex : drawn.Vertices()) {
        const bool top = vertex.position.y < 100.0f;
        EXPECT_EQ(vertex.color.r, top ? 255 : 0) << vertex.position.y;
        EXPECT_EQ(vertex.color.b, top ? 0 : 255) << vertex.position.y;
    }

    gradient.SetEnabled(false);
    for (const SDL_Vertex& vertex : ui.BuildDrawList().Vertices()) {
        EXPECT_EQ(vertex.color.r, 255);
        EXPECT_EQ(vertex.color.b, 255);
    }
    world.Clear();
}

} // namespace
} // namespace brumbix
