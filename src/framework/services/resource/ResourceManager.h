#pragma once

#include "framework/core/registry/GameModule.h"
#include "framework/services/resource/EResourceMode.h"
#include "framework/services/resource/IResourceManager.h"
#include "host/asset/SceneLoader.h"

#include <any>
#include <filesystem>
#include <memory>
#include <string>

namespace brumbix {

// The facade every asset and scene of the game is loaded and released through. It picks a loader
// back-end by the resource mode and forwards to it; results arrive in callbacks during Update.
class ResourceManager final : public GameModule {
public:
    // The priority of loads that name none.
    static constexpr int PriorityDef = 0;
    // Requests the development loader answers per frame, and loads the built-in loader runs at once.
    static constexpr int kEditorLoadsPerFrame = 1;
    static constexpr int kResourcesLoadsPerFrame = 5;

    ResourceManager();
    ~ResourceManager() override;

    // Makes the back-end of the mode the active one and initialises it; a value outside 0 to 3 keeps
    // (and initialises again) the back-end already present.
    void Initialize(EResourceMode resourceMode);
    void InitResources(InitResourcesCallback callback);
    void LoadAsset(const std::string& assetPath, host::AssetKind assetType, int priority, std::any userData,
                   LoadAssetCallback callback);
    void LoadAsset(const std::string& assetPath, std::any userData, LoadAssetCallback callback);
    void LoadAsset(const std::string& assetPath, host::AssetKind assetType, std::any userData,
                   LoadAssetCallback callback);
    void LoadScene(const std::string& scenePath, int priority, std::any userData, LoadSceneCallback callback);
    bool HasAsset(const std::string& assetPath);
    // False when the active back-end knows that its content holds nothing at the path.
    bool InContent(const std::string& assetPath) const;
    // Balances one successful load of the same path.
    void UnloadAsset(const std::string& assetPath);
    void UnloadScene(const std::string& scenePath, std::any userData, UnloadSceneCallback callback);
    void ClearUnusedAsset();

    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    // The active back-end, none before Initialize and after Shutdown.
    IResourceManager* AssetLoader() const { return m_AssetLoader.get(); }
    // Makes loader the active back-end as it is, without initialising it (tests put a scripted one in).
    void SetAssetLoader(std::unique_ptr<IResourceManager> loader) { m_AssetLoader = std::move(loader); }
    // The loaded scenes.
    host::SceneLoader& Scenes() { return m_Scenes; }
    // The content/ tree that the development and built-in loaders read: the host's, else the build's.
    // Takes effect at the next Initialize.
    void SetContentFolder(std::filesystem::path folder) { m_ContentFolder = std::move(folder); }
    const std::filesystem::path& ContentFolder() const { return m_ContentFolder; }

private:
    bool CheckLoader() const;

    host::SceneLoader m_Scenes;
    std::filesystem::path m_ContentFolder;
    std::unique_ptr<IResourceManager> m_AssetLoader;
};

} // namespace brumbix
