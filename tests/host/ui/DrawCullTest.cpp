#include "UiFixture.h"
#include "host/scene/Quaternion.h"
#include "host/ui/Image.h"
#include "host/ui/RectMask.h"
#include "host/ui/Text.h"

#include <gtest/gtest.h>

namespace brumbix::host::test {
namespace {

class DrawCullTest : public UiFixture {
protected:
    DrawCullTest() { SetScreen(200, 200); }

    std::size_t Vertices() { return m_Ui.BuildDrawList().Vertices().size(); }
    // Canvas units are the screen's pixels.
    GameObject& MakePixelCanvas() {
        GameObject& canvas = MakeCanvas();
        canvas.GetComponent<Canvas>()->SetReferenceResolution({200, 200});
        return canvas;
    }
};

// A 100 x 100 view in the screen's centre cuts its images: what lies wholly outside the view or the
// screen is left out, while a sliver inside, or a turned image reaching in, still draws.
TEST_F(DrawCullTest, OnlyWhatCanShowIsDrawn) {
    const struct {
        const char* name;
        Vector2 position; // from the view's centre
        float degrees;
        bool drawn;
    } cases[] = {
        {"inside", {0, 0}, 0, true},
        {"a pixel inside the left edge", {-69, 0}, 0, true},
        {"beside the view, on screen", {-75, 0}, 0, false},
        {"below the screen", {0, -300}, 0, false},
        {"turned, a corner reaching in", {-75, 0}, 45, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& canvas = MakePixelCanvas();
        GameObject& view = MakeBox(canvas, "View", {0, 0}, {100, 100});
        view.AddComponent<RectMask>();
        GameObject& picture = MakeBox(view, "Picture", c.position, {40, 40});
        picture.AddComponent<Image>();
        picture.GetTransform().SetLocalEulerAngles({0, 0, c.degrees});
        m_Ui.Layout();
        EXPECT_EQ(Vertices(), c.drawn ? 4u : 0u);
        canvas.DestroyImmediate();
    }
}

// A text whose rectangle lies off the screen still draws the lines that run onto it.
TEST_F(DrawCullTest, TextRunningPastItsRectangleIsDrawn) {
    GameObject& canvas = MakePixelCanvas();
    GameObject& label = MakeRect(canvas, "Label", {0, 0.5f}, {0, 0.5f}, {-4, 0}, {2, 40}, {1, 0.5f});
    Text& text = label.AddComponent<Text>();
    text.SetWrap(false);
    text.SetFontSize(20);
    text.SetText("a long line running right");
    m_Ui.Layout();
    ASSERT_GT(text.Block().glyphs.size(), 0u);
    EXPECT_GT(Vertices(), 0u);
}

// What an object draws follows its components as they come, go, and are turned off and on, between
// frames that are otherwise alike.
TEST_F(DrawCullTest, ComponentsThatChangeBetweenFramesAreSeen) {
    GameObject& canvas = MakePixelCanvas();
    GameObject& box = MakeBox(canvas, "Box", {0, 0}, {40, 40});
    Frame();
    EXPECT_EQ(Vertices(), 0u);

    Image& image = box.AddComponent<Image>();
    Frame();
    EXPECT_EQ(Vertices(), 4u);

    image.SetEnabled(false);
    Frame();
    EXPECT_EQ(Vertices(), 0u);

    image.SetEnabled(true);
    box.SetActive(false);
    Frame();
    EXPECT_EQ(Vertices(), 0u);

    box.SetActive(true);
    Frame();
    EXPECT_EQ(Vertices(), 4u);

    box.DestroyImmediate();
    MakeBox(canvas, "Other", {0, 0}, {40, 40}).AddComponent<Image>();
    MakeBox(canvas, "Plain", {0, 0}, {40, 40});
    Frame();
    EXPECT_EQ(Vertices(), 4u);
}

} // namespace
} // namespace brumbix::host::test
