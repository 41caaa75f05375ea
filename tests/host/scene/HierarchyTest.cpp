/*
 * Checks lookup by path and by name, sibling order, component queries and the search for active
 * objects on a small tree, then the calls a world refuses. The fixture builds the tree anew for
 * each test. Names occur twice and one Hand is inactive, so the order of a search and the active
 * flags change the result.
 */
#include "host/scene/RectTransform.h"
#include "host/scene/SceneProbe.h"
#include "host/scene/World.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix::host {
namespace {

using test::Probe;

// The value tells which marker a query found. Its default lets GetOrAddComponent create one
// without arguments.
class Marker : public CopyableComponent<Marker> {
public:
    explicit Marker(int value = 0) : value(value) {}
    int value;
};

// Root
//   Body            (Marker 1)
//     Arm
//       Hand        (Marker 2, inactive)
//   Body            (Marker 3)
//     Arm
//       Finger
//   Hand
class HierarchyTest : public ::testing::Test {
protected:
    HierarchyTest() : m_Root(m_World.CreateObject("Root")) {
        GameObject& body = m_Root.CreateChild("Body");
        body.AddComponent<Marker>(1);
        GameObject& hand = body.CreateChild("Arm").CreateChild("Hand");
        hand.AddComponent<Marker>(2);
        hand.SetActive(false);
        GameObject& second = m_Root.CreateChild("Body");
        second.AddComponent<Marker>(3);
        second.CreateChild("Arm").CreateChild("Finger");
        m_Root.CreateChild("Hand");
    }

    // Walks up to the top and puts each parent in front, giving for example "Root#1/Body#0". The
    // sibling indexes keep objects of the same name apart, and null becomes "none".
    static std::string PathOf(const GameObject* object) {
        if (object == nullptr) {
            return "none";
        }
        std::string path = object->Name() + "#" + std::to_string(object->SiblingIndex());
        for (const GameObject* up = object->Parent(); up != nullptr; up = up->Parent()) {
            path = up->Name() + "#" + std::to_string(up->SiblingIndex()) + "/" + path;
        }
        return path;
    }

    // The world must stay declared before m_Root, which is bound to an object the world creates;
    // members are initialised in this order.
    World m_World;
    GameObject& m_Root;
};

TEST_F(HierarchyTest, FindsByPathThenByDepthFirstName) {
    struct Case {
        const char* query;
        std::string byPath;
        std::string deep;
    };
    const Case cases[] = {
        {"Body", "Root#1/Body#0", "Root#1/Body#0"},
        // The first Body has no Finger: the path goes on in the second one.
        {"Body/Arm/Finger", "Root#1/Body#1/Arm#0/Finger#0", "none"},
        // Depth first: the Hand deep in the first Body comes before the Root's own Hand.
        {"Hand", "Root#1/Hand#2", "Root#1/Body#0/Arm#0/Hand#0"},
        {"Finger", "none", "Root#1/Body#1/Arm#0/Finger#0"},
        {"Body/Missing", "none", "none"},
        {"", "none", "none"},
    };
    // Find starts at the children, so "Finger" alone is not found by path. FindDeep compares
    // single names and finds nothing for a query with slashes. Root is #1 among the top-level
    // objects.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(PathOf(m_Root.Find(c.query)), c.byPath);
        EXPECT_EQ(PathOf(m_Root.FindDeep(c.query)), c.deep);
    }
}

TEST_F(HierarchyTest, SiblingIndexMovesWithinTheChildren) {
    GameObject* hand = m_Root.GetChild(2);
    hand->SetAsFirstSibling();
    EXPECT_EQ(PathOf(m_Root.GetChild(0)), "Root#1/Hand#0");
    hand->SetSiblingIndex(1);
    EXPECT_EQ(hand->SiblingIndex(), 1);
    // An index past the end is clamped to the last place, 2 of three children, while GetChild
    // below gives null for one out of range.
    hand->SetSiblingIndex(99);
    EXPECT_EQ(hand->SiblingIndex(), 2);
    EXPECT_EQ(m_Root.GetChild(3), nullptr);
}

TEST_F(HierarchyTest, ComponentQueriesFollowTreeOrderAndTheActiveFlags) {
    const auto values = [](const std::vector<Marker*>& markers) {
        std::vector<int> result;
        for (const Marker* marker : markers) {
            result.push_back(marker->value);
        }
        return result;
    };
    // Depth first gives 1, 2, 3. Without inactive objects the 2 drops out, as it sits on the
    // inactive Hand.
    EXPECT_EQ(values(m_Root.GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(values(m_Root.GetComponentsInChildren<Marker>(false)), (std::vector<int>{1, 3}));
    EXPECT_EQ(m_Root.GetComponentInChildren<Marker>()->value, 1);
    // Without "InChildren" only the object's own components are searched, and Root has no marker
    // yet.
    EXPECT_EQ(m_Root.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(m_Root.GetComponent<Transform>(), &m_Root.GetTransform());
    // The object asked is included: Root and its seven descendants make 8.
    EXPECT_EQ(m_Root.GetComponentsInChildren<Transform>(true).size(), 8u);

    Marker& added = m_Root.GetOrAddComponent<Marker>();
    EXPECT_EQ(&m_Root.GetOrAddComponent<Marker>(), &added);
    // The transform can be queried like a component but is not counted as one.
    EXPECT_EQ(m_Root.ComponentCount(), 1u);
}

TEST_F(HierarchyTest, FindActiveSearchesEveryTopLevelObject) {
    EXPECT_EQ(m_World.FindActive("Finger"), m_Root.Find("Body/Arm/Finger"));
    // The inactive Hand in the first Body is passed over, although FindDeep returns it.
    EXPECT_EQ(m_World.FindActive("Hand"), m_Root.GetChild(2));
    EXPECT_EQ(m_World.FindActive("Persistent"), &m_World.PersistentRoot());
    m_Root.SetActive(false);
    // Finger's own flag is still set; switching off Root is enough to hide everything below it.
    EXPECT_EQ(m_World.FindActive("Finger"), nullptr);
}

TEST(HierarchyRefusalTest, TemplatesAndForeignParentsAreRefused) {
    // Set up before the first refused call, because the check at the end compares the complete
    // list of messages in order.
    test::LogCapture console;
    World world;
    World other;
    GameObject& foreign = other.CreateObject("Foreign");
    // Made without a world, so it acts as a template.
    GameObject detached("Detached", TransformKind::Rect);
    EXPECT_NE(detached.GetRectTransform(), nullptr);

    EXPECT_EQ(world.Instantiate(detached, &foreign), nullptr);
    // Unlike Instantiate, which returns null, CreateObject still makes the object and puts it at
    // the top level.
    GameObject& made = world.CreateObject("Made", &foreign);
    EXPECT_EQ(made.Parent(), nullptr);
    EXPECT_EQ(made.GetWorld(), &world);
    made.SetParent(&foreign);
    EXPECT_EQ(made.Parent(), nullptr);
    EXPECT_EQ(made.AddComponent(nullptr), nullptr);
    // An object has its transform from the start, so a second one is refused in the same way as an
    // empty component.
    EXPECT_EQ(made.AddComponent(std::make_unique<Transform>()), nullptr);

    // Nothing of the lifecycle runs on a template, whatever is done to it.
    std::vector<std::string> trace;
    // The probe gets the trace to write to, so an entry would show that a lifecycle call ran.
    detached.AddComponent<Probe>(&trace);
    detached.SetActive(false);
    detached.SetActive(true);
    detached.Destroy();
    EXPECT_TRUE(trace.empty());
    world.PersistentRoot().DestroyImmediate();
    EXPECT_FALSE(world.PersistentRoot().IsDestroyed());
    // The calls on the template add no message: the list goes from AddComponent straight to the
    // persistent root.
    EXPECT_EQ(console.Marked(),
              (std::vector<std::string>{
                  "E Instantiate: the parent \"Foreign\" is destroyed or belongs to another world.",
                  "E CreateObject: the parent of \"Made\" belongs to another world; made at the top level.",
                  "E SetParent: \"Made\" cannot move under \"Foreign\".",
                  "E AddComponent: \"Made\" takes no empty component and no second transform.",
                  "E AddComponent: \"Made\" takes no empty component and no second transform.",
                  "E DestroyImmediate: the persistent root stays for the whole run.",
              }));
}

} // namespace
} // namespace brumbix::host
