/*
 * Checks transforms from single rotations up to whole trees and UI rectangles. The first tests
 * turn vectors by Euler angles and read the angles back; the tree tests then hang a child under a
 * moved, turned and scaled parent and compare its world and local placement before and after
 * reparenting. The rectangle test works on a RectTransform alone and shows how offsets, pivot,
 * anchors and size depend on each other. Float comparisons go through the helpers at the top,
 * which allow a small absolute error.
 */
#include "host/scene/RectTransform.h"
#include "host/scene/SceneProbe.h"
#include "host/scene/World.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix::host {
namespace {

// An absolute margin, wide enough for expected values written to six decimals, such as 0.707107.
constexpr float kTolerance = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

// The same rotation, whatever the signs of the quaternion.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b) {
    // For unit quaternions the dot product is the cosine of half the angle between the rotations.
    // It is 1 for equal ones and -1 when the components are negated, which is still the same
    // rotation, hence the absolute value.
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    EXPECT_NEAR(std::abs(dot), 1.0f, kTolerance);
}

TEST(TransformTest, EulerAnglesTurnZThenXThenYAndReadBackInRange) {
    struct Case {
        Vector3 euler;
        Vector3 direction;
        Vector3 turned;
        Vector3 readBack;
    };
    const Case cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}, {0, 90, 0}},
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}, {90, 0, 0}},
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}, {0, 0, 90}},
        // z first, then x: the x axis goes to y, and x's turn tips that towards z.
        {{45, 0, 90}, {1, 0, 0}, {0, 0.707107f, 0.707107f}, {45, 0, 90}},
        {{0, -90, 0}, {1, 0, 0}, {0, 0, 1}, {0, 270, 0}},
        {{30, 400, -20}, {0, 0, 1}, Quaternion::Euler({30, 40, 340}) * Vector3(0, 0, 1), {30, 40, 340}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        const Quaternion q = Quaternion::Euler(c.euler);
        ExpectNear(q * c.direction, c.turned);
        // Angles come back between 0 and 360, so -90 reads as 270 and 400 as 40.
        ExpectNear(q.EulerAngles(), c.readBack);
        ExpectSameRotation(Quaternion::Euler(q.EulerAngles()), q);
    }
}

TEST(TransformTest, LocalEulerAnglesKeepWhatWasSetUntilTheRotationIsSetOtherwise) {
    World world;
    Transform& transform = world.CreateObject("T").GetTransform();
    // Turning by steps past 0 must not jump to 359 and back.
    transform.SetLocalEulerAngles({0, -3, 0});
    ExpectNear(transform.LocalEulerAngles(), {0, -3, 0});
    // A quaternion carries no memory of the angles it came from, so the same turn now reads back
    // as 360 - 3 = 357.
    transform.SetLocalRotation(Quaternion::Euler({0, -3, 0}));
    ExpectNear(transform.LocalEulerAngles(), {0, 357, 0});
}

// The child's world position follows from scale, turn, then move: (1, 0, 0) doubles to (2, 0, 0),
// the 90 degree turn about y makes it (0, 0, -2), and the parent's position gives (10, 0, -2).
class TransformTreeTest : public ::testing::Test {
protected:
    TransformTreeTest()
        : m_Parent(m_World.CreateObject("Parent")), m_Other(m_World.CreateObject("Other")),
          m_Child(m_Parent.CreateChild("Child")) {
        Transform& parent = m_Parent.GetTransform();
        parent.SetLocalPosition({10, 0, 0});
        parent.SetLocalEulerAngles({0, 90, 0});
        parent.SetLocalScale({2, 2, 2});
        m_Other.GetTransform().SetLocalPosition({0, 5, 0});
        m_Child.GetTransform().SetLocalPosition({1, 0, 0});
    }

    // Declared first because the constructor creates the objects through it, and members are
    // initialised in declaration order. The child likewise needs its parent reference set before
    // it.
    World m_World;
    GameObject& m_Parent;
    GameObject& m_Other;
    GameObject& m_Child;
};

TEST_F(TransformTreeTest, WorldPlacementComposesTheChain) {
    Transform& child = m_Child.GetTransform();
    ExpectNear(child.Position(), {10, 0, -2});
    ExpectNear(child.LossyScale(), {2, 2, 2});
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(child.Up(), {0, 1, 0});
    ExpectNear(child.InverseTransformPoint(child.TransformPoint({3, 4, 5})), {3, 4, 5});

    // This is the parent's own position, so the local one must become zero.
    child.SetPosition({10, 0, 0});
    ExpectNear(child.LocalPosition(), {0, 0, 0});
    // To face along the world axes the child has to undo its parent's 90 degrees, hence the local
    // -90.
    child.SetRotation(Quaternion::Identity());
    ExpectSameRotation(child.LocalRotation(), Quaternion::Euler({0, -90, 0}));
}

TEST_F(TransformTreeTest, SetParentKeepsTheWorldPlacementOrTheLocalOne) {
    struct Case {
        bool keepWorld;
        Vector3 local;
        Vector3 world;
        Vector3 localScale;
    };
    // Keeping the world placement subtracts the new parent's (0, 5, 0) from (10, 0, -2) and moves
    // the old parent's scale of 2 into the child. Keeping the local one leaves (1, 0, 0), which
    // then lies at (1, 5, 0).
    const Case cases[] = {
        {true, {10, -5, -2}, {10, 0, -2}, {2, 2, 2}},
        {false, {1, 0, 0}, {1, 5, 0}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keepWorld);
        GameObject& child = m_Parent.CreateChild("Moved");
        child.GetTransform().SetLocalPosition({1, 0, 0});
        child.SetParent(&m_Other, c.keepWorld);
        ASSERT_EQ(child.Parent(), &m_Other);
        ExpectNear(child.GetTransform().LocalPosition(), c.local);
        ExpectNear(child.GetTransform().Position(), c.world);
        ExpectNear(child.GetTransform().LocalScale(), c.localScale);
        child.DestroyImmediate();
    }
}

TEST_F(TransformTreeTest, SetParentRefusesCyclesAndMovesToTheTopLevel) {
    test::LogCapture console;
    // The child lies below the parent, so this would close a loop. The call logs an error and
    // leaves both links as they were.
    m_Parent.SetParent(&m_Child);
    EXPECT_EQ(console.Marked(),
              std::vector<std::string>{"E SetParent: \"Parent\" cannot move under \"Child\"."});
    EXPECT_EQ(m_Parent.Parent(), nullptr);
    EXPECT_EQ(m_Child.Parent(), &m_Parent);

    m_Child.SetParent(nullptr, true);
    EXPECT_EQ(m_Child.Parent(), nullptr);
    ExpectNear(m_Child.GetTransform().LocalPosition(), {10, 0, -2});
    // An object moved to the top level goes to the end of the root list.
    EXPECT_EQ(m_World.RootObjects().back().get(), &m_Child);
}

TEST(RectTransformTest, OffsetsMoveOneCornerEach) {
    RectTransform rect;
    rect.SetPivot({0.25f, 0.5f});
    rect.SetAnchoredPosition({10, 20});
    rect.SetSizeDelta({100, 40});
    // The corners lie around the anchored position by pivot times size: 10 - 0.25 * 100 = -15 on
    // the left and 10 + 0.75 * 100 = 85 on the right.
    ExpectNear(rect.OffsetMin(), {-15, 0});
    ExpectNear(rect.OffsetMax(), {85, 40});

    // Moving one corner must change size and anchored position together, or the opposite corner
    // would move too.
    rect.SetOffsetMin({-25, -10});
    ExpectNear(rect.OffsetMin(), {-25, -10});
    ExpectNear(rect.OffsetMax(), {85, 40});
    rect.SetOffsetMax({95, 30});
    ExpectNear(rect.OffsetMin(), {-25, -10});
    ExpectNear(rect.OffsetMax(), {95, 30});
    // The width is 95 - (-25) = 120 and the height 30 - (-10) = 40.
    ExpectNear(rect.SizeDelta(), {120, 40});

    rect.Stretch();
    ExpectNear(rect.AnchorMin(), {0, 0});
    ExpectNear(rect.AnchorMax(), {1, 1});
    ExpectNear(rect.OffsetMin(), {0, 0});
    ExpectNear(rect.OffsetMax(), {0, 0});
}

} // namespace
} // namespace brumbix::host
