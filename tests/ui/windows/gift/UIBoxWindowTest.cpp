/*
 * Tests the floating box and the box window that a tap on it opens. The float tests let time pass
 * with Advance and read the alpha and raycast state of the Root canvas group. The window tests
 * open package 2 directly and play the part of the video by firing PlayAdvertFinish with a chosen
 * asker. Closing the window and taking the prize both end with one float window open again, and
 * the recorded AddItem events tell the two endings apart.
 */
#include "ui/windows/gift/UIBoxWindow.h"

#include "GiftWindowFixture.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "host/ui/CanvasGroup.h"
#include "ui/windows/gift/UIBoxFloatWindow.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class UIBoxWindowTest : public GiftWindowFixture {
protected:
    UIBoxFloatWindow* OpenFloat() {
        UI().OpenWindow(UIInfo::UIBoxFloatWindow);
        Frame();
        return Window<UIBoxFloatWindow>(UIInfo::UIBoxFloatWindow);
    }
    // The table row goes in as the window's argument, which fixes the package. A tap on the float
    // leaves that choice to a weighted draw, so tests that check texts and amounts open the window
    // this way.
    UIBoxWindow* OpenBox(int packageId) {
        UI().OpenWindow(UIInfo::UIBoxWindow, ObjectRef(GameEntry::Table().Package().Item(packageId)),
                        nullptr);
        Frame();
        return Window<UIBoxWindow>(UIInfo::UIBoxWindow);
    }
    // Hiding and touch blocking sit on the Root child's canvas group, so the window itself can be
    // open while the box is invisible. Root and its component are dereferenced unchecked and must
    // exist in the template.
    static host::CanvasGroup& Root(UIBoxFloatWindow* window) {
        return *window->WindowObject()->Find("Root")->GetComponent<host::CanvasGroup>();
    }
    // The 2 is the same number that the window sends with PlayAdvertStart. The asker is a
    // parameter so that a test can finish a video which the window did not ask for.
    void Watched(UIBoxWindow* window, ObjectRef who) {
        GameEntry::Event().FireNow(this, EventID::PlayAdvertFinish, who, 2);
        Frame();
        (void)window;
    }
};

TEST_F(UIBoxWindowTest, TheBoxWaitsItsDelayHiddenThenFloatsTouchableForEighteenSeconds) {
    UIBoxFloatWindow* window = OpenFloat();
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(window->Delay(), 30.0f);
    EXPECT_FLOAT_EQ(Root(window).Alpha(), 0.0f);
    EXPECT_FALSE(Root(window).BlocksRaycasts());
    ASSERT_NE(window->CurrentTween(), nullptr);
    const host::Tween* first = window->CurrentTween();
    EXPECT_FLOAT_EQ(first->Duration(), 18.0f);
    // The times add up from the opening: 29.5 s is inside the 30 s delay, 30.5 s is just past it,
    // and 48.5 s is past the end of the float at 30 + 18 = 48 s. The last 30 s reach 78.5 s, past
    // the second delay, which ends at 78 s.
    Advance(29'500);
    EXPECT_FLOAT_EQ(Root(window).Alpha(), 0.0f) << "still waiting";
    Advance(1'000);
    EXPECT_FLOAT_EQ(Root(window).Alpha(), 1.0f);
    EXPECT_TRUE(Root(window).BlocksRaycasts());
    Advance(18'000);
    EXPECT_FLOAT_EQ(Root(window).Alpha(), 0.0f) << "the next float waits its delay hidden";
    const host::Tween* next = window->CurrentTween();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->IsPlaying()) << "the next float is under way";
    EXPECT_FLOAT_EQ(next->Elapsed(), 0.0f) << "still in its delay";
    Advance(30'000);
    EXPECT_FLOAT_EQ(Root(window).Alpha(), 1.0f) << "and floats after it";
}

class UIBoxWindowNoDelayTest : public UIBoxWindowTest {
protected:
    // A setting of zero does not mean an immediate float: the window falls back to ten seconds.
    std::string DefineTen() const override { return "0"; }
};

TEST_F(UIBoxWindowNoDelayTest, WithoutADelayTheBoxWaitsTenSeconds) {
    UIBoxFloatWindow* window = OpenFloat();
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(window->Delay(), 10.0f);
}

TEST_F(UIBoxWindowTest, ATapOnTheBoxOpensOneBoxWindowAndLeavesNoFloatRunning) {
    UIBoxFloatWindow* floating = OpenFloat();
    ASSERT_NE(floating, nullptr);
    // 31 s is past the 30 s delay, so the box is visible and takes touches when it is tapped.
    Advance(31'000);
    Tap(floating, "Root/BoxBtn");
    EXPECT_TRUE(Windows(UIInfo::UIBoxFloatWindow).empty());
    EXPECT_EQ(Windows(UIInfo::UIBoxWindow).size(), 1u);
    EXPECT_EQ(floating->CurrentTween(), nullptr);
    Frame();
    EXPECT_EQ(Host().Tweens().ActiveCount(), 1u)
        << "the box window's own panel animation only: the float and the one its completion began are gone";
    auto* box = Window<UIBoxWindow>(UIInfo::UIBoxWindow);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->Table(), nullptr) << "a package drawn by weight";
}

TEST_F(UIBoxWindowTest, ClosedBeforeTheVideoTheBoxGivesNothingAndFloatsAgain) {
    UIBoxWindow* box = OpenBox(2);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextOf(box, "Panel/NameUp"), "Diamond chest");
    EXPECT_EQ(TextOf(box, "Panel/NameDown"), "Watch to open");
    EXPECT_EQ(TextOf(box, "Panel/Prize/Add"), "Diamonds<color=#00D8FF>+500</color>");
    EXPECT_EQ(TextOf(box, "Panel/Gift/GiftName1"), "X600");
    EXPECT_EQ(TextOf(box, "Panel/Gift/GiftName2"), "X500");
    EXPECT_EQ(TextOf(box, "Panel/Gift/GiftName3"), "") << "two packages fill two slots";
    // Recording starts before the tap, so a grant sent while the window closes would be caught
    // too.
    Seen grants(EventID::AddItem);
    Tap(box, "Panel/CloseBtn");
    Frame();
    EXPECT_TRUE(grants.seen.empty());
    EXPECT_TRUE(Windows(UIInfo::UIBoxWindow).empty());
    EXPECT_EQ(Windows(UIInfo::UIBoxFloatWindow).size(), 1u);
}

TEST_F(UIBoxWindowTest, TheVideoOpensTheBoxAndOkTakesThePrize) {
    UIBoxWindow* box = OpenBox(2);
    ASSERT_NE(box, nullptr);
    Seen adverts(EventID::PlayAdvertStart);
    Tap(box, "Panel/OpenBtn");
    ASSERT_EQ(adverts.seen.size(), 1u);
    EXPECT_EQ(adverts.seen[0].first, 2);
    // The same event is sent twice and only the asker differs, so the window must compare the
    // asker with itself before it opens the box.
    Watched(box, ObjectRef(this));
    EXPECT_FALSE(box->Opened()) << "another asker's video";
    Watched(box, ObjectRef(box));
    EXPECT_TRUE(box->Opened());
    EXPECT_FALSE(Shown(box, "Panel/Gift"));

    Seen grants(EventID::AddItem);
    Seen flies(UIEvent::FlyDiamondAnimation);
    Tap(box, "Panel/OkBtn");
    Frame();
    ASSERT_EQ(grants.seen.size(), 1u);
    // One number carries two values: 2 * 1000000 + 500 = 2000500. The lower six digits are the 500
    // diamonds that the fly event below reports as well.
    EXPECT_EQ(grants.seen[0].first, 2 * 1000000LL + 500);
    EXPECT_EQ(grants.seen[0].second, 4) << "from a box";
    ASSERT_EQ(flies.seen.size(), 1u);
    EXPECT_EQ(flies.seen[0].first, 500);
    EXPECT_FALSE(box->Opened());
    EXPECT_EQ(Windows(UIInfo::UIBoxFloatWindow).size(), 1u);
}

} // namespace
} // namespace brumbix::test
