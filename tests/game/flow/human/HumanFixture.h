/*
 * Gives the human tests the game's real scene and full control over when assets arrive. SetUp only
 * parses the scene, and LoadGameScene builds it in the world, so a test can first install the held
 * loader or start listening to events. With HoldLoads in place, a load stays in a queue until
 * Answer hands it an asset, or null for a failed load, and each release is noted by path.
 */
#pragma once

#include "framework/core/event/EventManager.h"
#include "framework/services/resource/IResourceManager.h"
#include "framework/services/resource/ResourceManager.h"
#include "game/flow/control/ControlFixture.h"
#include "game/flow/human/HumanManager.h"
#include "game/state/event/EventID.h"
#include "host/asset/JsonAsset.h"
#include "host/scene/TemplateLoader.h"
#include "host/scene/World.h"
#include "support/LogCapture.h"

#include <any>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace brumbix::test {

// A loader back-end that keeps every asset request until the test answers it, and counts releases.
class HeldLoader final : public IResourceManager {
public:
    struct Request {
        std::string path;
        std::any userData;
        LoadAssetCallback callback;
    };

    void Initialize(EResourceMode) override {}
    void Update(float, float) override {}
    void Shutdown() override {}
    // Initialisation is reported as done at once, unlike asset loads, which wait for Answer.
    void InitResources(InitResourcesCallback callback) override { callback(); }
    void LoadAsset(const std::string& assetPath, host::AssetKind, int, std::any userData,
                   LoadAssetCallback callback) override {
        requests.push_back({assetPath, std::move(userData), std::move(callback)});
    }
    void LoadScene(const std::string&, int, std::any, LoadSceneCallback) override {}
    bool HasAsset(const std::string&) override { return false; }
    // The same path is added once for each release, so the size of the list is the number of
    // releases.
    void UnloadAsset(const std::string& assetPath) override { unloaded.push_back(assetPath); }
    void UnloadScene(const std::string&, std::any, UnloadSceneCallback) override {}
    void ClearUnusedAsset() override {}

    // Answers the oldest request still waiting.
    void Answer(const std::shared_ptr<host::Asset>& asset) {
        ASSERT_FALSE(requests.empty());
        // The request leaves the queue before its callback runs, because the callback may ask for
        // another asset and so change the vector. It also means that the queue holds unanswered
        // requests only.
        Request request = std::move(requests.front());
        requests.erase(requests.begin());
        request.callback(asset, request.userData);
    }

    std::vector<Request> requests;
    std::vector<std::string> unloaded;
};

inline std::filesystem::path ContentFolder() {
    const char* source = std::getenv("BRUMBIX_SOURCE_DIR");
    // Without the variable, the path starts at the working directory.
    return std::filesystem::path(source != nullptr ? source : ".") / "content";
}

inline std::string ReadContent(const std::string& relative) {
    // Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives
    // an empty string.
    std::ifstream in(ContentFolder() / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A model template asset from JSON text.
inline std::shared_ptr<host::Asset> ModelAsset(const std::string& name, const std::string& json) {
    // Invalid JSON throws here, so a template that should fail to build still has to be
    // well-formed JSON.
    return std::make_shared<host::TemplateAsset>(name, nlohmann::json::parse(json), json);
}

// The game state of a new game of role 1 and the game's own scene loaded in the host's world.
class HumanFixture : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        // Drops what the base set-up logged, so that tests can expect an empty error list.
        m_Log.Clear();
        host::TemplateLoad scene = host::LoadTemplate("Scene/Game", ReadContent("Scene/Game.scene"));
        ASSERT_TRUE(scene) << scene.error();
        m_Scene = std::move(scene).value();
        Game().SetCurrentRole(Roles().Get(1));
    }

    void LoadGameScene() {
        // May be called again for a fresh scene, which points root and manager at the new objects.
        root = World().LoadScene("Game", *m_Scene, host::SceneLoadMode::Single);
        ASSERT_NE(root, nullptr);
        manager = root->Find("HumanManager")->GetComponent<HumanManager>();
        ASSERT_NE(manager, nullptr);
    }

    // Puts the held loader in place of the resource back-end.
    HeldLoader& HoldLoads() {
        auto loader = std::make_unique<HeldLoader>();
        // The reference is taken before ownership moves to the resource manager, and holds until
        // another loader is set.
        HeldLoader& held = *loader;
        GameEntry::Resource().SetAssetLoader(std::move(loader));
        return held;
    }

    host::World& World() { return Host().SceneWorld(); }

    // Looks at error lines only, so the same text logged at another level does not count.
    bool Logged(std::string_view text) const { return m_Log.Contains(host::ConsoleLevel::Error, text); }

    // Both are null until LoadGameScene and must not be used once that scene is unloaded.
    host::GameObject* root = nullptr;
    HumanManager* manager = nullptr;

private:
    std::unique_ptr<host::Template> m_Scene;
};

} // namespace brumbix::test
