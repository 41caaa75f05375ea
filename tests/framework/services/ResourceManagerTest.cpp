/*
 * Checks the resource facade itself: which back end each mode creates, and which calls it turns
 * away before they reach one. Refused calls show up only as error lines in m_Log, so the tests
 * compare whole log lists and make sure that no callback ran. Apart from the mode switches nothing
 * is loaded here, so no sample content is written or packed.
 */
#include "framework/services/ResourceTestFixture.h"
#include "framework/services/resource/BundleResourceManager.h"
#include "framework/services/resource/EditorRescouceManager.h"
#include "framework/services/resource/ResourceLoadManager.h"

namespace brumbix {
namespace {

using ResourceManagerTest = test::ResourceTestFixture;

ResourceManager& Resource() {
    return GameEntry::Resource();
}

TEST_F(ResourceManagerTest, WithoutABackEndEveryCallIsRefusedAndNothingCallsBack) {
    bool called = false;
    const auto asset = [&](const auto&, const std::any&) { called = true; };
    Resource().InitResources([&] { called = true; });
    Resource().LoadAsset("Text/Hello.txt", std::any(), asset);
    Resource().LoadAsset("Text/Hello.txt", host::AssetKind::Text, std::any(), asset);
    Resource().LoadScene("Scene/Level.scene", 0, std::any(),
                         [&](const std::string&, const std::any&) { called = true; });
    EXPECT_FALSE(Resource().HasAsset("Text/Hello.txt"));
    Resource().UnloadAsset("Text/Hello.txt");
    Resource().UnloadScene("Scene/Level.scene", std::any(), [&](const std::any&) { called = true; });
    Resource().ClearUnusedAsset();
    // Eight calls were made above, HasAsset and UnloadAsset among them, and each logs this line
    // exactly once.
    EXPECT_EQ(m_Log.Errors(), std::vector<std::string>(8, "Asset Loader is invalid."));
    // Gives a callback that was wrongly queued the chance to run before the flag is read. Shutdown
    // without a back end must add no ninth line.
    Frame();
    Resource().Shutdown();
    EXPECT_FALSE(called);
    EXPECT_EQ(m_Log.Errors().size(), 8u);
}

TEST_F(ResourceManagerTest, EmptyPathsAreQuietForHasAndUnload) {
    // No back end is set yet and still no error is logged, so the empty path has to be tested
    // before the back end is.
    EXPECT_FALSE(Resource().HasAsset(""));
    Resource().UnloadAsset("");
    UseMode(EResourceMode::StreamingAssets);
    EXPECT_FALSE(Resource().HasAsset(""));
    Resource().UnloadAsset("");
    EXPECT_TRUE(m_Log.Errors().empty());
    bool called = false;
    // Loading is stricter than asking or unloading: an empty path is an error here, and the
    // callback is dropped rather than called with null.
    Resource().LoadAsset("", std::any(), [&](const auto&, const std::any&) { called = true; });
    EXPECT_EQ(m_Log.Errors(), std::vector<std::string>{"Asset path is invalid."});
    Frame();
    EXPECT_FALSE(called);
}

TEST_F(ResourceManagerTest, TheModePicksTheBackEndAndAnUnknownModeKeepsIt) {
    UseMode(EResourceMode::Resources);
    auto* builtin = dynamic_cast<ResourceLoadManager*>(Resource().AssetLoader());
    ASSERT_NE(builtin, nullptr);
    // The number of loads per frame depends on the back end: five for the built-in loader, one for
    // the development loader.
    EXPECT_EQ(builtin->LoadAssetCountPerFrame(), 5);
    UseMode(EResourceMode::Editor);
    auto* editor = dynamic_cast<EditorRescouceManager*>(Resource().AssetLoader());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->LoadAssetCountPerFrame(), 1);
    UseMode(EResourceMode::AssetBundle);
    EXPECT_NE(dynamic_cast<BundleResourceManager*>(Resource().AssetLoader()), nullptr);
    UseMode(EResourceMode::StreamingAssets);
    IResourceManager* archives = Resource().AssetLoader();
    EXPECT_NE(dynamic_cast<BundleResourceManager*>(archives), nullptr);
    // The value 7 is cast in to stand outside the four modes. The pointer comparison shows that
    // the current back end is kept, not replaced by a new one of the same type.
    Resource().Initialize(static_cast<EResourceMode>(7));
    EXPECT_EQ(Resource().AssetLoader(), archives);
    Resource().Shutdown();
    EXPECT_EQ(Resource().AssetLoader(), nullptr);
}

// One wrong call and the single, complete error line it must log.
struct MisuseCase {
    const char* label;
    std::function<void()> call;
    const char* error;
};

TEST_F(ResourceManagerTest, MisuseIsLoggedAndDropped) {
    // Valid callbacks, so that each case that uses them is wrong in its path alone.
    const auto scene = [](const std::string&, const std::any&) {};
    const auto unload = [](const std::any&) {};
    const std::vector<MisuseCase> cases = {
        {"asset without callback", [] { Resource().LoadAsset("Text/Hello.txt", std::any(), nullptr); },
         "Load asset callback is invalid."},
        {"scene without path", [&] { Resource().LoadScene("", 0, std::any(), scene); },
         "Scene asset name is invalid"},
        {"scene of another extension", [&] { Resource().LoadScene("Scene/Level.txt", 0, std::any(), scene); },
         "Scene asset name 'Scene/Level.txt' is invalid"},
        {"scene without callback", [] { Resource().LoadScene("Scene/Level.scene", 0, std::any(), nullptr); },
         "Load scene callback is invalid"},
        {"unload without path", [&] { Resource().UnloadScene("", std::any(), unload); },
         "Scene asset name is invalid"},
        {"unload of another extension", [&] { Resource().UnloadScene("Scene/Level", std::any(), unload); },
         "Scene asset name 'Scene/Level' is invalid"},
        {"unload without callback", [] { Resource().UnloadScene("Scene/Level.scene", std::any(), nullptr); },
         "Load scene callback is invalid"},
    };
    // Without a back end every case would log "Asset Loader is invalid." instead of its own
    // message.
    UseMode(EResourceMode::StreamingAssets);
    for (const MisuseCase& c : cases) {
        // Cleared for each case, because the comparison below expects exactly one line.
        m_Log.Clear();
        c.call();
        EXPECT_EQ(m_Log.Errors(), std::vector<std::string>{c.error}) << c.label;
    }
    auto* archives = dynamic_cast<BundleResourceManager*>(Resource().AssetLoader());
    // Logging alone is not enough: a refused call must leave no load or parse task behind in the
    // back end.
    EXPECT_TRUE(archives->WaitingLoads().empty());
    EXPECT_TRUE(archives->ParseTasks().empty());
}

} // namespace
} // namespace brumbix
