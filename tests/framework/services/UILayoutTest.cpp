/*
 * Checks how layout components place things: children on a circle, edges and positions that shift
 * on a notched display, and a curve holder reached through a static instance. The fixture parses
 * one JSON screen into a template before each test, and the notch and curve tests instantiate it
 * in a world of their own. The notch answer is a static override on the two extend classes, so the
 * notch test sets it before Instantiate, and TearDown clears it because it would otherwise carry
 * over into the next test.
 */
#include "framework/services/ui/layout/AnimCurves.h"
#include "framework/services/ui/layout/CircleLayoutGroup.h"
#include "framework/services/ui/layout/ParentEdgeExtend.h"
#include "framework/services/ui/layout/PositionExtend.h"
#include "host/scene/RectTransform.h"
#include "host/scene/TemplateLoader.h"
#include "host/scene/World.h"

#include <gtest/gtest.h>

namespace brumbix {
namespace {

constexpr const char* kScreen = R"({
  "name": "Screen", "rect": {},
  "components": [ { "type": "AnimCurves", "SpinCurve": [[0, 0, 0, 2], [1, 1, 0, 0]] } ],
  "children": [
    { "name": "Top", "rect": { "offsetMax": [-5, -6] },
      "components": [ { "type": "ParentEdgeExtend", "edge": 2, "size": 80 } ] },
    { "name": "Right", "rect": { "offsetMax": [-5, -6] },
      "components": [ { "type": "ParentEdgeExtend", "edge": 1, "size": 40 } ] },
    { "name": "Left", "rect": { "offsetMax": [-5, -6] },
      "components": [ { "type": "ParentEdgeExtend", "edge": 0, "size": 40 } ] },
    { "name": "Badge", "rect": { "anchoredPosition": [1, 2] },
      "components": [ { "type": "PositionExtend", "anchoredPosition": [30, -90] } ] }
  ]
})";

class UILayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::TemplateLoad load = host::LoadTemplate("Screen", kScreen);
        ASSERT_TRUE(load) << load.error();
        screen = std::move(load).value();
    }
    void TearDown() override {
        ParentEdgeExtend::SetIsNotchScreen(std::nullopt);
        PositionExtend::SetIsNotchScreen(std::nullopt);
    }
    // Dereferences the result of Find unchecked, so path must name a child that has a rect.
    static host::Vector2 OffsetMax(host::GameObject& root, const char* path) {
        return root.Find(path)->GetRectTransform()->OffsetMax();
    }

    host::World world;
    std::unique_ptr<host::Template> screen;
};

TEST_F(UILayoutTest, CircleLayoutPlacesChildrenClockwiseFromTheTop) {
    host::GameObject& wheel = world.CreateObject("Wheel");
    for (int i = 0; i < 10; ++i) {
        world.CreateObject("Cell", &wheel);
    }
    auto& circle = wheel.AddComponent<CircleLayoutGroup>();
    // Ten cells share eight places, 45 degrees apart. Index 2 lies at 90 degrees clockwise, (100,
    // 0), and index 4 at 180, (0, -100). Index 9 comes to 405 degrees, which is 45 again, the
    // place of index 1.
    circle.radius = 100;
    circle.childCount = 8;
    circle.ResetChildPosition();
    const auto at = [&](std::size_t i) { return wheel.GetChild(i)->GetTransform().LocalPosition(); };
    EXPECT_NEAR(at(0).x, 0, 1e-3f);
    EXPECT_NEAR(at(0).y, 100, 1e-3f);
    EXPECT_NEAR(at(2).x, 100, 1e-3f);
    EXPECT_NEAR(at(2).y, 0, 1e-3f);
    EXPECT_NEAR(at(4).y, -100, 1e-3f);
    EXPECT_EQ(at(9), at(1));

    circle.startingAngle = -90;
    circle.ResetChildPosition();
    EXPECT_NEAR(at(0).x, -100, 1e-3f);
    // With no places there is no step to compute, so the reset leaves the children where the last
    // one put them. A template that carries the same zero is refused at load.
    circle.childCount = 0;
    circle.ResetChildPosition();
    EXPECT_NEAR(at(0).x, -100, 1e-3f);

    const host::TemplateLoad bad = host::LoadTemplate(
        "Bad", R"({"name": "B", "components": [{"type": "CircleLayoutGroup", "childCount": 0}]})");
    EXPECT_FALSE(bad);
}

TEST_F(UILayoutTest, WithoutANotchNothingMoves) {
    host::GameObject* root = world.Instantiate(*screen, nullptr);
    EXPECT_FALSE(ParentEdgeExtend::IsNotchScreen());
    EXPECT_FALSE(PositionExtend::IsNotchScreen());
    for (const char* path : {"Top", "Right", "Left"}) {
        EXPECT_EQ(OffsetMax(*root, path), (host::Vector2{-5, -6})) << path;
    }
    EXPECT_EQ(root->Find("Badge")->GetRectTransform()->AnchoredPosition(), (host::Vector2{1, 2}));
}

TEST_F(UILayoutTest, OnANotchTheRightAndTopEdgesAreInset) {
    ParentEdgeExtend::SetIsNotchScreen(true);
    PositionExtend::SetIsNotchScreen(true);
    host::GameObject* root = world.Instantiate(*screen, nullptr);
    // Each inset replaces one coordinate and keeps the other: top turns y from -6 into -80, right
    // turns x from -5 into -40. The left edge stays put although it has a size too.
    EXPECT_EQ(OffsetMax(*root, "Top"), (host::Vector2{-5, -80}));
    EXPECT_EQ(OffsetMax(*root, "Right"), (host::Vector2{-40, -6}));
    EXPECT_EQ(OffsetMax(*root, "Left"), (host::Vector2{-5, -6}));
    EXPECT_EQ(root->Find("Badge")->GetRectTransform()->AnchoredPosition(), (host::Vector2{30, -90}));
}

TEST_F(UILayoutTest, TheLastCurvesStartedAreTheInstance) {
    host::GameObject* first = world.Instantiate(*screen, nullptr);
    host::GameObject* second = world.Instantiate(*screen, nullptr);
    world.Update(0.02f, 0.02f);
    ASSERT_NE(AnimCurves::Instance(), nullptr);
    EXPECT_EQ(AnimCurves::Instance(), second->GetComponent<AnimCurves>());
    EXPECT_FLOAT_EQ(AnimCurves::Instance()->SpinCurve.Evaluate(1), 1);
    // The instance is not handed back to the first screen, which is still alive, so readers have
    // to expect null here.
    world.DestroyImmediate(second);
    EXPECT_EQ(AnimCurves::Instance(), nullptr);
    (void)first;
}

} // namespace
} // namespace brumbix
