/*
 * Checks where the layout puts rectangles on screen and how it follows later changes. A table of
 * anchor, pivot and offset cases runs on a portrait and a square screen, and single tests cover
 * canvas scaling, moves, re-parenting, inactive subtrees and turned or scaled parents. The tests
 * build objects through the fixture, call Layout, then compare pixel boxes or transform positions.
 * Layout has to run again after a change before its effect can be read, so nearly every step is a
 * change, a layout and a check.
 */
#include "UiFixture.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Image.h"

#include <cmath>

namespace brumbix::host::test {
namespace {

// Anchors and pivot are fractions from 0 to 1, position and sizeDelta are canvas units, and the
// two expected boxes are pixels with y up. On an axis where the anchors coincide, sizeDelta is the
// size itself; where they are apart it is added to the span between them, so -40 on a 1080 wide
// parent gives 1040. The cases below fill the fields by position, so their order matters.
struct RectCase {
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 position;
    Vector2 sizeDelta;
    ScreenBox portrait; // on 540 x 960: half the 1080 x 1920 reference
    ScreenBox square;   // on 1080 x 1080: the canvas is 1080 wide and only 1080 tall
};

// UiFixture is already a gtest Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class RectLayoutTest : public UiFixture, public ::testing::WithParamInterface<RectCase> {};

// The checks don't stop at the first failure, so a misplaced box reports all of its wrong sides at
// once, with the screen named in the message.
void ExpectBox(const ScreenBox& actual, const ScreenBox& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

TEST_P(RectLayoutTest, PlacesTheRectangleOnBothScreens) {
    const RectCase& c = GetParam();
    GameObject& canvas = MakeCanvas();
    // Stretched over the whole canvas with no margin, so the box is resolved through a parent that
    // itself depends on the screen size.
    GameObject& panel = MakeRect(canvas, "Panel", {0, 0}, {1, 1}, {}, {});
    GameObject& box = MakeRect(panel, "Box", c.anchorMin, c.anchorMax, c.position, c.sizeDelta, c.pivot);
    m_Ui.Layout();
    ExpectBox(BoxOf(box), c.portrait, "540 x 960");
    // The same objects are laid out again rather than rebuilt, which shows that nothing from the
    // first screen size sticks.
    SetScreen(1080, 1080);
    m_Ui.Layout();
    ExpectBox(BoxOf(box), c.square, "1080 x 1080");
}

// TopBar traced on the portrait screen: the canvas is 1920 units tall, the top pivot sits 100
// below its top at 1820, and a height of 200 puts the bottom at 1620, which is 810 pixels at scale
// 0.5. The width is 1080 - 40 = 1040 units, or 520 pixels. The last argument names each test after
// its case, so case names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RectLayoutTest,
                         ::testing::Values(RectCase{"Centred",
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {0, 0},
                                                    {200, 100},
                                                    {220, 455, 100, 50},
                                                    {440, 490, 200, 100}},
                                           RectCase{"CentredMoved",
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {100, -200},
                                                    {200, 100},
                                                    {270, 355, 100, 50},
                                                    {540, 290, 200, 100}},
                                           RectCase{"TopLeftPivot",
                                                    {0, 1},
                                                    {0, 1},
                                                    {0, 1},
                                                    {40, -60},
                                                    {300, 120},
                                                    {20, 870, 150, 60},
                                                    {40, 900, 300, 120}},
                                           RectCase{"Stretched",
                                                    {0, 0},
                                                    {1, 1},
                                                    {0.5f, 0.5f},
                                                    {0, 0},
                                                    {-40, -40},
                                                    {10, 10, 520, 940},
                                                    {20, 20, 1040, 1040}},
                                           RectCase{"TopBar",
                                                    {0, 1},
                                                    {1, 1},
                                                    {0.5f, 1},
                                                    {0, -100},
                                                    {-40, 200},
                                                    {10, 810, 520, 100},
                                                    {20, 780, 1040, 200}},
                                           RectCase{"RightColumn",
                                                    {1, 0},
                                                    {1, 1},
                                                    {1, 0.5f},
                                                    {-10, 0},
                                                    {160, -100},
                                                    {455, 25, 80, 910},
                                                    {910, 50, 160, 980}}),
                         [](const auto& info) { return std::string(info.param.name); });

// TEST_F names a suite after its fixture class, so this empty class keeps the tests below in a
// suite of their own.
class LayoutTest : public UiFixture {};

TEST_F(LayoutTest, RootCanvasScalesTheReferenceToTheScreen) {
    struct ScaleCase {
        int width;
        int height;
        float match;
        float scale;
    };
    // A match of 0 follows the width and 1 the height. On 1080 x 1080 these give 1080 / 1080 = 1
    // and 1080 / 1920 = 0.5625. Halfway is their geometric mean, sqrt(1 x 0.5625) = 0.75, not the
    // average of 0.78125. A screen of the reference's own shape gives 0.5 whatever the match.
    for (const ScaleCase& c :
         {ScaleCase{540, 960, 0.0f, 0.5f}, ScaleCase{540, 960, 1.0f, 0.5f}, ScaleCase{1080, 1080, 0.0f, 1.0f},
          ScaleCase{1080, 1080, 1.0f, 0.5625f}, ScaleCase{1080, 1080, 0.5f, 0.75f}}) {
        EXPECT_NEAR(Canvas::ScaleFor(c.width, c.height, Canvas::kReferenceResolution, c.match), c.scale,
                    1e-4f)
            << c.width << "x" << c.height << " match " << c.match;
    }
    GameObject& canvas = MakeCanvas();
    canvas.GetComponent<Canvas>()->SetMatchWidthOrHeight(1.0f);
    SetScreen(1080, 1080);
    m_Ui.Layout();
    EXPECT_TRUE(canvas.GetComponent<Canvas>()->IsRootCanvas());
    EXPECT_NEAR(canvas.GetComponent<Canvas>()->ScaleFactor(), 0.5625f, 1e-4f);
    // The root covers the screen: 1920 units tall, 1920 wide on a square screen.
    EXPECT_NEAR(canvas.GetRectTransform()->GetRect().height, 1920.0f, 0.01f);
    EXPECT_NEAR(canvas.GetRectTransform()->GetRect().width, 1920.0f, 0.01f);
}

TEST_F(LayoutTest, LocalPositionAndAnchoredPositionMoveTogether) {
    GameObject& canvas = MakeCanvas();
    GameObject& box = MakeBox(canvas, "Box", {0, 0}, {100, 100});
    // Needed before the local position is read below, as that position comes from the parent's
    // rectangle.
    m_Ui.Layout();
    // Moved by its transform (as code or a tween would): the anchored position follows.
    Vector3 local = box.GetTransform().LocalPosition();
    box.GetTransform().SetLocalPosition({local.x + 30.0f, local.y - 10.0f, local.z});
    m_Ui.Layout();
    // The box started at an anchored position of zero, so the shift of the transform is the whole
    // anchored position.
    EXPECT_EQ(box.GetRectTransform()->AnchoredPosition(), (Vector2{30.0f, -10.0f}));
    EXPECT_NEAR(box.GetTransform().LocalPosition().x, local.x + 30.0f, 1e-3f);
    // Moved by its anchored position: the local position follows.
    box.GetRectTransform()->SetAnchoredPosition({-50.0f, 0.0f});
    m_Ui.Layout();
    // Measured from the first local position, not from the moved one: setting the anchored
    // position replaces the earlier shift of 30 instead of adding to it.
    EXPECT_NEAR(box.GetTransform().LocalPosition().x, local.x - 50.0f, 1e-3f);
    // In pixels at scale 0.5: the screen's centre at 270, less 25 for the 50 units moved, less 25
    // for half of the 100 unit width.
    EXPECT_NEAR(BoxOf(box).x, 270.0f - 25.0f - 25.0f, 0.01f);
    // Re-parented keeping its place on screen: the rectangle stays where it was.
    GameObject& other = MakeRect(canvas, "Other", {0, 0}, {0, 0}, {100, 100}, {10, 10});
    // The new parent needs its own place on screen before the box can be converted to it.
    m_Ui.Layout();
    const ScreenBox before = BoxOf(box);
    // The new parent is small and sits near the bottom-left corner, so a box that merely kept its
    // anchored position would jump there.
    box.SetParent(&other, true);
    m_Ui.Layout();
    EXPECT_NEAR(BoxOf(box).x, before.x, 0.01f);
    EXPECT_NEAR(BoxOf(box).y, before.y, 0.01f);
}

TEST_F(LayoutTest, InactiveSubtreesAreSkipped) {
    GameObject& canvas = MakeCanvas();
    GameObject& shown = MakeBox(canvas, "Shown", {}, {10, 10});
    shown.AddComponent<Image>();
    GameObject& hidden = MakeBox(canvas, "Hidden", {}, {10, 10});
    hidden.AddComponent<Image>();
    GameObject& below = MakeBox(hidden, "Below", {}, {10, 10});
    below.AddComponent<Image>();
    hidden.SetActive(false);
    m_Ui.Layout();
    // Only the parent is switched off, yet the image below it is not counted either.
    EXPECT_EQ(m_Ui.Layouter().GraphicCount(), 1u);
    EXPECT_EQ(m_Ui.Layouter().VisitedCount(), 2u); // the canvas and the shown box
    // The rectangle still has its initial zero size, since no layout has reached this object yet.
    EXPECT_EQ(below.GetRectTransform()->GetRect().width, 0.0f);
    // Turning a subtree on makes the layout stale, and the next look lays it out.
    hidden.SetActive(true);
    EXPECT_FALSE(m_Ui.Layouter().IsCurrent());
    m_Ui.EnsureLayout();
    EXPECT_EQ(m_Ui.Layouter().GraphicCount(), 3u);
    EXPECT_EQ(below.GetRectTransform()->GetRect().width, 10.0f);
}

TEST_F(LayoutTest, RotationAndScaleCarryToTheChildren) {
    GameObject& canvas = MakeCanvas();
    GameObject& wheel = MakeBox(canvas, "Wheel", {}, {400, 400});
    wheel.GetTransform().SetLocalEulerAngles({0, 0, 90});
    wheel.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& spoke = MakeBox(wheel, "Spoke", {100, 0}, {10, 10});
    m_Ui.Layout();
    // 100 units right of the wheel's centre, turned a quarter to the left and doubled: 200 units up.
    const Vector3 at = spoke.GetTransform().Position();
    EXPECT_NEAR(at.x, 270.0f, 0.01f);
    // The 200 canvas units become 100 pixels at scale 0.5, up from the wheel's place at the
    // screen's centre, (270, 480).
    EXPECT_NEAR(at.y, 480.0f + 100.0f, 0.01f);
}

} // namespace
} // namespace brumbix::host::test
