/*
 * Opens the energy window for either of its two offers and checks the panel shown, the amount or
 * time on it, the event its button sends, and that it closes when its own offer ends. The kind
 * travels in a pooled open argument, which the window call takes over.
 */
#include "ui/windows/boost/UIEnergyWindow.h"

#include "BoostWindowFixture.h"
#include "framework/core/utility/Common.h"
#include "game/state/event/UIEvent.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class UIEnergyWindowTest : public BoostWindowFixture {
protected:
    UIEnergyWindow* Open(EnergyType type) {
        UI().OpenWindowOwning(UIInfo::UIEnergyWindow, EnergyShowParam::GetParam(type), nullptr);
        Frame();
        return Window<UIEnergyWindow>(UIInfo::UIEnergyWindow);
    }
    static bool Shown(UIEnergyWindow* window, const char* path) {
        return window->WindowObject()->Find(path)->ActiveSelf();
    }
};

TEST_F(UIEnergyWindowTest, EachKindShowsItsPanelAndItsOfferAndItsButtonAsksForIt) {
    SetAccount("\"EnergyShowTime\":30,\"ThreeSpeedShowTime\":30");
    // The energy panel offers 600 s of production: 40 coins per second times 600 gives the 24000
    // expected below.
    GameEntry::Model().GetModel<GameModel>()->RefreshCoinProduceSpeed(40);
    UIEnergyWindow* window = Open(EnergyType::Type_Energy);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(window, "Panel/EnergyPanel"));
    EXPECT_FALSE(Shown(window, "Panel/SpeedPanel"));
    EXPECT_EQ(TextOf(window, "Panel/EnergyPanel/Count"), Utility::Common::FormatNumber(24000.0) + " coins");
    Fired asked(UIEvent::GetEnergy);
    Tap(window, "Panel/EnergyPanel/OkBtn");
    // The event's number is the kind asked for: 1 for energy, 2 for triple speed.
    EXPECT_EQ(asked.values, std::vector<int>{1});
    EXPECT_EQ(InUse<EnergyShowParam>(), 0) << "the open argument went back to its pool";
    UI().CloseWindowInstance(window);
    Frame();

    window = Open(EnergyType::Type_ThreeSpeed);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Shown(window, "Panel/EnergyPanel"));
    EXPECT_TRUE(Shown(window, "Panel/SpeedPanel"));
    EXPECT_EQ(TextOf(window, "Panel/SpeedPanel/Time"), "00:05:00");
    Tap(window, "Panel/SpeedPanel/VideoBtn");
    // The same recorder is still listening from the first half, so its list holds both requests.
    EXPECT_EQ(asked.values, (std::vector<int>{1, 2}));
}

TEST_F(UIEnergyWindowTest, TheWindowClosesWhenOnlyItsOwnOfferEnds) {
    SetAccount("\"EnergyShowTime\":30,\"ThreeSpeedShowTime\":30");
    ASSERT_NE(Open(EnergyType::Type_ThreeSpeed), nullptr);
    // Both offers are running at first. Ending energy must leave the triple-speed window open, and
    // only ResetThreeSpeed may close it.
    Account().ResetEnergy();
    Frame();
    EXPECT_EQ(Windows(UIInfo::UIEnergyWindow).size(), 1u) << "the other offer ended";
    Account().ResetThreeSpeed();
    Frame();
    EXPECT_TRUE(Windows(UIInfo::UIEnergyWindow).empty());
}

} // namespace
} // namespace brumbix::test
