/*
 * Tests the launch window's progress bar from opening to the change into the hall scene. The bar
 * creeps and waits until LoadAssetFinish arrives, then runs to its end and changes the scene once.
 * Some tests call OnUpdate directly, which makes the steps countable; others run frames and leave
 * the work to the window's timer. HallEnters tells whether and how often the scene changed.
 */
#include "ui/windows/launch/UILaunchWindow.h"

#include "LaunchFixture.h"
#include "framework/core/timer/TimerManager.h"
#include "game/state/event/UIEvent.h"
#include "ui/windows/launch/UIBGWindow.h"

#include <cmath>

namespace brumbix::test {
namespace {

class UILaunchWindowTest : public LaunchFixture {
protected:
    void SetUp() override {
        LaunchFixture::SetUp();
        // The background is opened first, as closing the launch window is expected to close it
        // too.
        UI().OpenWindow(UIInfo::UIBGWindow);
        window = Open<UILaunchWindow>(UIInfo::UILaunchWindow);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->BaseBridge()->Sliders.size(), 1u);
        slider = window->BaseBridge()->Sliders[0].Get();
        ASSERT_NE(slider, nullptr);
        ASSERT_NE(window->BaseBridge()->Texts.at(0).Get(), nullptr);
        // Direct steps use the fixed frame time of the host's clock.
        Host().Time().BeginFrame();
        // Steps times dt gives seconds, which is how the tests compare step counts with speeds.
        dt = Host().Time().DeltaTime();
    }
    // Steps until the bar passes value (or n steps); the steps taken.
    int StepUntil(float value, int n = 100000) {
        int steps = 0;
        // The step limit ends the loop for a value the bar cannot reach, such as one above 0.9
        // before the load has finished.
        while (window->Progress() < value && steps < n) {
            window->OnUpdate();
            ++steps;
        }
        return steps;
    }
    // At once, so that no timer step comes in between.
    void FinishLoad() { GameEntry::Event().FireNow(nullptr, UIEvent::LoadAssetFinish); }
    void FinishLoadQueued() { GameEntry::Event().Fire(nullptr, UIEvent::LoadAssetFinish); }

    UILaunchWindow* window = nullptr;
    host::Slider* slider = nullptr;
    float dt = 0.0f;
};

TEST_F(UILaunchWindowTest, OpensEmptyWithAWorkerAndItsTimer) {
    EXPECT_EQ(window->Progress(), 0.0f);
    EXPECT_EQ(slider->Value(), 0.0f);
    EXPECT_NE(window->Timer(), UILaunchWindow::kNoTimer);
    ASSERT_NE(window->Worker(), nullptr);
    EXPECT_EQ(GameEntry::Coroutine().UsedCount(), 1);
    EXPECT_TRUE(GameEntry::Event().Check(UIEvent::LoadAssetFinish,
                                         EventHandler::Of<&UILaunchWindow::OnLoadAssetFinish>(window)));
}

TEST_F(UILaunchWindowTest, CreepsSlowerAfterSixTenthsAndWaitsAtNineTenths) {
    // 0.1 a second up to 0.6, then 0.01 a second.
    const int first = StepUntil(0.6f);
    // 0.6 at 0.1 a second takes 6 seconds. Two steps of tolerance cover rounding and the step that
    // passes the mark.
    EXPECT_NEAR(static_cast<float>(first) * dt, 6.0f, 2 * dt);
    EXPECT_NEAR(slider->Value(), window->Progress(), 1e-6f);
    const float before = window->Progress();
    // Rounded, not truncated, because 10 / dt may fall just below a whole number and lose a step.
    const int tenSeconds = static_cast<int>(std::lround(10.0f / dt));
    for (int i = 0; i < tenSeconds; ++i) {
        window->OnUpdate();
    }
    EXPECT_NEAR(window->Progress() - before, 0.1f, 0.002f);

    // Without the load the bar never passes 0.9 and the scene stays.
    for (int i = 0; i < 50 * tenSeconds; ++i) {
        // These 500 seconds would add 5 at 0.01 a second, while the way from about 0.7 to 0.9
        // takes only 20. So it is the cap that holds the bar, and it must hold it at exactly that
        // value.
        window->OnUpdate();
    }
    EXPECT_EQ(window->Progress(), UILaunchWindow::kWaitCap);
    EXPECT_EQ(slider->Value(), UILaunchWindow::kWaitCap);
    EXPECT_FALSE(window->StopUpdate());
    EXPECT_EQ(HallEnters(), 0);
}

TEST_F(UILaunchWindowTest, AfterTheLoadTheBarRunsOnAndSwitchesToTheHallOnce) {
    for (const float loadedAt : {0.2f, 0.9f}) {
        SCOPED_TRACE(loadedAt);
        // Back through the login scene, as after a prestige.
        if (GameEntry::Scene().CurrentScene()->Id() == SceneDefine::Hall) {
            GameEntry::Scene().Change(SceneDefine::Login);
        }
        UI().CloseWindow(UIInfo::UILaunchWindow);
        // The same window object comes back, so the bar, the load flag and the stop flag must all
        // have been reset by the reopening.
        ASSERT_EQ(Open<UILaunchWindow>(UIInfo::UILaunchWindow), window);
        const int entersBefore = HallEnters();
        StepUntil(loadedAt);
        const float from = window->Progress();
        FinishLoad();
        EXPECT_TRUE(window->IsLoadFinish());

        // Five units a second, uncapped; the switch comes in the first step past 1.
        const int needed = static_cast<int>(std::floor((1.0f - from) / (5.0f * dt))) + 1;
        int steps = 0;
        while (!window->StopUpdate() && steps < 1000) {
            // Checked before each step, so the hall cannot have been entered before the step that
            // stops the bar.
            EXPECT_EQ(HallEnters(), entersBefore);
            window->OnUpdate();
            ++steps;
        }
        // With a dt of 0.02 each step adds 0.1. From 0.2 that is 8 steps to reach 1 and a ninth to
        // pass it; rounding may shift this by one.
        EXPECT_NEAR(steps, needed, 1);
        EXPECT_GT(window->Progress(), 1.0f);
        // The progress itself overshoots 1, but the slider shows no more than its full value.
        EXPECT_EQ(slider->Value(), 1.0f);
        EXPECT_EQ(HallEnters(), entersBefore + 1);

        const float last = window->Progress();
        // Both ways of stepping are tried after the switch, frames first and then a direct call.
        // Neither may move the bar or enter the hall again.
        Advance(500);
        window->OnUpdate();
        EXPECT_EQ(window->Progress(), last);
        EXPECT_EQ(HallEnters(), entersBefore + 1);
    }
}

TEST_F(UILaunchWindowTest, TheTimerDrivesTheBarToTheHallInFrames) {
    Advance(1000);
    EXPECT_NEAR(window->Progress(), 0.1f, 0.02f);
    // The queued event arrives during the frames that follow. From 0.1 the bar then needs about
    // 0.9 / 5 = 0.18 s, well within the second allowed.
    FinishLoadQueued();
    Advance(1000);
    EXPECT_EQ(HallEnters(), 1);
    EXPECT_TRUE(window->StopUpdate());
}

TEST_F(UILaunchWindowTest, ClosingTakesTheBackgroundAndStopsEverything) {
    Advance(200);
    const float progress = window->Progress();
    UI().CloseWindow(UIInfo::UILaunchWindow);
    EXPECT_FALSE(UI().IsUIShow(UIInfo::UIBGWindow));
    EXPECT_EQ(window->Timer(), UILaunchWindow::kNoTimer);
    EXPECT_EQ(window->Worker(), nullptr);
    EXPECT_EQ(GameEntry::Coroutine().UsedCount(), 0);
    EXPECT_FALSE(GameEntry::Event().Check(UIEvent::LoadAssetFinish,
                                          EventHandler::Of<&UILaunchWindow::OnLoadAssetFinish>(window)));

    // With the handler and the timer both gone, neither the event nor two seconds of frames may
    // change the closed window.
    FinishLoadQueued();
    Advance(2000);
    EXPECT_EQ(window->Progress(), progress);
    EXPECT_FALSE(window->IsLoadFinish());
    EXPECT_EQ(HallEnters(), 0);

    // A second close removes no timer: another's, added since, keeps running.
    int fired = 0;
    GameEntry::Timer().AddTimer(this, 10, 0, [&fired] { ++fired; });
    window->OnClose();
    Advance(200);
    // A 10 ms timer could fire about 20 times in 200 ms. The low bound leaves room for frames
    // longer than the interval.
    EXPECT_GT(fired, 5);

    // Reopened (after a reset), it starts again from 0 with a timer of its own.
    UI().OpenWindow(UIInfo::UIBGWindow);
    ASSERT_EQ(Open<UILaunchWindow>(UIInfo::UILaunchWindow), window);
    EXPECT_EQ(window->Progress(), 0.0f);
    EXPECT_EQ(slider->Value(), 0.0f);
    EXPECT_NE(window->Timer(), UILaunchWindow::kNoTimer);
    // The reopened window must have subscribed again, or this event would not bring it to the
    // hall.
    FinishLoadQueued();
    Advance(1000);
    EXPECT_EQ(HallEnters(), 1);
}

} // namespace
} // namespace brumbix::test
