/*
 * Checks where layout groups place their children, by building a list at the canvas's corner,
 * running the layout and reading the children's boxes back from the screen. The results are turned
 * into list units measured from the top left, so the expected numbers can be added up by hand from
 * padding, spacing and sizes. Changes to the objects are read after a call to Layout, which each
 * check therefore needs first.
 */
#include "UiFixture.h"
#include "host/ui/ContentSizeFitter.h"
#include "host/ui/GridLayoutGroup.h"
#include "host/ui/HorizontalLayoutGroup.h"
#include "host/ui/LayoutElement.h"
#include "host/ui/VerticalLayoutGroup.h"

namespace brumbix::host::test {
namespace {

// Canvas units from the list's top-left corner, x right and y down, as authors think of a list.
struct Slot {
    float x;
    float y;
    float width;
    float height;
};

class LayoutGroupTest : public UiFixture {
protected:
    // A list box at the canvas's top-left corner, 600 x 1000 units.
    GameObject& MakeList() {
        GameObject& canvas = MakeCanvas();
        // Anchors and pivot all sit at the top-left corner, so a list resized by a fitter keeps
        // that corner in place and SlotOf can measure from it.
        return MakeRect(canvas, "List", {0, 1}, {0, 1}, {0, 0}, {600, 1000}, {0, 1});
    }
    // Where a child sits in the list, read back from the screen.
    Slot SlotOf(const GameObject& child) {
        // Screen boxes have y going up from the bottom, so the child's top edge is y + height, and
        // its distance from the screen's top becomes the slot's y. At scale 0.5 on a screen 960
        // high, a box at y = 900 with height 25 gives (960 - 925) / 0.5 = 70. This measures from
        // the screen's corner, which works because the list starts there.
        const ScreenBox box = BoxOf(child);
        const float scale = m_Ui.CanvasScale();
        const float top = static_cast<float>(m_Ui.ScreenHeight());
        return {box.x / scale, (top - (box.y + box.height)) / scale, box.width / scale, box.height / scale};
    }
    void ExpectSlot(const GameObject& child, Slot expected) {
        const Slot slot = SlotOf(child);
        EXPECT_NEAR(slot.x, expected.x, 0.01f) << child.Name();
        EXPECT_NEAR(slot.y, expected.y, 0.01f) << child.Name();
        EXPECT_NEAR(slot.width, expected.width, 0.01f) << child.Name();
        EXPECT_NEAR(slot.height, expected.height, 0.01f) << child.Name();
    }
};

TEST_F(LayoutGroupTest, VerticalListStacksActiveChildrenAndSizesItsContent) {
    GameObject& list = MakeList();
    auto& group = list.AddComponent<VerticalLayoutGroup>();
    // In the slots below, 10 shows up as the left inset and 30 as the top one; 40 closes the list
    // at the bottom.
    group.SetPadding({10, 20, 30, 40});
    group.SetSpacing(5);
    // Fits the height alone; the width stays as made.
    list.AddComponent<ContentSizeFitter>().SetFit(false, true);
    GameObject& a = MakeBox(list, "A", {}, {100, 50});
    // Stands between A and B, so turning it on later has to push B down, from 85 to 1089.
    GameObject& gone = MakeBox(list, "Gone", {}, {100, 999});
    GameObject& b = MakeBox(list, "B", {}, {200, 80});
    GameObject& floating = MakeBox(list, "Floating", {}, {100, 999});
    floating.AddComponent<LayoutElement>().SetIgnoreLayout(true);
    gone.SetActive(false);
    m_Ui.Layout();
    ExpectSlot(a, {10, 30, 100, 50});
    ExpectSlot(b, {10, 85, 200, 80});
    // Padding, two rows and one gap: the inactive and the ignored child take no room.
    EXPECT_NEAR(list.GetRectTransform()->GetRect().height, 30 + 50 + 5 + 80 + 40, 0.01f);
    // A child turned on again takes its room at the next layout.
    gone.SetActive(true);
    // Turning the child on does not move anything that is read here until the layout has run
    // again.
    m_Ui.Layout();
    EXPECT_NEAR(list.GetRectTransform()->GetRect().height, 30 + 50 + 5 + 999 + 5 + 80 + 40, 0.01f);
    ExpectSlot(b, {10, 30 + 50 + 5 + 999 + 5, 200, 80});
}

TEST_F(LayoutGroupTest, ControlledChildrenTakeTheirPreferredSizeAndExpand) {
    GameObject& list = MakeList();
    auto& group = list.AddComponent<HorizontalLayoutGroup>();
    group.SetChildControl(true, true);
    group.SetChildForceExpand(true, true);
    group.SetSpacing(10);
    // Made with no size, so whatever width it gets comes from its LayoutElement and the group.
    GameObject& a = MakeBox(list, "A", {}, {0, 0});
    a.AddComponent<LayoutElement>().SetPreferredSize(100, 40);
    GameObject& b = MakeBox(list, "B", {}, {0, 0});
    b.AddComponent<LayoutElement>().SetPreferredSize(200, 40);
    m_Ui.Layout();
    // 600 wide, 300 used and 10 between: the 290 left is shared out; each fills the height.
    ExpectSlot(a, {0, 0, 245, 1000});
    // Each child gets half of the 290, or 145, on top of its preferred width: 100 + 145 = 245 and
    // 200 + 145 = 345. B starts after A and the gap, at 255.
    ExpectSlot(b, {255, 0, 345, 1000});
}

TEST_F(LayoutGroupTest, AlignmentPlacesAShortListInItsBox) {
    GameObject& list = MakeList();
    auto& group = list.AddComponent<VerticalLayoutGroup>();
    group.SetChildAlignment(TextAnchor::LowerRight);
    GameObject& a = MakeBox(list, "A", {}, {100, 100});
    m_Ui.Layout();
    // No fitter here, so the box keeps its spare room: 600 - 100 = 500 across and 1000 - 100 = 900
    // down.
    ExpectSlot(a, {500, 900, 100, 100});
}

TEST_F(LayoutGroupTest, GridFillsRowsFromItsCorner) {
    struct GridCase {
        GridCorner corner;
        bool vertical;
        Slot third; // the third of five children
    };
    // With two columns the third child opens the second row, at y = 110, in the column where rows
    // start: x = 0 from the left or 110 from the right. Filled vertically, a column holds three,
    // so the third child ends the first one at y = 220. From the lower left, the second row of
    // three is again the middle one.
    for (const GridCase& c : {GridCase{GridCorner::UpperLeft, false, {0, 110, 100, 100}},
                              GridCase{GridCorner::UpperRight, false, {110, 110, 100, 100}},
                              GridCase{GridCorner::UpperLeft, true, {0, 220, 100, 100}},
                              GridCase{GridCorner::LowerLeft, false, {0, 110, 100, 100}}}) {
        // Removes the previous case's canvas, and with it the objects that its references and cell
        // pointers led to.
        m_World.Clear();
        GameObject& list = MakeList();
        auto& grid = list.AddComponent<GridLayoutGroup>();
        grid.SetCellSize({100, 100});
        grid.SetSpacing({10, 10});
        grid.SetConstraint(GridConstraint::FixedColumnCount, 2);
        grid.SetStartCorner(c.corner);
        grid.SetStartsVertically(c.vertical);
        list.AddComponent<ContentSizeFitter>().SetFit(true, true);
        std::vector<GameObject*> cells;
        for (int i = 0; i < 5; ++i) {
            // Made 1 x 1, so the 100 x 100 expected below has to come from the grid's cell size.
            cells.push_back(&MakeBox(list, "Cell" + std::to_string(i), {}, {1, 1}));
        }
        m_Ui.Layout();
        ExpectSlot(*cells[2], c.third);
        // Two columns and three rows, whichever way they fill.
        EXPECT_NEAR(list.GetRectTransform()->GetRect().width, 210, 0.01f);
        // Three cells and two gaps: 3 * 100 + 2 * 10 = 320.
        EXPECT_NEAR(list.GetRectTransform()->GetRect().height, 320, 0.01f);
    }
}

TEST_F(LayoutGroupTest, TheGroupOverrulesMovesOfItsChildren) {
    GameObject& list = MakeList();
    list.AddComponent<VerticalLayoutGroup>();
    GameObject& a = MakeBox(list, "A", {}, {100, 50});
    m_Ui.Layout();
    const Vector3 local = a.GetTransform().LocalPosition();
    for (int frame = 0; frame < 3; ++frame) {
        // Offset from the first laid-out position, so the same move is made each time instead of
        // adding up. Nothing else changes between passes, so a layout that skipped a list with
        // unchanged sizes would fail here.
        a.GetTransform().SetLocalPosition({local.x + 40.0f, local.y, 0});
        m_Ui.Layout();
        ExpectSlot(a, {0, 0, 100, 50});
    }
}

} // namespace
} // namespace brumbix::host::test
