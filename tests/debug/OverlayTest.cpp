/*
 * Checks the debug overlay in two parts: the frame-rate label alone, then the whole manager inside
 * a host. The label tests feed NcDrawFpsRect made-up frame times and message counts, so they need
 * no scene. The overlay tests set the host's switch, add a DebuggerManager to a new scene object,
 * step frames by hand and then look at its state, the UI's overlay slot, a button's clicks or the
 * stored preferences. Managers made in one test share a host, so a later one can read what an
 * earlier one saved.
 */
#include "debug/DebuggerManager.h"
#include "debug/GeneralSettingsWindow.h"
#include "debug/NcDrawFpsRect.h"
#include "host/AppSettings.h"
#include "host/Console.h"
#include "host/PreferencesStore.h"
#include "host/scene/TemplateLoader.h"
#include "host/scene/World.h"
#include "host/ui/Button.h"
#include "host/ui/InputDispatcher.h"
#include "host/ui/UiSystem.h"
#include "support/FrameworkFixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

// 45, 20 and 10 frames a second read green, yellow and red (10 is not above 10); the first reading,
// before any frame, is 0 rather than not-a-number; a paused game keeps the last reading.
TEST(NcDrawFpsRectTest, ReadingsAndTheirColours) {
    struct Case {
        float rate;
        const char* reading;
        DebugColor color;
    };
    for (const Case& c :
         {Case{45.0f, "45.0", NcDrawFpsRect::kGreen}, Case{20.0f, "20.0", NcDrawFpsRect::kYellow},
          Case{10.0f, "10.0", NcDrawFpsRect::kRed}}) {
        SCOPED_TRACE(c.reading);
        // A fresh label for each rate, since the checks before the loop expect the untouched "0.0"
        // in red.
        NcDrawFpsRect fps;
        fps.Start();
        EXPECT_EQ(fps.Reading(), "0.0");
        EXPECT_EQ(fps.Color(), NcDrawFpsRect::kRed);
        // Feeds just over half a second of frames at the rate: 45 gives 22 + 1 = 23 updates, about
        // 0.51 s, and 10 gives 5 + 1 = 6, or 0.6 s.
        for (int i = 0; i < static_cast<int>(c.rate * 0.5f) + 1; ++i) {
            fps.Update(1.0f / c.rate, 1.0f / c.rate);
        }
        EXPECT_EQ(fps.Reading(), c.reading);
        EXPECT_EQ(fps.Color(), c.color);
    }
    NcDrawFpsRect paused;
    paused.Start();
    // Only the second time advances, by 40/30 = 1.33 s in all. That is longer than any case above
    // ran, so a reading driven by that time would have changed.
    for (int i = 0; i < 40; ++i) {
        paused.Update(0.0f, 1.0f / 30.0f);
    }
    EXPECT_EQ(paused.Reading(), "0.0");
    EXPECT_EQ(paused.Color(), NcDrawFpsRect::kRed);
}

TEST(NcDrawFpsRectTest, TheLabelTakesTheWorstLevelAndTurnsPlainWhenTheConsoleIsCleared) {
    NcDrawFpsRect fps;
    // Three distinct colours, so a mix-up between levels shows in the comparison.
    const DebugColor warning{1, 0, 0, 255}, error{2, 0, 0, 255}, fatal{3, 0, 0, 255};
    // Two warnings against one error: severity decides, not the larger count.
    fps.ChooseTextColor(2, 1, 0, warning, error, fatal);
    EXPECT_EQ(fps.ButtonTextColor(), error);
    fps.ChooseTextColor(2, 1, 1, warning, error, fatal);
    EXPECT_EQ(fps.ButtonTextColor(), fatal);
    // The label still holds the fatal colour here, so zero counts must overwrite it.
    fps.ChooseTextColor(0, 0, 0, warning, error, fatal);
    EXPECT_EQ(fps.ButtonTextColor(), NcDrawFpsRect::kWhite);
}

class OverlayTest : public FrameworkFixture {
protected:
    // The switch is written first because the manager is expected to be on or off from its
    // creation. Each call adds another object, so a second call leaves the first manager in place.
    DebuggerManager& Make(bool on) {
        Host().Settings().debugOverlay = on;
        host::GameObject& object = Host().SceneWorld().CreateObject("GameManager");
        return object.AddComponent<DebuggerManager>();
    }
    // Press and release fall in separate frames, and one more frame runs before the caller checks
    // the result.
    void Tap(host::Vector2 at) {
        Host().Ui().Input().PointerDown(0, at);
        Frame();
        Host().Ui().Input().PointerUp(0, at);
        Frame();
        Frame();
    }
    // The frame-rate box's centre in screen pixels (y up).
    host::Vector2 BoxCentre(DebuggerManager& manager) {
        // BoxRect works in GUI units with y down, so the screen size is divided by the scale and
        // the result multiplied back, then y is flipped. On a 960-pixel-high screen at scale 0.5,
        // a box at y 96 and 80 high has its centre at 960 - 136 * 0.5 = 892.
        const float scale = manager.WindowScale();
        const float width = static_cast<float>(manager.ScreenWidth()) / scale;
        const float height = static_cast<float>(manager.ScreenHeight()) / scale;
        const DebugRect box = manager.Fps().BoxRect(width, height);
        return {(box.x + box.width / 2) * scale,
                static_cast<float>(manager.ScreenHeight()) - (box.y + box.height / 2) * scale};
    }
    LogCapture m_Log;
};

// Without the switch the overlay is off from its creation: nothing registered, heard or drawn.
TEST_F(OverlayTest, WithoutTheSwitchItRegistersHearsAndDrawsNothing) {
    DebuggerManager& manager = Make(false);
    Frame();
    Frame();
    EXPECT_FALSE(manager.ActiveWindow());
    EXPECT_FALSE(manager.IsEnabled());
    EXPECT_EQ(manager.DebuggerWindowRoot().DebuggerWindowCount(), 0);
    EXPECT_EQ(Host().Ui().Overlay(), nullptr);
    host::ConsolePrint(host::ConsoleLevel::Error, "unheard");
    Frame();
    EXPECT_TRUE(manager.Console().Logs().empty());
}

// Switched on: the box opens the window of tabs, and a tap on the overlay never reaches a widget under
// it while one beside it does.
TEST_F(OverlayTest, TheBoxOpensTheWindowAndTakesTheInputThatLandsOnIt) {
    // The button stretches over its whole canvas, so a tap the overlay lets through lands on it.
    host::TemplateLoad load =
        host::LoadTemplate("canvas", R"({"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
        "children": [{"name": "Under", "rect": {"stretch": true}, "components": [{"type": "Image"}, {"type": "Button"}]}]})");
    ASSERT_TRUE(load) << load.error();
    host::GameObject* canvas = Host().SceneWorld().Instantiate(*load.value(), nullptr);
    int clicks = 0;
    canvas->Find("Under")->GetComponent<host::Button>()->OnClick().Add([&] { ++clicks; });

    DebuggerManager& manager = Make(true);
    Frame();
    Frame();
    ASSERT_TRUE(manager.ActiveWindow());
    EXPECT_EQ(Host().Ui().Overlay(), &manager);
    EXPECT_EQ(manager.DebuggerWindowRoot().GetDebuggerWindowNames(),
              (std::vector<std::string>{"Console", "Information", "Profiler", "Settings"}));
    EXPECT_TRUE(manager.Fps().Started());

    Tap(BoxCentre(manager));
    EXPECT_TRUE(manager.ShowFullWindow());
    EXPECT_EQ(clicks, 0);
    // With y up this is the bottom right corner, clear of the open window. The click it scores
    // also shows the button works, which gives the zero above its meaning.
    Tap({static_cast<float>(manager.ScreenWidth()) - 5.0f, 5.0f});
    EXPECT_EQ(clicks, 1);

    host::ConsolePrint(host::ConsoleLevel::Warning, "heard");
    Frame();
    // Stops the test when nothing was heard, as back() needs a log that is not empty.
    ASSERT_FALSE(manager.Console().Logs().empty());
    EXPECT_EQ(manager.Console().Logs().back().Message, "heard");
}

// The window's place, size and scale are kept in the preferences while the Settings tab is shown, and
// read back by the next overlay; with none kept, the defaults.
TEST_F(OverlayTest, WindowSettingsRoundTripThroughThePreferences) {
    DebuggerManager& manager = Make(true);
    Frame();
    EXPECT_EQ(manager.WindowRect(), DebuggerManager::DefaultWindowRect);
    EXPECT_FLOAT_EQ(manager.WindowScale(), manager.DefaultWindowScale());
    auto* settings =
        dynamic_cast<GeneralSettingsWindow*>(manager.GetDebuggerWindow("Settings/General").value());
    ASSERT_NE(settings, nullptr);
    // Four different numbers, so swapped fields would show when the rectangle is read back.
    manager.SetWindowRect({40.0f, 50.0f, 500.0f, 700.0f});
    manager.SetWindowScale(1.5f);
    // Called directly, so the tab need not be opened; one update with no time passed must be
    // enough to save.
    settings->OnUpdate(0.0f, 0.0f);
    host::PreferencesStore& preferences = Host().Preferences();
    EXPECT_FLOAT_EQ(preferences.GetFloat(GeneralSettingsWindow::kXKey), 40.0f);
    EXPECT_FLOAT_EQ(preferences.GetFloat(GeneralSettingsWindow::kHeightKey), 700.0f);
    EXPECT_FLOAT_EQ(preferences.GetFloat(GeneralSettingsWindow::kScaleKey), 1.5f);

    DebuggerManager& next = Make(true);
    Frame();
    // Comparing the whole rectangle also covers y and width, whose keys are not read above.
    EXPECT_EQ(next.WindowRect(), (DebugRect{40.0f, 50.0f, 500.0f, 700.0f}));
    EXPECT_FLOAT_EQ(next.WindowScale(), 1.5f);
}

} // namespace
} // namespace brumbix::test
