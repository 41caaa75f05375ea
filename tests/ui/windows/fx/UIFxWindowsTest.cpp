/*
 * Plays the effect windows over a real button and checks that they stand at its centre, leave it
 * reachable for taps and end when they should. The fixture builds a canvas with one button and
 * lays it out. Its helpers then turn the button's screen centre into either an expected position
 * or a raycast hit. The click effects close by themselves, while the unlock tip stays until it is
 * closed.
 */
#include "../common/CommonWindowFixture.h"
#include "host/ui/Button.h"
#include "host/ui/UiSystem.h"
#include "ui/windows/fx/UIClickFXWindow.h"
#include "ui/windows/fx/UIPartUnlockTipWindow.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

// The effect windows over a button of their own canvas, as the part row's upgrade button sits under them.
class UIFxWindowsTest : public CommonWindowFixture {
protected:
    void SetUp() override {
        CommonWindowFixture::SetUp();
        canvas = Instantiate(R"({"name": "Row", "rect": {}, "components": [{"type": "Canvas"}],
          "children": [ { "name": "UpgradeBtn", "rect": { "pivot": [0, 1], "anchoredPosition": [120, -300], "sizeDelta": [240, 100] },
            "components": [ { "type": "Image" }, { "type": "Button" } ] } ] })");
        Host().Ui().Layout();
        ASSERT_NE(canvas, nullptr);
        button = canvas->Find("UpgradeBtn");
    }
    host::GameObject* ButtonUnderPointer() {
        host::UiSystem& ui = Host().Ui();
        ui.Layout();
        host::Vector2 centre;
        // The raycast starts from this point, so a failed lookup is reported here and not mistaken
        // for a blocked button.
        EXPECT_TRUE(ui.ScreenCentre(*button, centre));
        host::GameObject* hit = ui.Raycast(centre);
        // The ray may hit a child graphic, so the search climbs to the nearest object with a
        // Button. It gives null when nothing was hit or no parent has one.
        while (hit != nullptr && hit->GetComponent<host::Button>() == nullptr) {
            hit = hit->Parent();
        }
        return hit;
    }

    // The button's middle on screen, where the effects play.
    host::Vector3 Middle() {
        Host().Ui().Layout();
        host::Vector2 centre;
        EXPECT_TRUE(Host().Ui().ScreenCentre(*button, centre));
        // Takes x and y from the screen centre and z from the button itself, because the tests
        // compare all three coordinates.
        return {centre.x, centre.y, button->GetTransform().Position().z};
    }

    host::GameObject* canvas = nullptr;
    host::GameObject* button = nullptr;
};

// Three quick taps: three effects at the button, each closing at the end of its own animation, and none
// standing between the player's next tap and the button.
TEST_F(UIFxWindowsTest, EachTapPlaysItsOwnEffectAtTheButtonThatClosesAtItsEnd) {
    for (const UIPathData* effect : {&UIInfo::UIClickFXWindow, &UIInfo::UIClickSkillWindow}) {
        std::vector<std::uint64_t> openedAt;
        for (int tap = 0; tap < 3; ++tap) {
            // The three effects open 50 ms apart, so each needs its own start time to measure how
            // long it lived.
            openedAt.push_back(GameEntry::Time().TotalMilliseconds());
            UI().OpenWindow(*effect, ObjectRef(&button->GetTransform()), nullptr);
            Advance(50);
        }
        const auto windows = Windows(*effect);
        ASSERT_EQ(windows.size(), 3u) << effect->Name();
        for (UIWindow* window : windows) {
            EXPECT_EQ(static_cast<UIClickFXWindow*>(window)->Root()->GetTransform().Position(), Middle());
        }
        // Checked with all three effects still open, the moment at which they could cover the
        // button.
        EXPECT_EQ(ButtonUnderPointer(), button) << "an effect swallowed the tap";
        std::vector<std::uint64_t> lived;
        // The limit of 200 frames ends the loop if an effect never closes; the size check below
        // then fails.
        for (int frame = 0; frame < 200 && lived.size() < 3; ++frame) {
            Frame();
            // Each window missing from the expected count adds one lifetime, matched to the oldest
            // opening not yet used. With three open and one closing, 2 < 3 records a time against
            // openedAt[0], then 2 < 2 stops. The loop also copes with two closing in the same
            // frame.
            while (Windows(*effect).size() < 3 - lived.size()) {
                lived.push_back(GameEntry::Time().TotalMilliseconds() - openedAt[lived.size()]);
            }
        }
        ASSERT_EQ(lived.size(), 3u);
        for (const std::uint64_t ms : lived) {
            EXPECT_NEAR(static_cast<double>(ms), 350.0, 60.0) << "each ends with its own animation";
        }
    }
}

TEST_F(UIFxWindowsTest, TheTipShowsItsHighlightWhileItPlaysAndStaysUntilClosed) {
    UI().OpenWindow(UIInfo::UIPartUnlockTipWindow, ObjectRef(&button->GetTransform()), nullptr);
    auto* tip = Window<UIPartUnlockTipWindow>(UIInfo::UIPartUnlockTipWindow);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->Collider()->ActiveSelf());
    EXPECT_EQ(tip->Root()->GetTransform().Position(), Middle());
    EXPECT_EQ(ButtonUnderPointer(), button) << "the tip sits on the button it points at";
    Advance(700);
    // The highlight goes off with the animation, but the window itself is still shown 2700 ms
    // after opening.
    EXPECT_FALSE(tip->Collider()->ActiveSelf());
    Advance(2000);
    EXPECT_TRUE(UI().IsUIShow(UIInfo::UIPartUnlockTipWindow));
    UI().CloseWindow(UIInfo::UIPartUnlockTipWindow);
    EXPECT_FALSE(UI().IsUIShow(UIInfo::UIPartUnlockTipWindow));
    UI().OpenWindow(UIInfo::UIPartUnlockTipWindow, ObjectRef(&button->GetTransform()), nullptr);
    // The highlight was off when the tip closed, so opening it again has to switch it back on.
    EXPECT_TRUE(Window<UIPartUnlockTipWindow>(UIInfo::UIPartUnlockTipWindow)->Collider()->ActiveSelf())
        << "a reopened tip plays again";
}

} // namespace
} // namespace brumbix::test
