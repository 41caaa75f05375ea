#include "game/flow/visual/ImageAlpha.h"
#include "game/flow/visual/RotationAngle.h"
#include "game/flow/visual/TapSwing.h"
#include "game/flow/visual/UIMaskCollider.h"
#include "host/scene/TemplateLoader.h"
#include "host/scene/World.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/InputDispatcher.h"
#include "host/ui/UiSystem.h"
#include "support/FrameworkFixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

// Runs a swing for `seconds` in steps of `dt`.
void RunSwing(TapSwing& swing, float seconds, float dt = 0.01f) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / dt)); ++i) {
        swing.Step(dt);
    }
}

// The tuned defaults: the glow (rest 0, limit 1, +0.2 a tap, 1 a second both ways) and the needle
// (rest 26, limit -202, -2 a tap, 1 degree a second both ways).
TEST(TapSwingTest, EachTapStepsTowardTheLimitAndTheValueFallsBackToRest) {
    struct Case {
        const char* what;
        float rest, limit, step;
        int taps;          // taps, each once the value reached the last target
        float peak;        // the value after the last tap's run
        float backSeconds; // time to come back to rest from the peak
    };
    const Case cases[] = {
        {"glow, one tap", 0.0f, 1.0f, 0.2f, 1, 0.2f, 0.2f},
        {"glow, five taps reach the top", 0.0f, 1.0f, 0.2f, 5, 1.0f, 1.0f},
        {"glow, seven taps stop at the top", 0.0f, 1.0f, 0.2f, 7, 1.0f, 1.0f},
        {"needle, one tap", 26.0f, -202.0f, 2.0f, 1, 24.0f, 2.0f},
        {"needle, three taps", 26.0f, -202.0f, 2.0f, 3, 20.0f, 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TapSwing swing(c.rest, c.limit, c.step, 1.0f, 1.0f);
        EXPECT_TRUE(swing.Idle());
        EXPECT_FALSE(swing.Step(0.01f));
        for (int i = 0; i < c.taps; ++i) {
            swing.Tap();
            RunSwing(swing, c.step);
        }
        EXPECT_NEAR(swing.Value(), c.peak, 0.011f);
        EXPECT_FALSE(swing.Idle());
        RunSwing(swing, c.backSeconds + 0.02f);
        EXPECT_FLOAT_EQ(swing.Value(), c.rest);
        EXPECT_TRUE(swing.Idle());
    }
}

// Taps in one frame aim from where the value is, so they do not stack; a tap while falling starts the
// run again from there.
TEST(TapSwingTest, ATapAimsFromTheCurrentValue) {
    TapSwing glow(0.0f, 1.0f, 0.2f, 1.0f, 1.0f);
    glow.Tap();
    glow.Tap();
    EXPECT_FLOAT_EQ(glow.Target(), 0.2f);
    RunSwing(glow, 0.2f);
    RunSwing(glow, 0.1f); // falling, at about 0.1
    glow.Tap();
    EXPECT_NEAR(glow.Target(), 0.3f, 0.011f);
}

constexpr const char* kWidgets = R"({"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
  "children": [
    {"name": "Tap", "rect": {"sizeDelta": [200, 200]}, "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Glow", "rect": {"sizeDelta": [10, 10]},
     "components": [{"type": "Image", "color": [1, 0.5, 0, 1]}, {"type": "ImageAlpha", "button": "../Tap", "addSpeed": 2}]},
    {"name": "Needle", "rect": {"sizeDelta": [10, 10]}, "components": [{"type": "RotationAngle", "button": "../Tap"}]},
    {"name": "Under", "rect": {"sizeDelta": [100, 100]}, "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Mask", "rect": {"sizeDelta": [100, 100]},
     "components": [{"type": "Image", "color": [0, 0, 0, 0]}, {"type": "UIMaskCollider"}]}]})";

class TapFeedbackTest : public FrameworkFixture {
protected:
    host::GameObject* Load() {
        host::TemplateLoad load = host::LoadTemplate("widgets", kWidgets);
        EXPECT_TRUE(load) << load.error();
        m_Template = std::move(load).value();
        host::GameObject* canvas = Host().SceneWorld().Instantiate(*m_Template, nullptr);
        Frame(); // start: the widgets find their button
        return canvas;
    }
    std::unique_ptr<host::Template> m_Template;
};

// The template's button drives both widgets: the glow's image keeps its colour at the swing's alpha, the
// needle turns about z; a widget gone stops listening.
TEST_F(TapFeedbackTest, TheTemplatesButtonDrivesTheGlowAndTheNeedle) {
    host::GameObject* canvas = Load();
    ASSERT_NE(canvas, nullptr);
    auto* image = canvas->Find("Glow")->GetComponent<host::Image>();
    auto* glow = canvas->Find("Glow")->GetComponent<ImageAlpha>();
    auto* needle = canvas->Find("Needle")->GetComponent<RotationAngle>();
    ASSERT_NE(glow, nullptr);
    ASSERT_NE(needle, nullptr);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(image->GetColor().g, 0.5f);
    EXPECT_NEAR(canvas->Find("Needle")->GetTransform().LocalEulerAngles().z, 26.0f, 1e-3f);

    canvas->Find("Tap")->GetComponent<host::Button>()->Press();
    EXPECT_FLOAT_EQ(needle->TargetAngle(), 24.0f);
    Frame();
    EXPECT_GT(image->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(image->GetColor().a, glow->CurrentAlpha());
    EXPECT_FLOAT_EQ(image->GetColor().r, 1.0f);
    EXPECT_LT(needle->CurrentAngle(), 26.0f);
    EXPECT_NEAR(canvas->Find("Needle")->GetTransform().LocalEulerAngles().z, needle->CurrentAngle(), 1e-3f);

    Host().SceneWorld().DestroyImmediate(canvas->Find("Glow"));
    Host().SceneWorld().DestroyImmediate(canvas->Find("Needle"));
    canvas->Find("Tap")->GetComponent<host::Button>()->Press();
    Frame();
}

// A press and release on the mask never reach the button under it.
TEST_F(TapFeedbackTest, TheMaskTakesPressesMeantForWhatIsUnderIt) {
    host::GameObject* canvas = Load();
    ASSERT_NE(canvas, nullptr);
    int clicks = 0;
    canvas->Find("Under")->GetComponent<host::Button>()->OnClick().Add([&] { ++clicks; });
    host::UiSystem& ui = Host().Ui();
    ui.Layout();
    host::Vector2 centre;
    ASSERT_TRUE(ui.ScreenCentre(*canvas->Find("Mask"), centre));
    EXPECT_EQ(ui.Raycast(centre), canvas->Find("Mask"));
    ui.Input().PointerDown(0, centre);
    ui.Input().PointerUp(0, centre);
    EXPECT_EQ(clicks, 0);

    canvas->Find("Mask")->SetActive(false);
    ui.Layout();
    ui.Input().PointerDown(0, centre);
    ui.Input().PointerUp(0, centre);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace brumbix::test
