/*
 * Opens the time travel offer and its result window in the gift window fixture, taps their
 * buttons, and checks the texts, the events raised and which windows stay open. OpenResult takes a
 * parameter from GetParam, fills it, opens the window as its owner and runs one frame before
 * looking the window up. A Seen recorder has to exist before the tap whose events it counts.
 */
#include "game/state/event/UIEvent.h"
#include "ui/windows/gift/GiftWindowFixture.h"
#include "ui/windows/timetravel/UITimeTravelGetWindow.h"
#include "ui/windows/timetravel/UITimeTravelWindow.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class TimeTravelWindowsTest : public GiftWindowFixture {
protected:
    UITimeTravelGetWindow* OpenResult(std::uint64_t seconds, std::uint64_t coins,
                                      std::function<void()> ok = {}) {
        UITimeTravelGetWindow::ShowParam* param = UITimeTravelGetWindow::GetParam();
        param->time = seconds;
        param->add = coins;
        param->Ok_action = std::move(ok);
        UI().OpenWindowOwning(UIInfo::UITimeTravelGetWindow, param, nullptr);
        Frame();
        return Window<UITimeTravelGetWindow>(UIInfo::UITimeTravelGetWindow);
    }
};

TEST_F(TimeTravelWindowsTest, TheFreeOfferClosesAndAsksForTheTutorialsTimeTravel) {
    UI().OpenWindow(UIInfo::UITimeTravelWindow);
    Frame();
    auto* offer = Window<UITimeTravelWindow>(UIInfo::UITimeTravelWindow);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(TextOf(offer, "Panel/Desc"), "Travel 300 s");
    Seen asked(UIEvent::GuideClickTimeTravel);
    Tap(offer, "Panel/Bottom/FreeBtn");
    EXPECT_EQ(asked.seen.size(), 1u);
    EXPECT_TRUE(Windows(UIInfo::UITimeTravelWindow).empty());
}

TEST_F(TimeTravelWindowsTest, TheResultShowsWhatItPaidAndOnlyOkClosesItWithTheCoinsFlying) {
    int oks = 0;
    UITimeTravelGetWindow* result = OpenResult(120, 120000, [&oks] { ++oks; });
    ASSERT_NE(result, nullptr);
    // The amount is shortened for display: 120000 coins read as 120K, while the fly event checked
    // below carries the full number.
    EXPECT_EQ(TextOf(result, "Panel/Count"), "+120K coins");
    EXPECT_EQ(TextOf(result, "Panel/Des"), "You traveled 120 s");
    EXPECT_EQ(InUse<UITimeTravelGetWindow::ShowParam>(), 0) << "the open argument went back to its pool";
    // Neither the mask nor the close button may dismiss the result; one window must still be open
    // after both taps.
    Tap(result, "Mask");
    Tap(result, "Panel/CloseBtn");
    EXPECT_EQ(Windows(UIInfo::UITimeTravelGetWindow).size(), 1u);

    Seen checks(UIEvent::TaskGuideCheck);
    Seen flies(UIEvent::FlyCoinAnimation);
    Tap(result, "Panel/OkBtn");
    Frame();
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(checks.seen.size(), 1u);
    // An assertion rather than an expectation, because the next line reads the first element.
    ASSERT_EQ(flies.seen.size(), 1u);
    EXPECT_EQ(flies.seen[0].first, 120000);
    EXPECT_TRUE(Windows(UIInfo::UITimeTravelGetWindow).empty());
}

TEST_F(TimeTravelWindowsTest, ResultWindowsOpenSideBySideAndAnotherArgumentChangesNothing) {
    ASSERT_NE(OpenResult(60, 600), nullptr);
    ASSERT_NE(OpenResult(1800, 90000), nullptr);
    EXPECT_EQ(Windows(UIInfo::UITimeTravelGetWindow).size(), 2u);
    // A plain int is no ShowParam; the window must still open, with no items in it.
    int other = 0;
    UI().OpenWindow(UIInfo::UITimeTravelGetWindow, ObjectRef(&other), nullptr);
    Frame();
    auto* odd = Window<UITimeTravelGetWindow>(UIInfo::UITimeTravelGetWindow);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->ItemCount(), 0u);
}

} // namespace
} // namespace brumbix::test
