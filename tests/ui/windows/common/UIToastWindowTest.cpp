/*
 * Drives toasts through UIManagerExtend::Toast and reads the resulting window's objects back as
 * one Shown value. The tests step time around the two-second lifetime to check closing, reuse of a
 * closed window and the absence of a leftover timer. Pool counts taken before and after show that
 * parameters are returned, even when no window could be loaded.
 */
#include "ui/windows/common/UIToastWindow.h"

#include "CommonWindowFixture.h"
#include "framework/services/ui/VexelWindow.h"
#include "host/ui/Text.h"
#include "ui/main/dialog/UIManagerExtend.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class UIToastWindowTest : public CommonWindowFixture {
protected:
    // The shown toast's parts: its normal line, its amount group and that group's background.
    struct Shown {
        bool normal;
        bool item;
        bool background;
        std::string line;
        std::string amount;
        // Lets a single EXPECT_EQ compare all five parts of a toast.
        bool operator==(const Shown&) const = default;
    };
    static Shown ShownBy(const UIToastWindow& window) {
        host::GameObject& object = *window.WindowObject();
        // The values fill Shown by position, so their order must follow the order of its fields.
        return {object.Find("Normal")->ActiveSelf(), object.Find("Item")->ActiveSelf(),
                object.Find("Item/BG")->ActiveSelf(),
                object.Find("Normal/Text")->GetComponent<host::Text>()->GetText(),
                object.Find("Item/Amount")->GetComponent<host::Text>()->GetText()};
    }
};

TEST_F(UIToastWindowTest, MoneyThenNormalReuseOneWindowAndEachClosesAfterTwoSeconds) {
    const int inUse = InUse<ToastParamData>();
    UIManagerExtend::Toast(std::string("+500"), EMoneyType::Coin);
    auto* money = Window<UIToastWindow>(UIInfo::UIToastWindow);
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(ShownBy(*money), (Shown{false, true, true, "", "+500"}));
    EXPECT_EQ(InUse<ToastParamData>(), inUse) << "the parameter goes back when the toast opens";

    Advance(1900);
    EXPECT_TRUE(UI().IsUIShow(UIInfo::UIToastWindow));
    // 1900 + 150 = 2050 ms, just past the two seconds.
    Advance(150);
    EXPECT_FALSE(UI().IsUIShow(UIInfo::UIToastWindow));

    UIManagerExtend::Toast(std::string("Saved"));
    auto* normal = Window<UIToastWindow>(UIInfo::UIToastWindow);
    EXPECT_EQ(normal, money) << "the parked window is reused";
    // The amount still reads "+500" from the money toast: a normal toast hides the amount group
    // without clearing its text.
    EXPECT_EQ(ShownBy(*normal), (Shown{true, false, false, "Saved", "+500"}));
    Advance(2050);
    EXPECT_FALSE(UI().IsUIShow(UIInfo::UIToastWindow));
}

TEST_F(UIToastWindowTest, TwoToastsInOneFrameShowTwoWindows) {
    UIManagerExtend::Toast(std::string("one"));
    UIManagerExtend::Toast(std::string("two"));
    const auto windows = Windows(UIInfo::UIToastWindow);
    // Stops the test here on a wrong count, because the lines below index both entries.
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_NE(windows[0], windows[1]);
    EXPECT_EQ(ShownBy(*static_cast<UIToastWindow*>(windows[0])).line, "one");
    EXPECT_EQ(ShownBy(*static_cast<UIToastWindow*>(windows[1])).line, "two");
    Advance(2050);
    EXPECT_TRUE(Windows(UIInfo::UIToastWindow).empty());
}

TEST_F(UIToastWindowTest, WithoutItsParameterItShowsNothingAndStillGoes) {
    UI().OpenWindow(UIInfo::UIToastWindow);
    auto* window = Window<UIToastWindow>(UIInfo::UIToastWindow);
    ASSERT_NE(window, nullptr);
    const Shown shown = ShownBy(*window);
    // With no parameter neither the line nor the amount group is switched on, yet the window is
    // open and its two-second timer still runs.
    EXPECT_FALSE(shown.normal || shown.item || shown.background);
    Advance(2050);
    EXPECT_FALSE(UI().IsUIShow(UIInfo::UIToastWindow));
}

TEST_F(UIToastWindowTest, ClosedEarlyItLeavesNoTimerBehind) {
    UIManagerExtend::Toast(std::string("first"));
    auto* window = Window<UIToastWindow>(UIInfo::UIToastWindow);
    Advance(1000);
    UI().CloseWindowInstance(window);
    // Reopened at once: the first opening's timer must not cut the second short.
    UIManagerExtend::Toast(std::string("second"));
    ASSERT_EQ(Window<UIToastWindow>(UIInfo::UIToastWindow), window);
    // This is 2500 ms after the first opening, so a surviving first timer would have fired at 2000
    // ms. The second toast is only 1500 ms old and must still show; 600 ms more takes it to 2100
    // ms and past its own end.
    Advance(1500);
    EXPECT_TRUE(UI().IsUIShow(UIInfo::UIToastWindow));
    Advance(600);
    EXPECT_FALSE(UI().IsUIShow(UIInfo::UIToastWindow));
}

TEST_F(UIToastWindowTest, AParameterNoWindowTookGoesBackToThePool) {
    // Set before the three calls so that each of their windows fails to load and nobody takes the
    // parameter. The counts must then return to their starting values for all three parameter
    // types.
    failLoads = true;
    const int toasts = InUse<ToastParamData>();
    const int texts = InUse<TextParamData>();
    const int dialogs = InUse<DialogShowParam>();
    UIManagerExtend::Toast(std::string("lost"));
    UIManagerExtend::FleetText(Host().SceneWorld().CreateObject("S", nullptr).GetTransform(), "+1");
    UIManagerExtend::WarnWithOkOnly(UI(), "t", "c", nullptr);
    EXPECT_EQ(InUse<ToastParamData>(), toasts);
    EXPECT_EQ(InUse<TextParamData>(), texts);
    EXPECT_EQ(InUse<DialogShowParam>(), dialogs);
}

} // namespace
} // namespace brumbix::test
