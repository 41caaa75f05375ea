/*
 * Checks how the four tab panels of the main window fill their row lists, and how the part panel
 * answers a new showing, the guide mask and a game reset. Panels are reached by their index in
 * main->Panels(), so their order matters, and OpenMain has to run before main is used. Each
 * content object holds a fixed run of premade rows followed by one spacer, which is why the tests
 * compare child counts and names as well as the record each row holds.
 */
#include "../mainwindow/MainScreenFixture.h"
#include "framework/core/table/TableManager.h"
#include "game/state/parts/PartsData.h"
#include "game/state/parts/SystemModel.h"
#include "game/state/role/RoleData.h"
#include "game/state/table/RoleTable.h"
#include "ui/main/panel/UIPartItemBehaviour.h"
#include "ui/main/panel/UIPartListBehaviour.h"
#include "ui/main/panel/UIUpgradeListBehaviour.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class UIMainPanelsTest : public MainScreenFixture {
protected:
    UIPartListBehaviour& PartPanel() { return *dynamic_cast<UIPartListBehaviour*>(main->Panels()[0]); }
    std::vector<PartsData*> FirstSystemParts() {
        return Systems().GetParts(Game().CurrentRole()->SystemList().front());
    }
};

TEST_F(UIMainPanelsTest, ThePartPanelBindsTheFirstSystemsPartsToItsPremadeRows) {
    EventLog log({static_cast<int>(UIEvent::GuideStart)});
    OpenMain();
    UIPartListBehaviour& panel = PartPanel();
    const std::vector<PartsData*> parts = FirstSystemParts();
    ASSERT_FALSE(parts.empty());
    // The parts must fit in the premade rows, or some of them would have no row to be compared
    // with.
    ASSERT_LE(parts.size(), UIPartListBehaviour::kRowCount);
    host::GameObject* content = panel.ContentObject();
    ASSERT_EQ(content->ChildCount(), UIPartListBehaviour::kRowCount + 1);
    EXPECT_EQ(content->GetChild(0)->Name(), "Part_00");
    EXPECT_EQ(content->GetChild(29)->Name(), "Part_29");
    EXPECT_EQ(content->GetChild(30)->Name(), "Part_30");
    for (std::size_t i = 0; i < UIPartListBehaviour::kRowCount; ++i) {
        auto* row = dynamic_cast<UIPartItemBehaviour*>(panel.Rows()[i]);
        ASSERT_NE(row, nullptr) << i;
        // Rows past the last part hold null and are hidden: with 3 parts, rows 0 to 2 are bound
        // and active, and row 3 onwards is empty.
        EXPECT_EQ(row->PartData(), i < parts.size() ? parts[i] : nullptr) << i;
        EXPECT_EQ(content->GetChild(i)->ActiveSelf(), i < parts.size()) << i;
    }
    EXPECT_GE(log.Count(UIEvent::GuideStart), 1);

    // Showing the tab again rebinds every row and tells the tutorial again.
    log.Clear();
    panel.ShowUI();
    EXPECT_EQ(log.Count(UIEvent::GuideStart), 1);
    EXPECT_EQ(dynamic_cast<UIPartItemBehaviour*>(panel.Rows()[0])->PartData(), parts[0]);
}

TEST_F(UIMainPanelsTest, TheOtherPanelsMakeTheirRowsAndTheSpacerOnce) {
    OpenMain();
    // Expected row counts in panel order; the car panel at index 1 gets one row for each entry of
    // the role table.
    const std::size_t counts[] = {UIPartListBehaviour::kRowCount, GameEntry::Table().Role().GetCount(), 30,
                                  UIUpgradeListBehaviour::kRowCount};
    for (std::size_t i = 0; i < 4; ++i) {
        host::GameObject* content = main->Panels()[i]->ContentObject();
        ASSERT_NE(content, nullptr);
        ASSERT_EQ(content->ChildCount(), counts[i] + 1) << i;
        EXPECT_EQ(content->GetChild(counts[i])->Name(), UIMainPartBase::RowName(counts[i])) << i;
    }
}

TEST_F(UIMainPanelsTest, GuideMaskStartScrollsOnlyTheShownPartPanelToItsTop) {
    OpenMain();
    host::Transform& content = PartPanel().ContentObject()->GetTransform();
    content.SetLocalPosition({5, 600, 0});
    GameEntry::Event().FireNow(this, UIEvent::GuideMaskStart);
    EXPECT_EQ(content.LocalPosition(), (host::Vector3{5, 0, 0}));
    // Selecting the car tab hides the part panel, so the same event must now leave its content at
    // 600. ResetGame still scrolls the hidden panel to y 0, and x stays 5 throughout.
    main->OnSelect(Find("Tabs/CarToggle"), true);
    content.SetLocalPosition({5, 600, 0});
    GameEntry::Event().FireNow(this, UIEvent::GuideMaskStart);
    EXPECT_EQ(content.LocalPosition(), (host::Vector3{5, 600, 0}));
    GameEntry::Event().FireNow(this, UIEvent::ResetGame);
    EXPECT_EQ(content.LocalPosition(), (host::Vector3{5, 0, 0}));
}

} // namespace
} // namespace brumbix::test
