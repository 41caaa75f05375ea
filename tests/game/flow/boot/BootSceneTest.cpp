/*
 * Loads the packed boot scene through a real host and checks what it sets up, or what it reports
 * when the package folder is absent. Both tests follow the same order: host, GameManager, Awake,
 * then BootScene::Load. The first goes on to attach the components and start the game, which leads
 * to scene 10000.
 */
#include "game/flow/boot/BootScene.h"

#include "framework/core/procedure/ProcedureManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/pool/PoolManager.h"
#include "framework/services/registry/FrameworkModules.h"
#include "framework/services/resource/ResourceManager.h"
#include "framework/services/scene/SceneManager.h"
#include "framework/services/ui/UIManager.h"
#include "game/flow/component/LocalizationComponent.h"
#include "game/flow/component/ResourceComponent.h"
#include "game/state/app/GameManager.h"
#include "host/HostServices.h"
#include "host/scene/GameObject.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace brumbix::test {
namespace {

// A path must not be built from a null pointer, so an unset variable falls back to the working
// directory, giving "./assets".
std::filesystem::path PackageFolder() {
    const char* binary = std::getenv("BRUMBIX_BINARY_DIR");
    return std::filesystem::path(binary != nullptr ? binary : ".") / "assets";
}

// The packed boot scene makes the start-up object, and its components set every module up.
TEST(BootSceneTest, ThePackedBootSceneSetsTheModulesUp) {
    // Locals are destroyed in reverse order, so the game goes before the host it refers to, and
    // the host before its folder.
    TempFolder folder;
    host::HostServices host(host::Folders::Make(folder.Path(), PackageFolder()), nullptr,
                            host::FrameTime::Mode::Fixed);
    GameManager game(host);
    game.Awake();
    const host::Result<host::GameObject*> loaded = BootScene::Load(host);
    // A fatal check, because value() below is meaningful only for a successful load.
    ASSERT_TRUE(loaded) << loaded.error();
    host::GameObject* startup = loaded.value();
    EXPECT_EQ(startup->Name(), "GameManager");
    EXPECT_NE(startup->GetComponentInChildren<ResourceComponent>(true), nullptr);
    EXPECT_NE(startup->GetComponentInChildren<LocalizationComponent>(true), nullptr);
    EXPECT_NE(GameEntry::Resource().AssetLoader(), nullptr);
    EXPECT_NE(GameEntry::Pool().PoolHost(), nullptr);
    EXPECT_NE(GameEntry::UI().GetLayer(LayerType::VIEWLayer), nullptr);
    for (int procedure :
         {10000, 10001, 10200, 10201, 10202, 10300, 10301, 10302, 10400, 10401, 10402, 10403}) {
        EXPECT_TRUE(GameEntry::Procedure().HasProcedure(procedure)) << procedure;
    }
    // The attaching comes before Start, and the current scene is looked at only after both.
    game.AttachComponents(*startup);
    game.Start();
    ASSERT_NE(GameEntry::Scene().CurrentScene(), nullptr);
    EXPECT_EQ(GameEntry::Scene().CurrentScene()->Id(), 10000);
}

TEST(BootSceneTest, WithoutThePackageTheReasonNamesTheFile) {
    TempFolder folder;
    // The temporary folder is new and nothing creates "none" in it, so the bundle cannot be found
    // there.
    host::HostServices host(host::Folders::Make(folder.Path(), folder.Path() / "none"), nullptr,
                            host::FrameTime::Mode::Fixed);
    GameManager game(host);
    game.Awake();
    const host::Result<host::GameObject*> loaded = BootScene::Load(host);
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.error().find("boot.assetbundle"), std::string::npos) << loaded.error();
}

} // namespace
} // namespace brumbix::test
