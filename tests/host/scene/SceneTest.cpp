/*
 * Loads scenes from templates into a World and checks hook order, the list of loaded scenes and
 * what survives a change of scene. Objects below the persistent root and loose ones belong to no
 * scene, so a Single load leaves them alone; Clear destroys them too and keeps only the persistent
 * root.
 */
#include "host/scene/SceneProbe.h"
#include "host/scene/Template.h"
#include "host/scene/World.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace brumbix::host {
namespace {

using test::Probe;
using Trace = std::vector<std::string>;

// The name of the template's root does not matter to the tests: the loaded root takes the name
// given to LoadScene.
Template MakeScene(const std::string& object, Trace& trace) {
    auto root = std::make_unique<GameObject>("SceneRoot");
    root->CreateChild(object).AddComponent<Probe>(&trace);
    return Template(object, std::move(root));
}

TEST(SceneTest, LoadingEnablesItsObjectsBeforeReturningAndSingleModeReplacesTheOthers) {
    Trace trace;
    World world;
    const Template login = MakeScene("LoginCamera", trace);
    const Template overlay = MakeScene("Overlay", trace);
    GameObject& entry = world.PersistentRoot().CreateChild("Entry");
    entry.AddComponent<Probe>(&trace);
    Handle<GameObject> loose = world.CreateObject("Loose").GetHandle();
    // Drops the hooks that Entry traced when its probe was added, so that the next comparison sees
    // the load alone.
    trace.clear();

    GameObject* loginRoot = world.LoadScene("Login", login, SceneLoadMode::Single);
    EXPECT_EQ(trace, (Trace{"LoginCamera:create", "LoginCamera:enable"}));
    EXPECT_EQ(loginRoot->Name(), "Login");
    EXPECT_EQ(world.SceneRoot("Login"), loginRoot);
    trace.clear();

    // Its objects already find the scene loaded while they are being created.
    GameObject* seenRoot = nullptr;
    // Built in a lambda that is called on the spot, so the template can be const although its
    // probe first needs an action. The action captures by reference and is copied with the probe,
    // so it writes to the seenRoot of this test.
    const Template checked = [&] {
        auto root = std::make_unique<GameObject>("SceneRoot");
        root->CreateChild("Background").AddComponent<Probe>(&trace).onCreate = [&](Probe&) {
            seenRoot = world.SceneRoot("Game");
        };
        return Template("Game", std::move(root));
    }();
    GameObject* gameRoot = world.LoadScene("Game", checked, SceneLoadMode::Single);
    // The old scene is taken down completely before the first object of the new one is created.
    EXPECT_EQ(trace, (Trace{"LoginCamera:disable", "LoginCamera:destroy", "Background:create",
                            "Background:enable"}));
    EXPECT_EQ(seenRoot, gameRoot);
    EXPECT_EQ(world.LoadedScenes(), Trace{"Game"});
    EXPECT_TRUE(loose);
    EXPECT_FALSE(entry.IsDestroyed());
    trace.clear();

    world.LoadScene("Overlay", overlay, SceneLoadMode::Additive);
    EXPECT_EQ(world.LoadedScenes(), (Trace{"Game", "Overlay"}));
    EXPECT_TRUE(world.UnloadScene("Game"));
    // The scene is already gone, so the second call reports false and adds nothing to the trace
    // checked below.
    EXPECT_FALSE(world.UnloadScene("Game"));
    EXPECT_EQ(trace, (Trace{"Overlay:create", "Overlay:enable", "Background:disable", "Background:destroy"}));
    EXPECT_EQ(world.LoadedScenes(), Trace{"Overlay"});
    EXPECT_EQ(world.SceneRoot("Game"), nullptr);
}

TEST(SceneTest, ClearDestroysEverythingButThePersistentRootItself) {
    Trace trace;
    World world;
    world.PersistentRoot().CreateChild("Entry").AddComponent<Probe>(&trace);
    // The template is a temporary that ends with this statement; the scene lives on as its own
    // copy.
    world.LoadScene("Game", MakeScene("Background", trace), SceneLoadMode::Single);
    world.CreateObject("Loose").AddComponent<Probe>(&trace);
    trace.clear();

    world.Clear();
    // Scene objects go first, then loose ones, and the children of the persistent root last.
    EXPECT_EQ(trace, (Trace{"Background:disable", "Background:destroy", "Loose:disable", "Loose:destroy",
                            "Entry:disable", "Entry:destroy"}));
    // The one root left is the persistent root, now without children.
    EXPECT_EQ(world.RootObjects().size(), 1u);
    EXPECT_EQ(world.PersistentRoot().ChildCount(), 0u);
    EXPECT_TRUE(world.LoadedScenes().empty());
    EXPECT_EQ(world.LiveComponentCount(), 0u);
}

} // namespace
} // namespace brumbix::host
