/*
 * Runs the refit rows of the third panel against the real refit model and control, from locked
 * through bought and fitted to taken off. SetUp writes one status to the refits of role 1, enters
 * the control, opens the window and binds the panel, in that order. Tests then find a row by its
 * refit id, press its host buttons, drain the events and read the active widgets, the raised
 * events and the error codes. The last test answers asset requests by hand to follow who holds
 * each atlas.
 */
#include "ui/main/panel/UIRefitItemBehaviour.h"

#include "../mainwindow/MainScreenFixture.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/utility/Common.h"
#include "game/flow/control/ErrorCodes.h"
#include "game/flow/control/refit/RefitAttrControl.h"
#include "game/state/refit/RefitModel.h"
#include "game/state/table/RemouldTable.h"
#include "game/state/table/RoleTable.h"
#include "game/state/table/ShopTable.h"
#include "host/asset/SpriteAtlasAsset.h"
#include "host/ui/Image.h"
#include "ui/main/panel/UIRefitListBehaviour.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

// Ids of refit records that tests look rows up by; together they cover payment by video, coins,
// diamonds and real money. The two rims fit the same part of the vehicle, which the test of
// replacing one refit by another relies on.
constexpr int kVideoPaint = 101;
constexpr int kCoinPaint = 102;
constexpr int kSportRims = 103;
constexpr int kDiamondRims = 104;
constexpr int kPaidSpoiler = 105;

class UIRefitItemBehaviourTest : public MainScreenFixture {
protected:
    std::vector<std::string> ModelNames() const override {
        std::vector<std::string> names = MainScreenFixture::ModelNames();
        // Swaps the fixture's refit model for the real one. std::replace does nothing when the
        // name is not found, so this string has to match the one in the fixture's list exactly.
        std::replace(names.begin(), names.end(), std::string("TestRefitModel"), std::string("RefitModel"));
        return names;
    }
    void SetUp() override {
        MainScreenFixture::SetUp();
        // The status is written before the window opens, so the rows are bound to the same
        // starting state in each test.
        for (const Tab_Remould* row : GameEntry::Table().Remould().GetRefitsByRoleId(1)) {
            Models().UpdateModelData(EModuleType::Refit,
                                     R"({"Id":)" + std::to_string(row->Id()) + R"(,"RefitStatus":1})");
        }
        GameEntry::Control().GetControl<RefitAttrControl>().Enter();
        OpenMain();
        // Opening the window shows the part tab, so the refit panel is shown by hand to bind its
        // rows.
        Panel().ShowUI();
        Drain();
    }
    void TearDown() override {
        GameEntry::Control().GetControl<RefitAttrControl>().Exit();
        MainScreenFixture::TearDown();
    }
    RefitModel& RealRefits() { return *Models().GetModel<RefitModel>(); }
    UIRefitListBehaviour& Panel() { return *dynamic_cast<UIRefitListBehaviour*>(main->Panels()[2]); }
    // Looks a row up by its record, so tests do not depend on the order of the list. Unbound rows
    // have a null refit and are skipped. A miss is recorded as a failure, and the first row is
    // returned only because a reference must refer to something.
    UIRefitItemBehaviour& RowOf(int refitId) {
        for (IRecordRow<RefitData>* row : Panel().Rows()) {
            auto* refitRow = dynamic_cast<UIRefitItemBehaviour*>(row);
            if (refitRow != nullptr && refitRow->Refit() != nullptr && refitRow->Refit()->Id() == refitId) {
                return *refitRow;
            }
        }
        ADD_FAILURE() << "no row for " << refitId;
        return *dynamic_cast<UIRefitItemBehaviour*>(Panel().Rows()[0]);
    }
    host::GameObject* At(UIRefitItemBehaviour& row, const std::string& path) {
        host::GameObject* found = row.BaseWindow()->GetGameObject().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    std::string TextOf(UIRefitItemBehaviour& row, const std::string& path) {
        return At(row, path)->GetComponent<host::Text>()->GetText();
    }
    std::string Visible(UIRefitItemBehaviour& row) {
        std::string shown;
        // ActiveSelf is a widget's own flag, whatever its parent's is. The icons and the price
        // under UpgradeBtn are therefore listed even when that button is hidden, as in "NoUsedBtn
        // UpgradeBtn/CoinBtn UpgradeBtn/Cost".
        for (const char* path : {"UpgradeBtn", "NoUsedBtn", "InstallBtn", "UnloadBtn", "UpgradeBtn/CoinBtn",
                                 "UpgradeBtn/Diamond", "UpgradeBtn/Video", "UpgradeBtn/Cost"}) {
            if (At(row, path)->ActiveSelf()) {
                shown += shown.empty() ? path : std::string(" ") + path;
            }
        }
        return shown;
    }
    void SetCoins(double coins) {
        const double now = Account().GetCurrentCoin();
        coins > now ? Account().AddCoinProduce(coins - now) : Account().AddCoinCost(now - coins);
        // Fired on each call, even when the balance stays the same, so that the rows always
        // compare their price again.
        GameEntry::Event().Fire(this, UIEvent::RefreshCoinProduce);
        Drain();
    }
    void Press(UIRefitItemBehaviour& row, const char* button) {
        Frame();
        At(row, button)->GetComponent<host::Button>()->Press();
        Drain();
    }
    void Own(int id) {
        RefitData& refit = *RealRefits().Get(id);
        // Adds one buy at a time until the refit leaves Lock, whatever number of buys it needs,
        // and without going through a price or a button. It ends only because enough buys change
        // the status.
        while (refit.RefitStatus() == ERefitStatus::Lock) {
            refit.AddBuyCount();
        }
        Drain();
    }
};

TEST_F(UIRefitItemBehaviourTest, EachMoneyShowsItsIconsAndPriceAndItsAffordability) {
    // With no coins the coin and diamond rows are greyed, while the video and real-money rows
    // still offer their button, since no balance in the game has to cover them.
    SetCoins(0);
    EXPECT_EQ(Visible(RowOf(kSportRims)), "NoUsedBtn UpgradeBtn/CoinBtn UpgradeBtn/Cost");
    EXPECT_EQ(Visible(RowOf(kDiamondRims)), "NoUsedBtn UpgradeBtn/Diamond UpgradeBtn/Cost");
    EXPECT_EQ(Visible(RowOf(kVideoPaint)), "UpgradeBtn UpgradeBtn/Video");
    EXPECT_EQ(Visible(RowOf(kPaidSpoiler)), "UpgradeBtn UpgradeBtn/Cost");
    // The real-money price is not in the refit record itself: the record names a shop row, and
    // that row's count is formatted as the price.
    const Tab_Shop* shop =
        GameEntry::Table().Shop().Item(RealRefits().Get(kPaidSpoiler)->GetTableData()->Shop());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(TextOf(RowOf(kPaidSpoiler), "UpgradeBtn/Cost"),
              UIRefitItemBehaviour::RealMoneyPrice(shop->Count()));
    EXPECT_EQ(TextOf(RowOf(kPaidSpoiler), "UpgradeBtn/Cost").front(), '$');
    EXPECT_EQ(TextOf(RowOf(kVideoPaint), "Progress"), "Lv.0/3");
}

TEST_F(UIRefitItemBehaviourTest, ACoinRefitTurnsBuyableAtItsPriceAndStaysSoOnLaterCoinEvents) {
    UIRefitItemBehaviour& row = RowOf(kSportRims);
    const double price = static_cast<double>(row.Refit()->GetTableData()->MoneyCount());
    EXPECT_EQ(TextOf(row, "UpgradeBtn/Cost"), Utility::Common::FormatNumber(price));
    // The price itself is enough: one coin less keeps the row greyed, and the exact amount offers
    // the button.
    SetCoins(price - 1);
    EXPECT_EQ(Visible(row), "NoUsedBtn UpgradeBtn/CoinBtn UpgradeBtn/Cost");
    SetCoins(price);
    EXPECT_EQ(Visible(row), "UpgradeBtn UpgradeBtn/CoinBtn UpgradeBtn/Cost");
    // Once offered the button stays; the rule refuses a tap the coins no longer cover.
    SetCoins(0);
    EXPECT_TRUE(At(row, "UpgradeBtn")->ActiveSelf());
    ErrorCodes errors;
    Press(row, "UpgradeBtn");
    EXPECT_EQ(errors.codes, std::vector<LogicError>{LogicError::CoinNotEnough});
    // The refused tap must not have counted as a buy, so the refit is still locked.
    EXPECT_EQ(row.Refit()->RefitStatus(), ERefitStatus::Lock);
}

TEST_F(UIRefitItemBehaviourTest, GreyedTapsReportTheShortageOfTheirMoney) {
    SetCoins(0);
    // A coin shortage raises its own event before the logic error, and a diamond shortage raises
    // the logic error alone. The whole sequence is compared, so an extra, missing or swapped event
    // fails the case.
    const struct {
        int refit;
        std::vector<int> events;
        LogicError code;
    } cases[] = {
        {kDiamondRims, {static_cast<int>(UIEvent::LogicError)}, LogicError::DiamondNotEnough},
        {kSportRims,
         {static_cast<int>(UIEvent::CoinNotEnoughEvent), static_cast<int>(UIEvent::LogicError)},
         LogicError::CoinNotEnough},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refit);
        // The log and the error list are created anew for each case, so a press is judged only by
        // its own events.
        EventLog log({static_cast<int>(UIEvent::CoinNotEnoughEvent), static_cast<int>(UIEvent::LogicError)});
        ErrorCodes errors;
        Press(RowOf(c.refit), "NoUsedBtn");
        std::vector<int> order;
        for (const SeenEvent& e : log.seen) {
            order.push_back(e.id);
        }
        EXPECT_EQ(order, c.events);
        EXPECT_EQ(errors.codes, std::vector<LogicError>{c.code});
    }
}

TEST_F(UIRefitItemBehaviourTest, BuyingFittingAndTakingOffMoveTheRowThroughItsButtons) {
    UIRefitItemBehaviour& sport = RowOf(kSportRims);
    UIRefitItemBehaviour& diamond = RowOf(kDiamondRims);
    // The balance is set to exactly the price, so the 0 left after the press shows that the buy
    // charged it once and in full.
    SetCoins(static_cast<double>(sport.Refit()->GetTableData()->MoneyCount()));
    Press(sport, "UpgradeBtn");
    EXPECT_EQ(Account().GetCurrentCoin(), 0.0);
    EXPECT_EQ(Visible(sport), "InstallBtn UpgradeBtn/CoinBtn UpgradeBtn/Cost");
    EXPECT_EQ(TextOf(sport, "Progress"), "Lv.1/1");
    Press(sport, "InstallBtn");
    EXPECT_EQ(Visible(sport), "UnloadBtn UpgradeBtn/CoinBtn UpgradeBtn/Cost");
    // A second refit of the same part takes the first one's place.
    Own(kDiamondRims);
    Press(diamond, "InstallBtn");
    // "UnloadBtn" has 9 letters and "InstallBtn" 10. As both buy buttons come earlier in the list,
    // a string that starts with one of these names also shows that neither buy button is active.
    EXPECT_EQ(Visible(diamond).substr(0, 9), "UnloadBtn");
    EXPECT_EQ(Visible(sport).substr(0, 10), "InstallBtn");
    Press(diamond, "UnloadBtn");
    EXPECT_EQ(diamond.Refit()->RefitStatus(), ERefitStatus::Unload);
    // Once the second refit is off, the lookup finds nothing: the one it replaced is not put back.
    EXPECT_EQ(RealRefits().TryGetRefitData(1, 1102), nullptr);
}

TEST_F(UIRefitItemBehaviourTest, ThePanelShowsEveryRefitOfTheRoleAndUnbindsTheRestOfItsRows) {
    const std::size_t refits = RealRefits().GetRefitsByRoleId(1).size();
    ASSERT_EQ(refits, 5u);
    // Five refits fill rows 0 to 4; the rows from 5 on must hold null and be hidden.
    for (std::size_t i = 0; i < Panel().Rows().size(); ++i) {
        auto* row = dynamic_cast<UIRefitItemBehaviour*>(Panel().Rows()[i]);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Refit() != nullptr, i < refits) << i;
        EXPECT_EQ(row->BaseWindow()->GetGameObject().ActiveSelf(), i < refits) << i;
    }
}

TEST_F(UIRefitItemBehaviourTest, EachAtlasLoadIsGivenBackOnceLateOrNot) {
    const std::string path = "Atlas/" + GameEntry::Table().Role().Item(1)->AtlasPath() + ".spriteatlas";
    // The atlas loads of one binding of the panel.
    const auto bind = [&] {
        // Only requests made after this point count, which leaves out the loads from SetUp and
        // from earlier bindings.
        const std::size_t start = assets->requests.size();
        Panel().ShowUI();
        std::vector<std::size_t> loads;
        for (std::size_t i = start; i < assets->requests.size(); ++i) {
            if (assets->requests[i].path == path) {
                loads.push_back(i);
            }
        }
        return loads;
    };
    // Bound again before any atlas came: the first loads are late when they come.
    const std::vector<std::size_t> first = bind();
    const std::vector<std::size_t> second = bind();
    ASSERT_EQ(first.size(), 5u);
    ASSERT_EQ(second.size(), 5u);
    // The later checks count from here, so unloads that happened before do not matter.
    const int unloadsBefore = assets->Unloads(path);
    std::map<std::string, std::shared_ptr<const host::Sprite>, std::less<>> sprites;
    sprites["refit_101"] = std::make_shared<host::Sprite>(host::Sprite{"refit_101", {0, 0, 8, 8}, nullptr});
    const auto atlas = std::make_shared<host::SpriteAtlasAsset>(path, nullptr, sprites);
    for (const std::size_t late : first) {
        assets->Answer(late, atlas);
    }
    // The panel has been bound again since these loads were asked for, so each of the five atlases
    // goes back as soon as it arrives.
    EXPECT_EQ(assets->Unloads(path), unloadsBefore + 5);
    // The first two rows get the atlas and keep it, although it has a sprite only for the first.
    // The other three loads fail, so their rows have nothing to give back.
    assets->Answer(second[0], atlas);
    assets->Answer(second[1], atlas);
    for (std::size_t i = 2; i < second.size(); ++i) {
        assets->Answer(second[i], nullptr);
    }
    EXPECT_EQ(assets->Unloads(path), unloadsBefore + 5);
    host::Image* icon = At(RowOf(kVideoPaint), "Item")->GetComponent<host::Image>();
    EXPECT_EQ(icon->SpriteName(), "refit_101");
    EXPECT_EQ(icon->GetColor().a, 1.0f);
    // Ocean paint's sprite is not in this atlas: logged, and the icon goes invisible.
    EXPECT_EQ(At(RowOf(kCoinPaint), "Item")->GetComponent<host::Image>()->GetColor().a, 0.0f);
    ASSERT_FALSE(m_Log.Errors().empty());
    EXPECT_NE(m_Log.Errors().back().find("refit_102 精灵图片不存在"), std::string::npos);
    // Unbinding gives back the two atlases that arrived, once.
    Panel().ShowUI();
    // Five late atlases and the two that were held make 7. The second showing adds none, because
    // no answer has come for the new bindings.
    EXPECT_EQ(assets->Unloads(path), unloadsBefore + 7);
    Panel().ShowUI();
    EXPECT_EQ(assets->Unloads(path), unloadsBefore + 7);
}

} // namespace
} // namespace brumbix::test
