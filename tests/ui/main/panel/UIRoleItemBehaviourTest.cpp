/*
 * Opens the cars tab and checks how a vehicle card turns its lock state into buttons and marks,
 * and which unlock window a tap leads to. Cards are taken by index from the second panel. A card
 * does not follow the coins at once, so a test that changes the balance also lets time run before
 * it reads the card.
 */
#include "ui/main/panel/UIRoleItemBehaviour.h"

#include "../mainwindow/MainScreenFixture.h"
#include "framework/core/item/ItemInfo.h"
#include "game/state/role/RoleData.h"
#include "host/ui/Text.h"
#include "ui/main/panel/UICarListBehaviour.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

// The cars tab of a new game: Comet in use, Vortex priced in coins and diamonds, Nebula not open yet.
class UIRoleItemBehaviourTest : public MainScreenFixture {
protected:
    void SetUp() override {
        MainScreenFixture::SetUp();
        Roles().RegisterUnlock();
        OpenMain();
        main->OnSelect(Find("Tabs/CarToggle"), true);
    }
    UIRoleItemBehaviour& Card(std::size_t index) {
        auto* panel = dynamic_cast<UICarListBehaviour*>(main->Panels()[1]);
        return *dynamic_cast<UIRoleItemBehaviour*>(panel->Rows().at(index));
    }
    // A path that is not found counts as not shown, so a negative check says nothing about whether
    // the widget exists.
    static bool Shown(UIRoleItemBehaviour& card, const char* path) {
        host::GameObject* object = card.BaseWindow()->GetGameObject().Find(path);
        return object != nullptr && object->ActiveSelf();
    }
    double CoinPrice(std::int32_t roleId) {
        // The coin price is the unlock item with id 1. A vehicle without one gives 0, which the
        // caller rules out before using the price.
        for (const Pooled<ItemInfo>& item : Roles().Get(roleId)->GetUnlockItems()) {
            if (item->ItemId() == 1) {
                return static_cast<double>(item->ItemCount());
            }
        }
        return 0.0;
    }
    void SetCoins(double coins) {
        Account().AddCoinProduce(coins - Account().GetCurrentCoin());
        Drain();
    }
};

TEST_F(UIRoleItemBehaviourTest, EachCardShowsWhatCanBeDoneWithItsVehicle) {
    UIRoleItemBehaviour& comet = Card(0);
    EXPECT_EQ(comet.LockState(), ELockType::UnLock);
    EXPECT_TRUE(Shown(comet, "Work")) << "the vehicle in use";
    EXPECT_FALSE(Shown(comet, "UseBtn"));
    EXPECT_FALSE(Shown(comet, "UnlockBtn"));

    UIRoleItemBehaviour& nebula = Card(3);
    EXPECT_EQ(nebula.LockState(), ELockType::NoUsed);
    EXPECT_TRUE(Shown(nebula, "Wait"));
    EXPECT_FALSE(Shown(nebula, "UnlockBtn"));
}

TEST_F(UIRoleItemBehaviourTest, TheRedDotShowsWithinASecondOfTheExactPrice) {
    UIRoleItemBehaviour& vortex = Card(1);
    const double price = CoinPrice(2);
    ASSERT_GT(price, 0.0);
    SetCoins(price - 1);
    // Just over the second a card may take to notice the new balance.
    RunFor(1100);
    EXPECT_EQ(vortex.LockState(), ELockType::Expect);
    EXPECT_FALSE(Shown(vortex, "UnlockBtn/RedDot"));
    EXPECT_TRUE(Shown(vortex, "UnlockBtn"));
    SetCoins(price);
    RunFor(1100);
    // Lock here means that the price is covered but the vehicle not yet opened; one coin less gave
    // Expect, with the button but no dot.
    EXPECT_EQ(vortex.LockState(), ELockType::Lock);
    EXPECT_TRUE(Shown(vortex, "UnlockBtn/RedDot"));

    vortex.OnClick(vortex.UnlockButton());
    Drain();
    // The window may have opened already or still be loading, and either is accepted.
    EXPECT_TRUE(Opened("UIRoleUnlock2Window") == 1 || UI().IsUIShowOrLoading(UIInfo::UIRoleUnlock2Window))
        << "two prices: the two-price window";
    EXPECT_FALSE(UI().IsUIShowOrLoading(UIInfo::UIRoleUnlockWindow));
}

} // namespace
} // namespace brumbix::test
