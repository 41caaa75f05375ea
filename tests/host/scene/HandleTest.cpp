/*
 * Fixes how long a Handle can be used. It survives a delayed Destroy until the end of the frame,
 * reads null after each way of destroying its target, and does not pass over to a copy. The same
 * holds for handles to objects, components and transforms.
 */
#include "host/scene/SceneProbe.h"
#include "host/scene/Template.h"
#include "host/scene/World.h"

#include <gtest/gtest.h>
#include <memory>

namespace brumbix::host {
namespace {

using test::Probe;

TEST(HandleTest, ReadsNullOnceTheTargetIsDestroyedHoweverThatHappens) {
    struct Case {
        const char* name;
        void (*destroy)(World&, GameObject&);
    };
    const Case cases[] = {
        {"at once", [](World&, GameObject& object) { object.DestroyImmediate(); }},
        {"at the end of the frame",
         [](World& world, GameObject& object) {
             object.Destroy();
             world.EndOfFrame();
         }},
        {"with its parent", [](World&, GameObject& object) { object.Parent()->DestroyImmediate(); }},
        {"with its scene", [](World& world, GameObject&) { world.UnloadScene("Level"); }},
        {"by a clear", [](World& world, GameObject&) { world.Clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case destroys something, so each gets a world of its own.
        World world;
        const Template level("Level", std::make_unique<GameObject>("Level"));
        GameObject* root = world.LoadScene("Level", level, SceneLoadMode::Single);
        // The target is a child because one of the cases destroys it through its parent.
        GameObject& object = root->CreateChild("Target");
        Handle<GameObject> handle = object.GetHandle();
        Handle<Probe> probe = &object.AddComponent<Probe>();
        Handle<Transform> transform = &object.GetTransform();
        // A handle converted to the base type must go null with the one it came from.
        Handle<Component> asBase = probe;
        ASSERT_TRUE(handle && probe && transform && asBase);

        c.destroy(world, object);
        // From here on only the handles are asked; the plain reference cannot tell that its target
        // is gone.
        EXPECT_FALSE(handle);
        EXPECT_FALSE(probe);
        EXPECT_FALSE(transform);
        EXPECT_FALSE(asBase);
        EXPECT_EQ(handle.operator->(), nullptr);
    }
}

TEST(HandleTest, StaysValidUntilTheEndOfTheFrameAndNamesOneTargetOnly) {
    World world;
    GameObject& object = world.CreateObject("Target");
    Handle<GameObject> handle = object.GetHandle();
    object.Destroy();
    // Destroy only books the destruction; EndOfFrame carries it out.
    EXPECT_FALSE(object.IsDestroyed());
    EXPECT_EQ(handle.Get(), &object);

    // A copy is another target: handles to the source do not follow it.
    GameObject* copy = world.Instantiate(object, nullptr);
    EXPECT_NE(copy->Id(), object.Id());
    EXPECT_FALSE(handle == copy->GetHandle());
    world.EndOfFrame();
    EXPECT_FALSE(handle);
    // The copy was made while the source was waiting to be destroyed, and it does not inherit
    // that.
    EXPECT_TRUE(copy->GetHandle());
}

TEST(HandleTest, AHandleTakenDuringDestructionReadsNull) {
    World world;
    GameObject& object = world.CreateObject("Target");
    Handle<GameObject> late;
    object.AddComponent<Probe>().onDestroy = [&late](Probe& self) {
        // The object still exists while this callback runs, yet a handle taken here must not come
        // out valid afterwards.
        late = self.GetGameObject().GetHandle();
    };
    object.DestroyImmediate();
    EXPECT_FALSE(late);
}

} // namespace
} // namespace brumbix::host
