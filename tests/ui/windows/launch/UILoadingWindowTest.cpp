/*
 * Tests the loading window, which polls the UI manager's count of pending loads on a timer and
 * closes itself when nothing is pending. The count is set by hand, and short advances show when a
 * poll has taken place.
 */
#include "ui/windows/launch/UILoadingWindow.h"

#include "LaunchFixture.h"
#include "framework/core/timer/TimerManager.h"

namespace brumbix::test {
namespace {

class UILoadingWindowTest : public LaunchFixture {};

TEST_F(UILoadingWindowTest, StaysWhileLoadsArePendingAndClosesItselfAfter) {
    // Set before the window opens, so that its first poll already finds loads pending.
    UI().SetLoadingCount(2);
    auto* window = Open<UILoadingWindow>(UIInfo::UILoadingWindow);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->BaseBridge()->Images.at(0).Get(), nullptr);
    EXPECT_NE(window->TimerId(), UILoadingWindow::kNoTimer);
    Advance(500);
    EXPECT_TRUE(UI().IsUIShow(UIInfo::UILoadingWindow));

    UI().SetLoadingCount(0);
    Advance(60);
    EXPECT_FALSE(UI().IsUIShow(UIInfo::UILoadingWindow));
    EXPECT_EQ(window->TimerId(), UILoadingWindow::kNoTimer);

    // Opened with nothing pending: gone at its first poll, not before.
    EXPECT_EQ(Open<UILoadingWindow>(UIInfo::UILoadingWindow), window);
    Advance(30);
    EXPECT_TRUE(UI().IsUIShow(UIInfo::UILoadingWindow));
    // Still open after 30 ms and gone after 60, so the first poll falls between the two.
    Advance(30);
    EXPECT_FALSE(UI().IsUIShow(UIInfo::UILoadingWindow));
}

TEST_F(UILoadingWindowTest, ClosedFromOutsideItStopsPolling) {
    UI().SetLoadingCount(1);
    auto* window = Open<UILoadingWindow>(UIInfo::UILoadingWindow);
    ASSERT_NE(window, nullptr);
    UI().CloseWindow(UIInfo::UILoadingWindow);
    EXPECT_EQ(window->TimerId(), UILoadingWindow::kNoTimer);

    // Its old timer neither closes a later opening nor removes another's timer.
    int fired = 0;
    GameEntry::Timer().AddTimer(this, 10, 0, [&fired] { ++fired; });
    // The window has no timer left at this second close, so it must not remove the one just added.
    window->OnClose();
    Open<UILoadingWindow>(UIInfo::UILoadingWindow);
    // One load is still counted as pending, so the new opening has to stay.
    Advance(200);
    EXPECT_TRUE(UI().IsUIShow(UIInfo::UILoadingWindow));
    EXPECT_GT(fired, 5);
}

} // namespace
} // namespace brumbix::test
