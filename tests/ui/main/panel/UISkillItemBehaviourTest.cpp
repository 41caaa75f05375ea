/*
 * Follows the skill rows of the fourth panel as coins, levels and taps change, with the coin,
 * click and skill controls entered. SetUp enters them before the window opens and then selects the
 * upgrade tab. Tests find a row by its skill id, press its buttons at the host, drain the events
 * and read the widgets, prices and event order. They also check when a row lets go of its skill:
 * at the maximum level for a part skill, and on HideUI.
 */
#include "ui/main/panel/UISkillItemBehaviour.h"

#include "../mainwindow/MainScreenFixture.h"
#include "framework/core/utility/Common.h"
#include "game/flow/control/click/MainUIClickControl.h"
#include "game/flow/control/coin/CoinProduceControl.h"
#include "game/flow/control/skill/SkillAttrControl.h"
#include "game/state/skill/SkillData.h"
#include "host/ui/Slider.h"
#include "ui/main/panel/UIUpgradeListBehaviour.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

// The two kinds of skill the tests tell apart: the first is a common skill that stays listed when
// full, the second a part skill that leaves the list.
constexpr std::int32_t kTapSkill = 100003;
constexpr std::int32_t kFrameTuneUp = 100004;

class UISkillItemBehaviourTest : public MainScreenFixture {
protected:
    void SetUp() override {
        MainScreenFixture::SetUp();
        Control<CoinProduceControl>().Enter();
        Control<MainUIClickControl>().Enter();
        Control<SkillAttrControl>().Enter();
        OpenMain();
        main->OnSelect(Find("Tabs/UpgradeToggle"), true);
        Drain();
    }
    void TearDown() override {
        // The controls are left in the reverse of the order in which they were entered, before the
        // base fixture is torn down.
        Control<SkillAttrControl>().Exit();
        Control<MainUIClickControl>().Exit();
        Control<CoinProduceControl>().Exit();
        MainScreenFixture::TearDown();
    }
    template <class T>
    static T& Control() {
        return GameEntry::Control().GetControl<T>();
    }
    UIUpgradeListBehaviour& Panel() { return *dynamic_cast<UIUpgradeListBehaviour*>(main->Panels()[3]); }
    // The row bound to the skill; fails the test when none is.
    UISkillItemBehaviour* RowOf(std::int32_t skillId) {
        for (IRecordRow<SkillData>* row : Panel().Rows()) {
            auto* skillRow = dynamic_cast<UISkillItemBehaviour*>(row);
            if (skillRow != nullptr && skillRow->Skill() != nullptr && skillRow->Skill()->Id() == skillId) {
                return skillRow;
            }
        }
        // The null itself records no failure; the ASSERT_NE after each call does, and has to come
        // before the row is used.
        return nullptr;
    }
    host::GameObject* At(UISkillItemBehaviour& row, const std::string& path) {
        host::GameObject* found = row.BaseWindow()->GetGameObject().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    std::string Visible(UISkillItemBehaviour& row) {
        std::string shown;
        // Each widget's own flag is read, so UseBtn/Money is listed even while UseBtn is hidden,
        // as in "NoUseBtn UseBtn/Money".
        for (const char* path :
             {"UseBtn", "NoUseBtn", "FullLevel", "UseBtn/Money", "UseBtn/Video", "Bar1", "Bar5"}) {
            if (At(row, path)->ActiveSelf()) {
                shown += shown.empty() ? path : std::string(" ") + path;
            }
        }
        return shown;
    }
    void SetCoins(double coins) {
        const double now = Account().GetCurrentCoin();
        coins > now ? Account().AddCoinProduce(coins - now) : Account().AddCoinCost(now - coins);
        // Fired by hand so that the rows compare their price again even if the balance did not
        // change.
        GameEntry::Event().Fire(this, UIEvent::RefreshCoinProduce);
        Drain();
    }
    void Press(UISkillItemBehaviour& row, const char* button) {
        Frame();
        At(row, button)->GetComponent<host::Button>()->Press();
        Drain();
    }
};

TEST_F(UISkillItemBehaviourTest, ACoinSkillOffersItsButtonWhenTheCoinsCoverThePrice) {
    UISkillItemBehaviour* row = RowOf(kTapSkill);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->UpgradeCost(), 60.0);
    EXPECT_EQ(At(*row, "UseBtn/Cost")->GetComponent<host::Text>()->GetText(),
              Utility::Common::FormatNumber(60.0));
    const struct {
        double coins;
        const char* visible;
    } cases[] = {{59, "NoUseBtn UseBtn/Money"}, {60, "UseBtn UseBtn/Money"}, {0, "NoUseBtn UseBtn/Money"}};
    // The price of 60 is met by exactly 60 and missed by 59. The last case drops to 0 to show that
    // an offered button is greyed again when the coins go.
    for (const auto& c : cases) {
        SetCoins(c.coins);
        EXPECT_EQ(Visible(*row), c.visible) << c.coins;
    }
    EXPECT_EQ(At(*row, "Produce")->GetComponent<host::Text>()->GetText(), "5 coins per tap");
}

TEST_F(UISkillItemBehaviourTest, TheUseButtonBuysALevelAndTheGreyedOneReportsTheShortageInOrder) {
    UISkillItemBehaviour* row = RowOf(kTapSkill);
    ASSERT_NE(row, nullptr);
    // The checks below use these by index: 0 is the ad check, 1 the skill tap, 2 the coin shortage
    // and 3 the logic error.
    const std::vector<int> ids = {
        static_cast<int>(EventID::CheckInsertAd), static_cast<int>(UIEvent::ClickSkillButton),
        static_cast<int>(UIEvent::CoinNotEnoughEvent), static_cast<int>(UIEvent::LogicError)};
    SetCoins(0);
    {
        EventLog log(ids);
        Press(*row, "NoUseBtn");
        std::vector<int> order;
        for (const SeenEvent& e : log.seen) {
            order.push_back(e.id);
        }
        // The ad check comes first here too, but the greyed button never raises the skill tap, so
        // index 1 is absent.
        EXPECT_EQ(order, (std::vector<int>{ids[0], ids[2], ids[3]}));
    }
    SetCoins(60);
    EventLog log(ids);
    Press(*row, "UseBtn");
    // Guards the two indexed reads below. Only the first two events are fixed; others may follow.
    ASSERT_GE(log.seen.size(), 2u);
    EXPECT_EQ(log.seen[0].id, ids[0]);
    EXPECT_EQ(log.seen[1].id, ids[1]);
    EXPECT_EQ(Skills().Get(kTapSkill)->CurrentLevel(), 1);
    EXPECT_EQ(Opened("UIClickSkillWindow"), 1);
    // The row redraws from the level and the tap events: the next price, what a tap pays now.
    EXPECT_EQ(row->UpgradeCost(), 122.0);
    EXPECT_EQ(At(*row, "Produce")->GetComponent<host::Text>()->GetText(), "7 coins per tap");
}

TEST_F(UISkillItemBehaviourTest, APartSkillShowsAPipPerLevelAndLeavesTheListAtItsMaximum) {
    SkillData& skill = *Skills().Get(kFrameTuneUp);
    // One of five levels, so the first pip is full and the other four are shown empty.
    skill.AddLevel(1);
    Drain();
    UISkillItemBehaviour* row = RowOf(kFrameTuneUp);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(skill.GetMaxLevel(), 5);
    for (int i = 1; i <= 5; ++i) {
        host::GameObject* pip = At(*row, "Bar" + std::to_string(i));
        EXPECT_TRUE(pip->ActiveSelf()) << i;
        EXPECT_EQ(pip->GetComponent<host::Slider>()->Value(), i == 1 ? 1.0f : 0.0f) << i;
    }
    // Ten is more than the four levels left, so the skill reaches its maximum and its row is
    // unbound and hidden.
    skill.AddLevel(10);
    Drain();
    EXPECT_EQ(row->Skill(), nullptr);
    EXPECT_FALSE(row->BaseWindow()->GetGameObject().ActiveSelf());
    // A common skill stays, full, with its mark and no button.
    SkillData& tap = *Skills().Get(kTapSkill);
    // Looked up only now, because the list has been bound again and a skill may have moved to
    // another row.
    UISkillItemBehaviour* tapRow = RowOf(kTapSkill);
    ASSERT_NE(tapRow, nullptr);
    tap.AddLevel(tap.GetMaxLevel());
    Drain();
    EXPECT_EQ(tapRow->Skill(), &tap);
    EXPECT_EQ(Visible(*tapRow), "FullLevel UseBtn/Money");
}

TEST_F(UISkillItemBehaviourTest, UnbindingStopsTheRowRedrawing) {
    UISkillItemBehaviour* row = RowOf(kTapSkill);
    ASSERT_NE(row, nullptr);
    SetCoins(0);
    row->HideUI();
    // 1000 coins would cover the price of 60, so a row still listening would show its button. The
    // price and asset path are reset as well, which shows that hiding clears the row's state.
    SetCoins(1000);
    EXPECT_FALSE(At(*row, "UseBtn")->ActiveSelf());
    EXPECT_EQ(row->UpgradeCost(), 0.0);
    EXPECT_TRUE(row->AssetPath().empty());
}

} // namespace
} // namespace brumbix::test
