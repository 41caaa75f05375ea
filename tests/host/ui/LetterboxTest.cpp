#include "host/render/Letterbox.h"

#include "UiFixture.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"

#include <SDL.h>

namespace brumbix::host::test {
namespace {

TEST(Letterbox, AWideWindowShowsThePortraitScreenWholeBetweenBars) {
    struct Case {
        const char* what;
        int width;
        int height;
        SDL_Rect screen;
    };
    for (const Case& c : {
             Case{"portrait, the canvas's own shape", 540, 960, {0, 0, 540, 960}},
             Case{"taller than the canvas: the window is the screen", 500, 1100, {0, 0, 500, 1100}},
             Case{"landscape", 1280, 720, {437, 0, 405, 720}},
             Case{"square", 900, 900, {197, 0, 506, 900}},
             Case{"a shade wider than portrait", 541, 960, {0, 0, 540, 960}},
         }) {
        const SDL_Rect s = Letterbox::For(c.width, c.height).screen;
        EXPECT_EQ(s.x, c.screen.x) << c.what;
        EXPECT_EQ(s.y, c.screen.y) << c.what;
        EXPECT_EQ(s.w, c.screen.w) << c.what;
        EXPECT_EQ(s.h, c.screen.h) << c.what;
    }
}

TEST(Letterbox, WindowPointsMapIntoTheScreenWithYUp) {
    // A 1280 x 720 point window of double density: 2560 x 1440 pixels, the screen 810 wide from 875.
    const Letterbox box = Letterbox::For(2560, 1440, 1280);
    ASSERT_EQ(box.screen.x, 875);
    ASSERT_EQ(box.screen.w, 810);
    const SDL_FPoint topLeft = box.FromWindow(437.5f, 0.0f);
    EXPECT_FLOAT_EQ(topLeft.x, 0.0f);
    EXPECT_FLOAT_EQ(topLeft.y, 1440.0f);
    const SDL_FPoint bottomRight = box.FromWindow(842.5f, 720.0f);
    EXPECT_FLOAT_EQ(bottomRight.x, 810.0f);
    EXPECT_FLOAT_EQ(bottomRight.y, 0.0f);
    // A touch at the window's centre is the screen's centre; one on a bar lies outside the screen.
    const SDL_FPoint centre = box.FromNormalised(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(centre.x, 405.0f);
    EXPECT_FLOAT_EQ(centre.y, 720.0f);
    EXPECT_LT(box.FromNormalised(0.1f, 0.5f).x, 0.0f);
}

// The mouse in a landscape window reaches the widgets drawn in its letterbox, and nothing from the bars.
class LetterboxInputTest : public UiFixture {};

TEST_F(LetterboxInputTest, TheMouseHitsWhatIsDrawnUnderItInALandscapeWindow) {
    const Letterbox box = Letterbox::For(1280, 720, 1280);
    SetScreen(box.screen.w, box.screen.h);
    GameObject& canvas = MakeCanvas();
    // 216 x 192 units at the canvas's top-left corner: the screen's top-left 81 x 72 pixels.
    GameObject& corner = MakeRect(canvas, "Corner", {0, 1}, {0, 1}, {108, -96}, {216, 192});
    corner.AddComponent<Image>();
    int clicks = 0;
    corner.AddComponent<Button>().OnClick().Add([&clicks] { ++clicks; });
    m_Ui.Layout();
    auto click = [&](int x, int y) {
        SDL_Event event{};
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            event.type = type;
            m_Ui.Input().HandleEvent(event, box);
        }
    };
    struct Case {
        const char* what;
        int x;
        int y;
        int clicks;
    };
    for (const Case& c : {Case{"just inside the corner", 440, 3, 1}, Case{"its far corner", 515, 69, 2},
                          Case{"the bar beside it", 430, 3, 2}, Case{"just below it", 440, 75, 2},
                          Case{"the window's top-left corner", 2, 2, 2}}) {
        click(c.x, c.y);
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

} // namespace
} // namespace brumbix::host::test
