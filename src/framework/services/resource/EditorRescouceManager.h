#pragma once

#include "framework/services/resource/IResourceManager.h"
#include "framework/services/resource/ResourceLoadRecords.h"
#include "framework/services/resource/SceneRequests.h"
#include "host/asset/ContentFolder.h"
#include "host/asset/SceneLoader.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace brumbix {

// The development loader: content/ read in place through the development paths
// ("assets/bundledata/<path>", "assets/res/localization/<language>/<path>"), a set number of requests
// answered per frame in request order, each on its own.
class EditorRescouceManager final : public IResourceManager {
public:
    EditorRescouceManager(host::SceneLoader& scenes, std::filesystem::path contentFolder,
                          int loadCountPerFrame);
    ~EditorRescouceManager() override;
    EditorRescouceManager(const EditorRescouceManager&) = delete;
    EditorRescouceManager& operator=(const EditorRescouceManager&) = delete;

    void Initialize(EResourceMode resourceMode) override;
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;
    void InitResources(InitResourcesCallback callback) override;
    void LoadAsset(const std::string& assetPath, host::AssetKind assetType, int priority, std::any userData,
                   LoadAssetCallback callback) override;
    void LoadScene(const std::string& scenePath, int priority, std::any userData,
                   LoadSceneCallback callback) override;
    bool HasAsset(const std::string&) override { return false; }
    void UnloadAsset(const std::string&) override {}
    void UnloadScene(const std::string& scenePath, std::any userData, UnloadSceneCallback callback) override;
    void ClearUnusedAsset() override {}

    int LoadAssetCountPerFrame() const { return m_LoadAssetCountPerFrame; }
    std::size_t PendingCount() const { return m_LoadAssetInfos.size(); }

private:
    // The content entry a development path names, none for a path outside the two development roots.
    const host::ContentFolder::Entry* Find(const std::string& developmentPath, host::AssetKind kind) const;
    void ReleaseAll();

    std::filesystem::path m_Folder;
    std::unique_ptr<host::ContentFolder> m_Content;
    std::vector<LoadAssetInfo*> m_LoadAssetInfos;
    SceneRequests m_Scenes;
    int m_LoadAssetCountPerFrame;
};

} // namespace brumbix
