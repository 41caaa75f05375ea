/*
 * Drives the part rows of the main window's first panel and checks what they draw and do as coins,
 * levels, locks and atlas loads change. SetUp enters the two controls, opens the window and keeps
 * the first system's parts, so that parts[i] is the record bound to Row(i). A test changes the
 * account, a part or the grow step, calls Drain so that fired events reach the row, and then reads
 * the active widgets through Visible. Taps go from the row through events to the controls, so
 * purchases and shortages are followed to their levels, windows and toasts.
 */
#include "ui/main/panel/UIPartItemBehaviour.h"

#include "../mainwindow/MainScreenFixture.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/utility/Common.h"
#include "game/flow/control/logicerror/LogicErrorControl.h"
#include "game/flow/control/part/PartAttrControl.h"
#include "game/state/event/LogicError.h"
#include "game/state/parts/PartsData.h"
#include "game/state/parts/SystemModel.h"
#include "game/state/role/RoleData.h"
#include "game/state/table/RoleTable.h"
#include "host/asset/SpriteAtlasAsset.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "ui/main/panel/UIPartListBehaviour.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class UIPartItemBehaviourTest : public MainScreenFixture {
protected:
    void SetUp() override {
        MainScreenFixture::SetUp();
        // The tap tests depend on these two: one turns a tap into a purchase, the other turns an
        // error code into a toast. Both are left again in TearDown before the base fixture goes.
        GameEntry::Control().GetControl<PartAttrControl>().Enter();
        GameEntry::Control().GetControl<LogicErrorControl>().Enter();
        OpenMain();
        Drain();
        parts = Systems().GetParts(Game().CurrentRole()->SystemList().front());
    }
    void TearDown() override {
        GameEntry::Control().GetControl<PartAttrControl>().Exit();
        GameEntry::Control().GetControl<LogicErrorControl>().Exit();
        MainScreenFixture::TearDown();
    }

    UIPartListBehaviour& Panel() { return *dynamic_cast<UIPartListBehaviour*>(main->Panels()[0]); }
    UIPartItemBehaviour& Row(std::size_t i) { return *dynamic_cast<UIPartItemBehaviour*>(Panel().Rows()[i]); }
    // The path must exist under the row, because callers use the result at once. A miss is
    // recorded together with the path before null is returned.
    host::GameObject* At(UIPartItemBehaviour& row, const std::string& path) {
        host::GameObject* found = row.BaseWindow()->GetGameObject().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    std::string TextOf(UIPartItemBehaviour& row, const std::string& path) {
        return At(row, path)->GetComponent<host::Text>()->GetText();
    }
    // Which of the row's state widgets show, in a fixed order.
    std::string Visible(UIPartItemBehaviour& row) {
        std::string shown;
        // This order is also the word order of the expected strings, so a widget added here has to
        // be added at the same place in them.
        for (const char* path : {"UpgradeBtn", "NoUsedBtn", "FullLevel", "Bar", "Produce", "Progress",
                                 "Unlock", "UnlockDes1", "Coin"}) {
            if (At(row, path)->ActiveSelf()) {
                shown += shown.empty() ? path : std::string(" ") + path;
            }
        }
        return shown;
    }
    // Moves the balance by its difference from the target: from 100 coins to 60 it books a cost of
    // 40, from 60 to 100 a production of 40. An equal balance books nothing.
    void SetCoins(double coins) {
        const double now = Account().GetCurrentCoin();
        if (coins > now) {
            Account().AddCoinProduce(coins - now);
        } else if (coins < now) {
            Account().AddCoinCost(now - coins);
        }
        Drain();
    }
    // The index serves for parts and for Row alike. With no locked part the failure is recorded,
    // and 0 only gives the caller something to return with.
    std::size_t FirstLocked() const {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (parts[i]->IsLock()) {
                return i;
            }
        }
        ADD_FAILURE() << "no locked part";
        return 0;
    }

    std::vector<PartsData*> parts;
};

TEST_F(UIPartItemBehaviourTest, TheRowShowsTheButtonForTheCoinsAgainstTheStepsPrice) {
    UIPartItemBehaviour& row = Row(0);
    PartsData& part = *parts[0];
    ASSERT_FALSE(part.IsLock());
    ASSERT_EQ(Game().GrowLevel(), EGrowLevel::Ten);
    // The row asks the part's upgrade cost times the grow step: a cost of 5 at step Ten makes a
    // price of 50.
    const double price = static_cast<double>(part.GetUpgradeCost()) * 10;
    EXPECT_EQ(row.UpgradeCost(), price);
    EXPECT_EQ(TextOf(row, "UpgradeBtn/Cost"), Utility::Common::FormatNumber(price));
    EXPECT_EQ(TextOf(row, "NoUsedBtn/CostD"), Utility::Common::FormatNumber(price));

    // The boundary is inclusive: a balance equal to the price offers the upgrade, and one coin
    // less greys it.
    const struct {
        const char* name;
        double coins;
        const char* visible;
    } cases[] = {
        {"exactly the price", price, "UpgradeBtn Bar Produce Progress Coin"},
        {"one coin short", price - 1, "NoUsedBtn Bar Produce Progress Coin"},
        {"plenty", price * 3, "UpgradeBtn Bar Produce Progress Coin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetCoins(c.coins);
        EXPECT_EQ(Visible(row), c.visible);
    }

    // The grow step redraws the price at once; the buttons follow the next coin event.
    Game().RefreshRoleGrowLevel(EGrowLevel::Hundred);
    GameEntry::Event().Fire(this, UIEvent::RefreshRoleGrowLevel, 1);
    Drain();
    // The balance is still three times the old price, while the new price is ten times it: at a
    // cost of 5, 150 coins against 500. The row keeps its old button until a coin event makes it
    // compare again.
    EXPECT_EQ(row.UpgradeCost(), static_cast<double>(part.GetUpgradeCost()) * 100);
    EXPECT_EQ(Visible(row), "UpgradeBtn Bar Produce Progress Coin");
    GameEntry::Event().Fire(this, UIEvent::RefreshCoinProduce);
    Drain();
    EXPECT_EQ(Visible(row), "NoUsedBtn Bar Produce Progress Coin");
}

TEST_F(UIPartItemBehaviourTest, AFullPartShowsItsMarkAndNoPrice) {
    UIPartItemBehaviour& row = Row(0);
    PartsData& part = *parts[0];
    LevelPart(part.Id(), part.GetMaxLevel() - part.CurrentLevel());
    ASSERT_TRUE(part.IsFullLevel());
    EXPECT_EQ(Visible(row), "FullLevel Bar Produce Progress Coin");
    // The cost texts belong to buttons that are now hidden, yet they are read here to show that
    // they are emptied and not left at the last price.
    EXPECT_EQ(TextOf(row, "UpgradeBtn/Cost"), "");
    EXPECT_EQ(TextOf(row, "NoUsedBtn/CostD"), "");
    // A coin event on a full part must not bring a button back, however large the balance.
    SetCoins(1e15);
    EXPECT_EQ(Visible(row), "FullLevel Bar Produce Progress Coin");
}

TEST_F(UIPartItemBehaviourTest, ALockedPartShowsOnlyItsConditions) {
    const std::size_t index = FirstLocked();
    UIPartItemBehaviour& row = Row(index);
    const PartsData& part = *parts[index];
    EXPECT_EQ(Visible(row), "Unlock UnlockDes1");
    ASSERT_FALSE(part.GetUnlockItem().empty());
    // Only the first condition is looked at. Its colour follows whether the item is in the finish
    // list, green if so and red if not, so the expectation is worked out from the data.
    const std::int32_t needed = part.GetUnlockItem()[0]->ItemId();
    const bool met =
        std::find(part.FinishList().begin(), part.FinishList().end(), needed) != part.FinishList().end();
    const host::Color colour = At(row, "UnlockDes1")->GetComponent<host::Text>()->GetColor();
    EXPECT_EQ(colour, met ? (host::Color{0.09f, 0.42f, 0.16f, 1}) : (host::Color{0.66f, 0.1f, 0.08f, 1}));
    EXPECT_FALSE(TextOf(row, "UnlockDes1").empty());

    // A tap on a locked row asks for nothing.
    EventLog log({static_cast<int>(UIEvent::ClickPartButton)});
    // The handler is called directly because the button is hidden on a locked row; the row itself
    // has to turn the tap down.
    row.OnClick(row.UpgradeButton());
    EXPECT_EQ(log.Count(UIEvent::ClickPartButton), 0);
}

// A row that unlocks while the player is short of its price shows the greyed button at once, not the
// green one until the next coin event.
TEST_F(UIPartItemBehaviourTest, ANewlyUnlockedRowIsGreyWhileThePlayerCannotAffordIt) {
    const std::size_t index = FirstLocked();
    ASSERT_GT(index, 0u);
    // The coins go before the levels are added, so the player is already short at the moment the
    // part unlocks.
    SetCoins(0);
    // Filling every earlier part to its maximum is what meets the unlock condition; the assert
    // after the loop confirms it. This needs an index above 0, or nothing would be levelled.
    for (std::size_t i = 0; i < index; ++i) {
        LevelPart(parts[i]->Id(), parts[i]->GetMaxLevel() - parts[i]->CurrentLevel());
    }
    ASSERT_FALSE(parts[index]->IsLock());
    Drain();
    UIPartItemBehaviour& row = Row(index);
    // Passing this also means that a window was recorded, which the read of opened.back() below
    // needs.
    ASSERT_EQ(Arguments("UIPartUnlockTipWindow"), std::vector<std::string>{"at"})
        << "the unlock shows its tip";
    EXPECT_EQ(opened.back().position, row.UpgradeButton()->GetTransform().Position());
    EXPECT_GT(row.UpgradeCost(), 0.0);
    EXPECT_EQ(Visible(row), "NoUsedBtn Bar Produce Progress Coin");

    SetCoins(row.UpgradeCost());
    EXPECT_EQ(Visible(row), "UpgradeBtn Bar Produce Progress Coin");
}

TEST_F(UIPartItemBehaviourTest, TheUpgradeButtonBuysTheGrowStepThroughThePartRule) {
    UIPartItemBehaviour& row = Row(0);
    PartsData& part = *parts[0];
    const host::Vector3 button = row.UpgradeButton()->GetTransform().Position();
    const host::Vector3 rise = At(row, "LevelFloat")->GetTransform().Position();
    for (const EGrowLevel step : {EGrowLevel::One, EGrowLevel::Ten, EGrowLevel::Hundred}) {
        SCOPED_TRACE(static_cast<int>(step));
        Game().RefreshRoleGrowLevel(step);
        SetCoins(1e15);
        // The checks below expect exactly one window of each kind, so those of the previous step
        // must not be counted.
        opened.clear();
        EventLog log({static_cast<int>(EventID::CheckInsertAd)});
        const std::int32_t before = part.CurrentLevel();
        // A step is cut at the maximum: at level 95 of 100, step Ten buys 5 levels, and the
        // floating text has to read +5, not +10.
        const std::int32_t bought = std::min(static_cast<std::int32_t>(step), part.GetMaxLevel() - before);
        row.OnClick(row.UpgradeButton());
        Drain();
        Drain();
        EXPECT_EQ(part.CurrentLevel(), before + bought);
        EXPECT_EQ(log.Count(EventID::CheckInsertAd), 1);
        ASSERT_EQ(Arguments("UIClickFXWindow"), std::vector<std::string>{"at"});
        ASSERT_EQ(Arguments("UITextWindow"), std::vector<std::string>{"text +" + std::to_string(bought)});
        // The flash at the button, the "+N" from low in the row (see the layout test).
        for (const OpenedWindow& o : opened) {
            EXPECT_EQ(o.position, o.name == "UITextWindow" ? rise : button) << o.name;
        }
        CloseAll();
    }
}

TEST_F(UIPartItemBehaviourTest, TheGreyedButtonReportsTheShortageAsAToast) {
    UIPartItemBehaviour& row = Row(0);
    SetCoins(0);
    ASSERT_EQ(Visible(row), "NoUsedBtn Bar Produce Progress Coin");
    const std::int32_t level = parts[0]->CurrentLevel();
    EventLog log({static_cast<int>(UIEvent::CoinNotEnoughEvent), static_cast<int>(UIEvent::LogicError)});
    Frame();
    // Pressing the host button, unlike calling OnClick, also covers the listener the row puts on
    // it.
    At(row, "NoUsedBtn")->GetComponent<host::Button>()->Press();
    Drain();
    EXPECT_EQ(log.Count(UIEvent::CoinNotEnoughEvent), 1);
    EXPECT_EQ(log.Count(UIEvent::LogicError), 1);
    EXPECT_EQ(m_Services.toasts,
              std::vector<std::string>{LogicErrorControl::ErrorText(LogicError::CoinNotEnough)});
    EXPECT_EQ(Opened("UIClickFXWindow"), 0);
    EXPECT_EQ(parts[0]->CurrentLevel(), level);
    // The main window shows its shortage effect too.
    EXPECT_TRUE(main->WindowObject()->Find("Vehicle/CoinFXE")->ActiveSelf());
}

TEST_F(UIPartItemBehaviourTest, EachAtlasLoadIsGivenBackOnceWhateverTheOrderOfAnswers) {
    const std::string path = "Atlas/" + GameEntry::Table().Role().Item(1)->AtlasPath() + ".spriteatlas";
    // Rows that hold a part and so load an atlas. At least three are needed, because the second
    // round treats rows 0, 1 and 2 differently.
    const std::size_t bound = std::min(parts.size(), UIPartListBehaviour::kRowCount);
    ASSERT_GE(bound, 3u);
    // The window's opening bound the rows twice (open, then the role redraw): the first loads are late.
    std::vector<std::size_t> loads;
    for (std::size_t i = 0; i < assets->requests.size(); ++i) {
        if (assets->requests[i].kind == host::AssetKind::SpriteAtlas) {
            EXPECT_EQ(assets->requests[i].path, path);
            loads.push_back(i);
        }
    }
    // The indexes are in request order: with 5 bound rows, loads 0 to 4 belong to the replaced
    // binding and 5 to 9 to the current one, so loads[bound + i] is the load of row i.
    ASSERT_EQ(loads.size(), 2 * bound);
    const std::string icon = parts[0]->GetPartIcon();
    std::map<std::string, std::shared_ptr<const host::Sprite>, std::less<>> sprites;
    // The atlas holds only the first part's icon, so a row with another icon receives the atlas
    // but finds no sprite in it.
    sprites[icon] = std::make_shared<host::Sprite>(host::Sprite{icon, {0, 0, 8, 8}, nullptr});
    const auto atlas = std::make_shared<host::SpriteAtlasAsset>(path, nullptr, sprites);

    for (std::size_t i = 0; i < bound; ++i) {
        assets->Answer(loads[i], atlas);
    }
    // An answer for a binding that has been replaced is given back at once, one unload for each
    // late load.
    EXPECT_EQ(assets->Unloads(path), static_cast<int>(bound));
    assets->Answer(loads[bound], atlas);
    // A null atlas is a failed load, so row 1 ends up holding nothing that could be given back.
    assets->Answer(loads[bound + 1], nullptr);
    for (std::size_t i = bound + 2; i < 2 * bound; ++i) {
        assets->Answer(loads[i], atlas);
    }
    // The count has not moved, because the rows keep the atlases of their current binding until
    // they are bound again.
    EXPECT_EQ(assets->Unloads(path), static_cast<int>(bound));
    host::Image* image = At(Row(0), "Item")->GetComponent<host::Image>();
    EXPECT_EQ(image->SpriteName(), icon);
    EXPECT_EQ(image->GetColor().a, 1.0f);
    // A row whose icon is missing from the atlas turns its image transparent; one that shares the
    // first part's icon is drawn.
    EXPECT_EQ(At(Row(2), "Item")->GetComponent<host::Image>()->GetColor().a,
              parts[2]->GetPartIcon() == icon ? 1.0f : 0.0f);

    // Rebinding gives back what the rows hold (all but the load that failed), once; nothing has arrived
    // for the new binding, so a further rebinding gives back nothing more.
    Panel().ShowUI();
    // With 5 bound rows this is 5 late atlases plus the 4 that were held, so 9, which is 2 * 5 -
    // 1.
    EXPECT_EQ(assets->Unloads(path), static_cast<int>(2 * bound - 1));
    Panel().ShowUI();
    EXPECT_EQ(assets->Unloads(path), static_cast<int>(2 * bound - 1));
}

} // namespace
} // namespace brumbix::test
