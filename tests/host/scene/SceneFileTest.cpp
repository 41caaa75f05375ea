/*
 * Feeds scene descriptions written as JSON through the SceneLoader and checks what arrives in the
 * World. A loaded scene has its objects under a root of its own as soon as LoadAsync returns, and
 * a description that cannot be built leaves neither a loaded scene nor a root behind.
 */
#include "host/asset/JsonAsset.h"
#include "host/asset/SceneLoader.h"
#include "host/scene/World.h"

#include <gtest/gtest.h>
#include <memory>

namespace brumbix::host {
namespace {

// The text must be well-formed JSON, because parse throws otherwise. The refused scenes below are
// therefore wrong in content, not in syntax.
std::shared_ptr<const SceneAsset> Scene(const char* name, const char* text) {
    return std::make_shared<SceneAsset>(name, nlohmann::json::parse(text));
}

TEST(SceneFileTest, LoadedScenesPutTheirObjectsInTheWorldAndUnloadingTakesThemOut) {
    World world;
    SceneLoader scenes;
    scenes.SetWorld(&world);
    ASSERT_NE(scenes.LoadAsync("Game", Scene("Game", R"({"name": "Game", "objects": [
                                   {"name": "Main Camera", "position": [0, 1, -6]},
                                   {"name": "Road", "children": [{"name": "Stripe"}]}]})"),
                               LoadSceneMode::Single),
              nullptr);
    GameObject* root = world.SceneRoot("Game");
    ASSERT_NE(root, nullptr);
    // Only the two top-level objects count; Stripe is a child of Road and is found by its path.
    ASSERT_EQ(root->ChildCount(), 2u);
    EXPECT_EQ(root->GetChild(0)->Name(), "Main Camera");
    EXPECT_NE(root->Find("Road/Stripe"), nullptr);

    ASSERT_NE(scenes.LoadAsync("Overlay", Scene("Overlay", R"({"objects": []})"), LoadSceneMode::Additive),
              nullptr);
    EXPECT_EQ(world.LoadedScenes(), (std::vector<std::string>{"Game", "Overlay"}));
    // The name differs in case from the loaded "Game" and still unloads it.
    ASSERT_NE(scenes.UnloadAsync("game"), nullptr);
    EXPECT_EQ(world.SceneRoot("Game"), nullptr);
    EXPECT_FALSE(scenes.IsLoaded("Game"));
}

TEST(SceneFileTest, ASceneWhoseObjectsDoNotBuildIsNotLoaded) {
    World world;
    SceneLoader scenes;
    scenes.SetWorld(&world);
    // In turn: "objects" that is not an array, an object with an unknown key, and a scene that is
    // not a JSON object.
    for (const char* text :
         {R"({"objects": {"name": "x"}})", R"({"objects": [{"name": "a", "bogus": 1}]})", R"([1, 2])"}) {
        EXPECT_EQ(scenes.LoadAsync("Broken", Scene("Broken", text), LoadSceneMode::Single), nullptr) << text;
        EXPECT_FALSE(scenes.IsLoaded("Broken"));
        EXPECT_EQ(world.SceneRoot("Broken"), nullptr);
    }
}

} // namespace
} // namespace brumbix::host
