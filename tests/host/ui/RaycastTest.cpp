#include "UiFixture.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Image.h"
#include "host/ui/RectMask.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Text.h"

namespace brumbix::host::test {
namespace {

class RaycastTest : public UiFixture {
protected:
    GameObject& MakeImage(GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
        GameObject& object = MakeBox(parent, name, position, size);
        object.AddComponent<Image>();
        return object;
    }
    // The name of what a ray cast at a canvas point (units from the top-left) finds; "" for nothing.
    std::string HitAt(float x, float y) {
        GameObject* hit = m_Ui.Raycast(Screen(x, y));
        return hit != nullptr ? hit->Name() : "";
    }
};

TEST_F(RaycastTest, TheLastDrawnOfOverlappingWidgetsIsHit) {
    GameObject& canvas = MakeCanvas();
    MakeImage(canvas, "Back", {}, {400, 400});
    GameObject& front = MakeImage(canvas, "Front", {}, {200, 200});
    GameObject& label = MakeBox(front, "Label", {}, {100, 100});
    label.AddComponent<Text>().SetRaycastTarget(false);
    EXPECT_EQ(HitAt(540, 960), "Front"); // the label lets hits through to its parent
    EXPECT_EQ(HitAt(540 + 150, 960), "Back");
    EXPECT_EQ(HitAt(540 + 250, 960), "");
    front.SetActive(false);
    EXPECT_EQ(HitAt(540, 960), "Back");
}

TEST_F(RaycastTest, CanvasesSortingOnTheirOwnAreHitByTheirOrder) {
    GameObject& low = MakeCanvas("Low", 5);
    GameObject& high = MakeCanvas("High", 10);
    // Made last but sorted lowest.
    GameObject& lowest = MakeCanvas("Lowest", 1);
    MakeImage(lowest, "LowestImage", {}, {300, 300});
    MakeImage(high, "HighImage", {}, {100, 100});
    MakeImage(low, "LowImage", {}, {200, 200});
    // Inside the low canvas, a nested canvas that sorts above everything.
    GameObject& popup = MakeBox(low, "Popup", {0, 0}, {50, 50});
    auto& nested = popup.AddComponent<Canvas>();
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(20);
    MakeImage(popup, "PopupImage", {}, {50, 50});
    // A nested canvas that does not override draws within its parent's order.
    GameObject& inline_ = MakeBox(lowest, "Inline", {0, 300}, {50, 50});
    inline_.AddComponent<Canvas>().SetSortingOrder(99);
    MakeImage(inline_, "InlineImage", {}, {50, 50});
    MakeImage(high, "Cover", {0, 300}, {60, 60});
    EXPECT_EQ(HitAt(540, 960), "PopupImage");
    EXPECT_EQ(HitAt(540 + 40, 960), "HighImage");
    EXPECT_EQ(HitAt(540 + 80, 960), "LowImage");
    EXPECT_EQ(HitAt(540 + 120, 960), "LowestImage");
    EXPECT_EQ(HitAt(540, 960 - 300), "Cover");
    EXPECT_FALSE(inline_.GetComponent<Canvas>()->IsRootCanvas());
}

TEST_F(RaycastTest, CanvasGroupsCanLetHitsThrough) {
    GameObject& canvas = MakeCanvas();
    MakeImage(canvas, "Back", {}, {400, 400});
    GameObject& panel = MakeImage(canvas, "Panel", {}, {300, 300});
    auto& group = panel.AddComponent<CanvasGroup>();
    GameObject& inner = MakeImage(panel, "Inner", {}, {100, 100});
    EXPECT_EQ(HitAt(540, 960), "Inner");
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(HitAt(540, 960), "Back");
    // A group below that ignores its parents blocks again for its own subtree only.
    auto& own = inner.AddComponent<CanvasGroup>();
    own.SetIgnoreParentGroups(true);
    m_Ui.EnsureLayout();
    EXPECT_EQ(HitAt(540, 960), "Inner");
    EXPECT_EQ(HitAt(540 + 100, 960), "Back");
    // Alpha 0 hides but still blocks, as a full-screen catcher of taps needs.
    group.SetBlocksRaycasts(true);
    group.SetAlpha(0.0f);
    m_Ui.Layout();
    EXPECT_EQ(HitAt(540 + 100, 960), "Panel");
}

TEST_F(RaycastTest, AScrollViewHitsOnlyWhatShowsInItsViewport) {
    GameObject& canvas = MakeCanvas();
    MakeImage(canvas, "Back", {}, {1080, 1920});
    GameObject& view = MakeImage(canvas, "View", {}, {400, 400});
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = MakeRect(view, "Content", {0, 1}, {1, 1}, {}, {0, 1200}, {0.5f, 1});
    scroll.SetContent(&content);
    // Rows of 200 from the content's top; the view shows the first two.
    for (int i = 0; i < 6; ++i) {
        MakeRect(content, "Row" + std::to_string(i), {0, 1}, {1, 1},
                 {0, -100.0f - 200.0f * static_cast<float>(i)}, {0, 180})
            .AddComponent<Image>();
    }
    // The view spans y 760..1160 from the top of the canvas.
    EXPECT_EQ(HitAt(540, 860), "Row0");
    EXPECT_EQ(HitAt(540, 1060), "Row1");
    EXPECT_EQ(HitAt(540, 1260), "Back"); // Row2 lies here, cut off by the viewport
    EXPECT_EQ(HitAt(540, 750), "Back");
    // Scrolled by two rows, the third shows where the first was.
    content.GetRectTransform()->SetAnchoredPosition({0, 400});
    m_Ui.Layout();
    EXPECT_EQ(HitAt(540, 860), "Row2");
    EXPECT_EQ(HitAt(540, 660), "Back");
}

TEST_F(RaycastTest, TurnedWidgetsAreHitWithinTheirOwnShape) {
    GameObject& canvas = MakeCanvas();
    GameObject& bar = MakeImage(canvas, "Bar", {}, {400, 40});
    bar.GetTransform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(HitAt(540, 960 - 150), "Bar");
    EXPECT_EQ(HitAt(540 + 150, 960), "");
}

} // namespace
} // namespace brumbix::host::test
