/*
 * Tests the two windows that present an open gift, one to claim it and one to buy it. Each test
 * unlocks gifts in the GiftModel, opens a window and checks its texts, the events its buttons send
 * and when it closes. The buttons only send a request: the claim window stays open until
 * GetProfit_OK comes back, which the test fires itself.
 */
#include "ui/windows/gift/UIProfitWindow.h"

#include "GiftWindowFixture.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/GameModel.h"
#include "game/state/gift/GiftModel.h"
#include "ui/windows/gift/UIGiftShowWindow.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class UIProfitWindowTest : public GiftWindowFixture {
protected:
    // Returns the model's own record, so a status changed by a test is what an open window reads
    // next. The id must exist, because the pointer is not checked.
    GiftData& Gift(int id) { return *GameEntry::Model().GetModel<GiftModel>()->Get(id); }
    UIProfitWindow* Open() {
        UI().OpenWindow(UIInfo::UIProfitWindow);
        Frame();
        return Window<UIProfitWindow>(UIInfo::UIProfitWindow);
    }
};

TEST_F(UIProfitWindowTest, WithoutAnOpenGiftTheWindowClosesAndSaysSo) {
    Seen refreshed(UIEvent::RefreshLimitGift);
    UI().OpenWindow(UIInfo::UIProfitWindow);
    // The window closes itself without a tap, within two frames, and the refresh event must arrive
    // exactly once.
    Frame();
    Frame();
    EXPECT_TRUE(Windows(UIInfo::UIProfitWindow).empty());
    EXPECT_EQ(refreshed.seen.size(), 1u);
}

TEST_F(UIProfitWindowTest, ShowsTheFirstOpenGiftAndClaimsItFreeOrByVideo) {
    // Unlocked in reverse order, so that showing 20001 cannot come from the order of unlocking.
    Gift(20002).Unlock(1103);
    Gift(20001).Unlock(1103);
    UIProfitWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GiftId(), 20001) << "the first the model lists";
    // 65 seconds written as hours, minutes and seconds.
    EXPECT_EQ(TextOf(window, "Panel/Time"), "Ends in 00:01:05");
    EXPECT_EQ(TextOf(window, "Panel/Profit/Num"), "x600");
    EXPECT_EQ(TextOf(window, "Panel/Title"), " brought you a gift!") << "no part record of that id";

    Seen claims(UIEvent::GetProfit);
    Tap(window, "Back");
    EXPECT_EQ(Windows(UIInfo::UIProfitWindow).size(), 1u) << "back does nothing";
    // Both buttons can be tapped in a row because a claim alone does not close the window. The
    // second value of the event tells them apart: 1 for the video, 0 for free.
    Tap(window, "Panel/VideoBtn");
    Tap(window, "Panel/FreeBtn");
    ASSERT_EQ(claims.seen.size(), 2u);
    EXPECT_EQ(claims.seen[0].first, 20001);
    EXPECT_EQ(claims.seen[0].second, 1);
    EXPECT_EQ(claims.seen[1].second, 0);
    // Fire queues the event, so a frame has to run before the window hears it and closes.
    GameEntry::Event().Fire(this, UIEvent::GetProfit_OK);
    Frame();
    EXPECT_TRUE(Windows(UIInfo::UIProfitWindow).empty()) << "taken";
}

TEST_F(UIProfitWindowTest, AGiftNoLongerOnOfferClosesTheWindowWithoutAClaim) {
    Gift(20001).Unlock(1103);
    UIProfitWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Seen claims(UIEvent::GetProfit);
    // The status changes after the window has opened, so the gift must be checked again at the tap
    // and not only on opening.
    Gift(20001).SetGiftStatus(EGiftStatus::Close);
    Tap(window, "Panel/FreeBtn");
    EXPECT_TRUE(claims.seen.empty());
    EXPECT_TRUE(Windows(UIInfo::UIProfitWindow).empty());

    Gift(20001).Unlock(1103);
    window = Open();
    ASSERT_NE(window, nullptr) << "a reopened gift shows again";
    Gift(20001).SetGiftStatus(EGiftStatus::OutTime);
    // A little over a second passes without a tap, so only the window's own countdown can have
    // closed it.
    Advance(1100);
    EXPECT_TRUE(Windows(UIInfo::UIProfitWindow).empty()) << "the countdown closes it once the gift ran out";
}

TEST_F(UIProfitWindowTest, TheGiftShowWindowSellsTheGiftAndDescribesItsReward) {
    // The speed is set before the window opens because the description is worked out from it: 600
    // * 2000 = 1200000, shown as 1.2M.
    GameEntry::Model().GetModel<GameModel>()->RefreshCoinProduceSpeed(2000);
    Gift(20001).Unlock(1103);
    UI().OpenWindow(UIInfo::UIGiftShowWindow);
    Frame();
    auto* window = Window<UIGiftShowWindow>(UIInfo::UIGiftShowWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window, "Panel/Ratio"), "Deal!");
    EXPECT_EQ(TextOf(window, "Panel/Reward/Coin"), "x600");
    EXPECT_EQ(TextOf(window, "Panel/Reward/Desc"), "Worth 1.2M coins");
    EXPECT_TRUE(Shown(window, "Panel/Reward/TimeImage"));
    EXPECT_FALSE(Shown(window, "Panel/Reward/CoinImage"));
    EXPECT_EQ(TextOf(window, "Panel/Bottom/BuyBtn/Money"), "40") << "a diamond price";
    EXPECT_TRUE(Shown(window, "Panel/Bottom/BuyBtn/MoneyIcon"));
    Seen buys(UIEvent::ClickBuyInShop);
    Tap(window, "Panel/Bottom/BuyBtn");
    ASSERT_EQ(buys.seen.size(), 1u);
    EXPECT_EQ(buys.seen[0].first, 20001);
    Tap(window, "Panel/CloseBtn");
    EXPECT_TRUE(Windows(UIInfo::UIGiftShowWindow).empty());

    // The first gift is finished so that 20002 becomes the one on show. It swaps the time picture
    // for the coin picture and must not keep the first gift's description.
    Gift(20001).Finish();
    Gift(20002).Unlock(1103);
    UI().OpenWindow(UIInfo::UIGiftShowWindow);
    Frame();
    window = Window<UIGiftShowWindow>(UIInfo::UIGiftShowWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window, "Panel/Time"), "Ends in 25:00:00") << "hours are not wrapped at 24";
    EXPECT_TRUE(Shown(window, "Panel/Reward/CoinImage"));
    EXPECT_EQ(TextOf(window, "Panel/Reward/Desc"), "");
}

} // namespace
} // namespace brumbix::test
