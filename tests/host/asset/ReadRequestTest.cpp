/*
 * Tests reading a file off the calling thread and keeping track of loaded scenes. A read is
 * started, polled through WaitDone and then asked for its error flag and bytes, in that order. The
 * scene half needs no files: it hands ready-made assets to the loader and checks which names
 * remain loaded.
 */
#include "host/asset/ReadRequest.h"

#include "host/asset/AssetTestBytes.h"
#include "host/asset/SceneLoader.h"
#include "support/TempFolder.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace brumbix::host {
namespace {

// Polls once a millisecond and gives up after ten seconds, so a read that never finishes fails the
// test instead of hanging the run.
bool WaitDone(ReadRequest& request) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request.IsDone()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(ReadRequestTest, ReadsAWholeFileInTheBackground) {
    test::TempFolder folder;
    test::WriteFileText(folder.Path() / "a.bin", "archive bytes");
    auto request = FileReadRequest::Start((folder.Path() / "a.bin").string());
    ASSERT_TRUE(WaitDone(*request));
    EXPECT_FALSE(request->HasError());
    EXPECT_EQ(request->TakeBytes(), test::Bytes("archive bytes"));
}

TEST(ReadRequestTest, AMissingFileOrAFolderEndsWithAnError) {
    test::TempFolder folder;
    for (const auto& path : {folder.Path() / "missing.bin", folder.Path()}) {
        auto request = FileReadRequest::Start(path.string());
        ASSERT_TRUE(WaitDone(*request));
        EXPECT_TRUE(request->HasError()) << path;
        EXPECT_TRUE(request->TakeBytes().empty());
    }
}

TEST(SceneLoaderTest, SingleReplacesAdditiveAddsAndUnloadNeedsALoadedScene) {
    // One asset serves under three names, since the loader tells scenes apart by the name passed
    // in.
    auto scene = std::make_shared<const SceneAsset>("S", nlohmann::json::object());
    SceneLoader scenes;
    EXPECT_EQ(scenes.LoadAsync("A", nullptr, LoadSceneMode::Single), nullptr);
    ASSERT_NE(scenes.LoadAsync("A", scene, LoadSceneMode::Single), nullptr);
    ASSERT_NE(scenes.LoadAsync("B", scene, LoadSceneMode::Additive), nullptr);
    EXPECT_EQ(scenes.Loaded().size(), 2u);
    // Single drops both A and B, so the count goes from 2 to 1 and the later unload of A finds
    // nothing.
    ASSERT_NE(scenes.LoadAsync("C", scene, LoadSceneMode::Single), nullptr);
    EXPECT_EQ(scenes.Loaded().size(), 1u);
    EXPECT_TRUE(scenes.IsLoaded("C"));
    EXPECT_EQ(scenes.UnloadAsync("A"), nullptr);
    auto unload = scenes.UnloadAsync("C");
    ASSERT_NE(unload, nullptr);
    EXPECT_TRUE(unload->IsDone());
    EXPECT_TRUE(scenes.Loaded().empty());
}

} // namespace
} // namespace brumbix::host
