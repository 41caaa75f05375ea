/*
 * Checks the recycling list on two levels. The first tests feed RecyclingLayout plain numbers and
 * compare scroll limits, pool sizes and visible ranges, with no scene at all. The others build a
 * real list with the same measures, fill it with records whose value equals their index, and read
 * back what the active cells show. Because the measures agree, positions computed for the layout,
 * such as 1210 for cell 10, also hold for the view.
 */
#include "ui/main/widget/scroll/CustomScrollView.h"

#include "WidgetFixture.h"
#include "framework/core/pool/IReference.h"
#include "host/scene/RectTransform.h"
#include "host/ui/Button.h"
#include "host/ui/UiSystem.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace brumbix::test {
namespace {

// A viewport of 500 with cells of 100 and 20 between them: four cells and a part show at once, six
// at most in part, and one spare is kept beyond each edge.
RecyclingLayout Layout(int count) {
    // Cell i starts at 10 + 120i, since a cell and its gap take 120 after the head padding. The
    // expected numbers in the tests below follow from this.
    RecyclingLayout layout;
    layout.viewport = 500.0f;
    layout.cellSize = 100.0f;
    layout.spacing = 20.0f;
    layout.paddingHead = 10.0f;
    layout.paddingTail = 10.0f;
    layout.spare = 1;
    layout.count = count;
    return layout;
}

// Ranges are half open: {0, 6} means cells 0 to 5. For 40 cells the content is 20 + 4000 + 780 =
// 4800, so the scroll ends at 4800 - 500 = 4300. At the top, cell 4 starts at 490 and is the last
// in view, and the spare adds cell 5. At the bottom, cell 35 ends at 4310 and is the first in
// view, and the spare adds cell 34. No spare is added beyond the first or last cell.
TEST(RecyclingLayoutTest, FewerEqualAndMoreCellsThanFit) {
    struct Case {
        const char* name;
        int count;
        float maxScroll;
        int pool;
        RecyclingLayout::Range atTop;
        RecyclingLayout::Range atBottom;
    };
    // Content of n cells: 20 + 100n + 20(n - 1); four fit exactly in 480, the viewport holds 500.
    const Case cases[] = {
        {"none", 0, 0.0f, 0, {0, 0}, {0, 0}},
        {"fewer", 2, 0.0f, 2, {0, 2}, {0, 2}},
        {"equal", 4, 0.0f, 4, {0, 4}, {0, 4}},
        {"more", 40, 4300.0f, 8, {0, 6}, {34, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RecyclingLayout layout = Layout(c.count);
        EXPECT_FLOAT_EQ(layout.MaxScroll(), c.maxScroll);
        EXPECT_EQ(layout.PoolSize(), c.pool);
        EXPECT_EQ(layout.Visible(0.0f), c.atTop);
        EXPECT_EQ(layout.Visible(layout.MaxScroll()), c.atBottom);
        // The pool has to cover the range at both ends, or a place in view would have no cell to
        // show it.
        EXPECT_LE(c.atTop.last - c.atTop.first, std::max(c.pool, 0));
        EXPECT_LE(c.atBottom.last - c.atBottom.first, std::max(c.pool, 0));
    }
}

// Alignment shares out the 400 that the viewport has left beside a cell. Cell 10 starts at 1210:
// upper keeps 1210, middle takes off 200 and gives 1010, lower takes off 400 and gives 810.
// Results outside 0 to 4300 are held at the limit: cell 39 starts at 4690 but yields 4300.
TEST(RecyclingLayoutTest, JumpsAlignTheirCellAndStopAtBothEnds) {
    const RecyclingLayout layout = Layout(40);
    struct Case {
        const char* name;
        int index;
        float alignment;
        float scroll;
    };
    const Case cases[] = {
        {"first, upper", 0, 0.0f, 10.0f},
        {"tenth, upper", 10, 0.0f, 1210.0f},
        {"tenth, middle", 10, 0.5f, 1010.0f},
        {"tenth, lower", 10, 1.0f, 810.0f},
        {"first, lower: the top", 0, 1.0f, 0.0f},
        {"before the first", -5, 0.5f, 0.0f},
        {"the last, upper: the bottom", 39, 0.0f, 4300.0f},
        {"past the last", 400, 0.0f, 4300.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(layout.ScrollFor(c.index, c.alignment), c.scroll);
    }
    EXPECT_FLOAT_EQ(Layout(0).ScrollFor(3, 0.5f), 0.0f) << "an empty list stays at its top";
}

// The smallest data item the view accepts. The value is set to the record's index by Fill, which
// is what makes a wrongly bound cell visible.
class Record final : public IReference {
public:
    explicit Record(int v) : value(v) {}
    void Clear() override {}
    int value;
};

// Logic that writes its record's value into a list, one entry per content update.
class Logic final : public ICustomScrollRectCell {
public:
    explicit Logic(std::vector<int>& log) : m_Log(log) {}
    // The cast is unchecked, so a view that uses this logic may be given nothing but Record
    // objects.
    void UpdateContent(IReference* data) override {
        shown = static_cast<Record*>(data)->value;
        m_Log.push_back(shown);
    }
    void UpdatePosition(host::Transform&, float normalized, float) override { this->normalized = normalized; }
    int shown = -1;
    float normalized = 0.0f;

private:
    // A reference to the fixture's m_Updates, shared by the cells' logics, so its entries count
    // content updates of the whole view.
    std::vector<int>& m_Log;
};

class CustomScrollViewTest : public WidgetFixture {
protected:
    // Builds the list with the measures of Layout(): a viewport stretched over 500, cells of 100,
    // spacing 20, padding 10 at both ends. The view comes back started but without data; callers
    // fill it themselves.
    CustomScrollView& Make() {
        host::GameObject* canvas =
            Instantiate(R"({"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
          "children": [ { "name": "List", "rect": { "sizeDelta": [600, 500] },
            "components": [ { "type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": false, "movementType": "clamped" },
                            { "type": "CustomScrollView", "cellSize": 100, "cellPrefab": "Cell", "spacing": 20, "paddingTop": 10, "paddingBottom": 10 } ],
            "children": [
              { "name": "Viewport", "rect": { "stretch": true }, "components": [ { "type": "RectMask" } ],
                "children": [ { "name": "Content", "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1] } } ] },
              { "name": "Cell", "rect": { "sizeDelta": [600, 100] }, "components": [ { "type": "Button" } ] } ] } ] })");
        // Layout gives the rectangles their sizes before the step starts the view, which needs the
        // viewport's height to know how many cells are in sight.
        Host().Ui().Layout();
        Step(0.02f);
        CustomScrollView& view = *canvas->Find("List")->GetComponent<CustomScrollView>();
        // Set before any data arrives, because a cell asks for its logic when it is made. The view
        // gets a bare pointer; the fixture owns the logic through m_Logic.
        view.OnCellInit([this](CustomScrollRectCell&) {
            m_Logic.push_back(std::make_unique<Logic>(m_Updates));
            return m_Logic.back().get();
        });
        return view;
    }
    // The view is handed bare pointers, so the records stay in m_Records after the call. An
    // entry's value is its index, and a count of 0 passes an empty list.
    void Fill(CustomScrollView& view, int count) {
        m_Records.clear();
        std::vector<IReference*> items;
        for (int i = 0; i < count; ++i) {
            m_Records.push_back(std::make_unique<Record>(i));
        }
        for (auto& record : m_Records) {
            items.push_back(record.get());
        }
        view.UpdateData(items);
    }
    // The records the active cells show, in the order of their places.
    static std::vector<int> Shown(const CustomScrollView& view) {
        // Pool order says nothing about place, since a reused cell can stand anywhere in the list,
        // hence the pairs sorted by index. Inactive cells and cells without logic are left out.
        std::vector<std::pair<int, int>> shown;
        for (const auto& cell : view.Cells()) {
            if (cell->Object().ActiveSelf() && cell->custom != nullptr) {
                shown.emplace_back(cell->Index(), static_cast<Logic*>(cell->custom)->shown);
                EXPECT_EQ(cell->Index(), shown.back().second) << "a cell shows the record of its place";
            }
        }
        std::sort(shown.begin(), shown.end());
        std::vector<int> values;
        for (const auto& [index, value] : shown) {
            values.push_back(value);
        }
        return values;
    }

    std::vector<std::unique_ptr<Record>> m_Records;
    std::vector<std::unique_ptr<Logic>> m_Logic;
    std::vector<int> m_Updates;
};

TEST_F(CustomScrollViewTest, KeepsOnlyTheCellsInViewAndReusesThemAsTheListMoves) {
    CustomScrollView& view = Make();
    Fill(view, 40);
    EXPECT_EQ(view.DataCount(), 40);
    EXPECT_EQ(Shown(view), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    const std::size_t made = view.Cells().size();

    // Cell 20 starts at 10 + 2400 = 2410. The viewport then ends at 2910 and cell 24, at 2890, is
    // the last in view; with a spare on each side that makes 19 to 25.
    view.JumpTo(20, Alignment::Upper);
    EXPECT_FLOAT_EQ(view.ScrollPosition(), 2410.0f);
    EXPECT_EQ(Shown(view), (std::vector<int>{19, 20, 21, 22, 23, 24, 25}));
    view.JumpTo(400, Alignment::Middle);
    EXPECT_EQ(Shown(view), (std::vector<int>{34, 35, 36, 37, 38, 39}));
    view.JumpTo(-3, Alignment::Lower);
    EXPECT_FLOAT_EQ(view.ScrollPosition(), 0.0f);
    EXPECT_EQ(Shown(view), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // The top needs 6 cells, as there is no spare before the first, while the middle of the list
    // needs 7. One more cell than at the start is therefore allowed.
    EXPECT_LE(view.Cells().size(), made + 1) << "cells are reused, not made per place";
    EXPECT_EQ(view.Cells().size(), m_Logic.size()) << "every cell asked for its logic once";
}

TEST_F(CustomScrollViewTest, FewerRecordsThanFitShowEachOnceAndNoneShowsNothing) {
    CustomScrollView& view = Make();
    Fill(view, 3);
    EXPECT_EQ(Shown(view), (std::vector<int>{0, 1, 2}));
    // Three cells need 20 + 300 + 40 = 360 of the 500, so the jump has no room to move.
    view.JumpTo(2, Alignment::Lower);
    EXPECT_FLOAT_EQ(view.ScrollPosition(), 0.0f) << "nothing to scroll";
    Fill(view, 0);
    EXPECT_TRUE(Shown(view).empty());
}

TEST_F(CustomScrollViewTest, SelectionRefreshesOnlyWhenItChangesAndClicksReportThePlace) {
    CustomScrollView& view = Make();
    Fill(view, 10);
    EXPECT_EQ(view.Context().SelectedIndex, -1);
    std::vector<int> clicked;
    view.OnCellClicked([&clicked](int index) { clicked.push_back(index); });
    // Fill has already logged updates; they must go, or the check after the selection would pass
    // without any refresh.
    m_Updates.clear();
    view.UpdateSelection(2);
    EXPECT_EQ(view.Context().SelectedIndex, 2);
    EXPECT_FALSE(m_Updates.empty());
    m_Updates.clear();
    view.UpdateSelection(2);
    EXPECT_TRUE(m_Updates.empty()) << "the same index refreshes nothing";

    // Cells are looked up by the place they show, not by their position in the pool. The callback
    // must then report that same place.
    for (const auto& cell : view.Cells()) {
        if (cell->Index() == 1) {
            cell->Object().GetComponent<host::Button>()->Press();
        }
    }
    EXPECT_EQ(clicked, std::vector<int>{1});
}

TEST_F(CustomScrollViewTest, ACellMadeBeforeItsLogicIgnoresContentAndScrollToArrivesOverTime) {
    host::GameObject* canvas = nullptr;
    {
        CustomScrollView& view = Make();
        canvas = &view.GetGameObject();
        // Takes away the initializer set by Make before Fill causes cells to be made, so they keep
        // a null custom and content updates have nowhere to go.
        view.OnCellInit(nullptr);
        Fill(view, 40);
        for (const auto& cell : view.Cells()) {
            EXPECT_EQ(cell->custom, nullptr);
        }
        EXPECT_TRUE(m_Updates.empty());
        // The selection moves to 10 at once, while the position takes the 0.5 s. After 0.25 s it
        // lies strictly between 0 and 1210; the further 0.3 s passes the end, and it must rest on
        // exactly 1210.
        view.ScrollTo(10, 0.5f, host::Ease::OutCubic, Alignment::Upper);
        EXPECT_EQ(view.Context().SelectedIndex, 10);
        Step(0.25f);
        EXPECT_GT(view.ScrollPosition(), 0.0f);
        EXPECT_LT(view.ScrollPosition(), 1210.0f);
        Step(0.3f);
        EXPECT_FLOAT_EQ(view.ScrollPosition(), 1210.0f);
    }
    // A value outside the named alignments falls back to 0.5, the middle.
    EXPECT_FLOAT_EQ(CustomScrollView::GetAlignment(static_cast<Alignment>(7)), 0.5f);
    EXPECT_NE(canvas, nullptr);
}

} // namespace
} // namespace brumbix::test
