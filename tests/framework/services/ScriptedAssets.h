#pragma once

#include "framework/core/registry/GameEntry.h"
#include "framework/services/resource/IResourceManager.h"
#include "framework/services/resource/ResourceManager.h"
#include "host/Console.h"
#include "host/HostServices.h"
#include "host/asset/AudioClipAsset.h"
#include "support/FrameworkFixture.h"
#include "support/LogCapture.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace brumbix::test {

// An asset back-end that answers only when the test says so, and counts what was given back.
class ScriptedLoader final : public IResourceManager {
public:
    struct Request {
        std::string path;
        host::AssetKind kind;
        std::any userData;
        LoadAssetCallback callback;
    };

    void Initialize(EResourceMode) override {}
    void Update(float, float) override {}
    void Shutdown() override {}
    void InitResources(InitResourcesCallback callback) override { callback(); }
    void LoadAsset(const std::string& path, host::AssetKind kind, int, std::any userData,
                   LoadAssetCallback callback) override {
        requests.push_back({path, kind, std::move(userData), std::move(callback)});
    }
    void LoadScene(const std::string&, int, std::any, LoadSceneCallback) override {}
    bool HasAsset(const std::string&) override { return false; }
    bool InContent(const std::string& path) override { return unpacked.count(path) == 0; }
    void UnloadAsset(const std::string& path) override { ++unloads[path]; }
    void UnloadScene(const std::string&, std::any, UnloadSceneCallback) override {}
    void ClearUnusedAsset() override {}

    // Answers request `index` with asset (none: it did not load).
    void Answer(std::size_t index, std::shared_ptr<host::Asset> asset) {
        const Request request = requests.at(index);
        request.callback(asset, request.userData);
    }
    int Unloads(const std::string& path) const {
        const auto found = unloads.find(path);
        return found != unloads.end() ? found->second : 0;
    }

    std::vector<Request> requests;
    std::map<std::string, int> unloads;
    // Paths the content does not hold, as for a window whose template is not packed.
    std::set<std::string> unpacked;
};

// The registry on a headless host with the scripted asset back-end; frames drive the modules, the scene
// objects and the silent mixer as the application does. Error lines are kept.
class ScriptedAssetsFixture : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        auto loader = std::make_unique<ScriptedLoader>();
        m_Loader = loader.get();
        GameEntry::Resource().SetAssetLoader(std::move(loader));
    }

    void Frame() {
        host::FrameTime& time = Host().Time();
        time.BeginFrame();
        Host().Audio().Advance(time.UnscaledDeltaTime());
        GameEntry::Update(time.DeltaTime(), time.UnscaledDeltaTime());
        Host().SceneWorld().Update(time.DeltaTime(), time.UnscaledDeltaTime());
        Host().SceneWorld().EndOfFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    // Frames until at least `seconds` of frame time has passed.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 45.0 + 0.5)); }

    bool Logged(std::string_view line) const { return m_Log.Contains(host::ConsoleLevel::Error, line); }

    LogCapture m_Log;
    ScriptedLoader* m_Loader = nullptr;
};

// A clip of constant samples, mono at 44.1 kHz.
inline std::shared_ptr<host::AudioClipAsset> ClipAsset(const std::string& name, double seconds) {
    return std::make_shared<host::AudioClipAsset>(
        name, 44100, 1, std::vector<float>(static_cast<std::size_t>(seconds * 44100), 0.5f));
}

} // namespace brumbix::test
