/*
 * Checks when the welcome-back window raises a claim and when it closes. The tests set up an
 * account, tap a button and compare the claim kinds collected by a listener with the window's open
 * state. A plain or paid diamond claim closes the window at once, a diamond claim without enough
 * diamonds raises no claim and brings up a dialog, and a video claim keeps the window open until
 * the offline control's video has finished.
 */
#include "ui/windows/offline/UIWelcomBackWindow.h"

#include "framework/core/control/ControlManager.h"
#include "game/flow/control/offline/OffLineControl.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/offline/OffLineModel.h"
#include "ui/windows/boost/BoostWindowFixture.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

// The claim kinds the window asks for, in order.
class Claims {
public:
    // The subscription holds the address of this object, so it is removed by owner in the
    // destructor and copying is ruled out. Create the listener before the tap that it should hear.
    Claims() {
        GameEntry::Event().Subscribe(UIEvent::ClickRewardOffLine, EventHandler::Of<&Claims::On>(this));
    }
    ~Claims() { GameEntry::Event().UnsubscribeOwner(ObjectRef(this)); }
    Claims(const Claims&) = delete;
    Claims& operator=(const Claims&) = delete;

    std::vector<OffLineModel::RewardType> kinds;

private:
    void On(ObjectRef, const GameEventArgs& e) {
        // An event with another payload type is passed over, so a missing entry in kinds can also
        // mean that the payload type has changed.
        if (const auto* data = dynamic_cast<const EventData<OffLineModel::RewardType>*>(&e)) {
            kinds.push_back(data->Data);
        }
    }
};

// The window on the boost tables with the diamond price of the diamond claim (Define 9) at 20.
class UIWelcomBackWindowTest : public BoostWindowFixture {
protected:
    static constexpr std::uint64_t kPrice = 20;

    void SetUp() override {
        BoostWindowFixture::SetUp();
        // The table is emptied first, so the single row loaded next is the only definition the
        // window can find and the price does not depend on the base fixture's tables.
        GameEntry::Table().Define().Clear();
        LoadText(GameEntry::Table().Define(), TableText({{"price", "9", "", std::to_string(kPrice)}}));
    }
    // Runs a frame after the request before looking the window up, and gives null if it did not
    // open.
    UIWelcomBackWindow* Open() {
        UI().OpenWindow(UIInfo::UIWelcomBackWindow, nullptr, nullptr);
        Frame();
        return Window<UIWelcomBackWindow>(UIInfo::UIWelcomBackWindow);
    }
    bool IsOpen() { return !Windows(UIInfo::UIWelcomBackWindow).empty(); }
    void SetDiamonds(std::uint64_t diamonds) {
        SetAccount("\"DiamondProduceTotal\":" + std::to_string(diamonds));
    }
};

TEST_F(UIWelcomBackWindowTest, TheDiamondClaimAsksOnlyWithTheFullPriceInHand) {
    // One diamond short, 19 against a price of 20, is the closest case that must be refused.
    SetDiamonds(kPrice - 1);
    UIWelcomBackWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window, "Panel/DiamondCard/DiamondBtn/Cost"), std::to_string(kPrice));
    Claims claims;
    Tap(window, "Panel/DiamondCard/DiamondBtn");
    EXPECT_TRUE(claims.kinds.empty());
    EXPECT_TRUE(IsOpen()) << "the window waits behind the shortage dialog";
    EXPECT_EQ(Windows(UIInfo::UIDialogOkAndCancelWindow).size(), 1u);

    // The balance changes while the window stays open, so the second tap must go by the current 20
    // and not by what was there at opening. Holding exactly the price is enough.
    SetDiamonds(kPrice);
    Tap(window, "Panel/DiamondCard/DiamondBtn");
    // The list holds one entry, which also proves that the refused tap raised nothing late.
    EXPECT_EQ(claims.kinds, std::vector<OffLineModel::RewardType>{OffLineModel::RewardType::Diamond});
    EXPECT_FALSE(IsOpen());
}

TEST_F(UIWelcomBackWindowTest, ThePlainClaimClosesAndFliesTheCoins) {
    UIWelcomBackWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Claims claims;
    // Listens from before the tap, because the coin animation is raised as part of the claim.
    Fired flown(UIEvent::FlyCoinAnimation);
    Tap(window, "Panel/OkBtn");
    EXPECT_EQ(claims.kinds, std::vector<OffLineModel::RewardType>{OffLineModel::RewardType::Default});
    EXPECT_EQ(flown.values.size(), 1u);
    EXPECT_FALSE(IsOpen());
}

TEST_F(UIWelcomBackWindowTest, AVideoClaimWaitsForTheOfflineControlsVideo) {
    UIWelcomBackWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Claims claims;
    Tap(window, "Panel/VideoCard/VideoClaimBtn");
    // The claim is raised at the tap, before a video has finished; what waits is the closing of
    // the window.
    EXPECT_EQ(claims.kinds, std::vector<OffLineModel::RewardType>{OffLineModel::RewardType::Video});
    EXPECT_TRUE(IsOpen());

    // The address of a local serves as a sender that can't be the offline control, so this event
    // differs from the next one in its sender alone.
    int other = 0;
    GameEntry::Event().FireNow(this, EventID::PlayAdvertFinish, ObjectRef(&other), -1);
    Frame();
    EXPECT_TRUE(IsOpen()) << "another requester's video";
    GameEntry::Event().FireNow(this, EventID::PlayAdvertFinish,
                               ObjectRef(&GameEntry::Control().GetControl<OffLineControl>()), -1);
    Frame();
    EXPECT_FALSE(IsOpen());
}

} // namespace
} // namespace brumbix::test
