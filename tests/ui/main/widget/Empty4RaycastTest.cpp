/*
 * Lays out two Empty4Raycast objects on a canvas and checks that a touch at the centre finds the
 * stretched one, while the draw list stays empty.
 */
#include "ui/main/widget/Empty4Raycast.h"

#include "WidgetFixture.h"
#include "host/ui/UiSystem.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class Empty4RaycastTest : public WidgetFixture {};

TEST_F(Empty4RaycastTest, CatchesTouchesOverItsRectangleAndDrawsNothing) {
    host::GameObject* canvas =
        Instantiate(R"({"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
      "children": [ { "name": "Catcher", "rect": { "stretch": true }, "components": [ { "type": "Empty4Raycast" } ] },
                    { "name": "Through", "rect": { "sizeDelta": [100, 100] },
                      "components": [ { "type": "Empty4Raycast", "raycastTarget": false } ] } ] })");
    ASSERT_NE(canvas, nullptr);
    host::UiSystem& ui = Host().Ui();
    ui.Layout();
    host::Vector2 centre;
    ASSERT_TRUE(ui.ScreenCentre(*canvas->Find("Catcher"), centre));
    // Through is the later sibling but has raycastTarget set to false, so the search has to pass
    // it by and return Catcher.
    EXPECT_EQ(ui.Raycast(centre), canvas->Find("Catcher"));
    EXPECT_TRUE(ui.BuildDrawList().Empty());
}

} // namespace
} // namespace brumbix::test
