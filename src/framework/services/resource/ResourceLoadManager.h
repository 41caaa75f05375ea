/*
 * Declares the loader that reads assets straight from a content folder and merges requests for the
 * same path. Callers queue work through LoadAsset and LoadScene, and Update, called once per
 * frame, does the loading and delivers the results. The pending requests sit in two containers
 * that share the same pooled records, so a change to one has to be matched in the other.
 */
#pragma once

#include "framework/services/resource/IResourceManager.h"
#include "framework/services/resource/ResourceLoadRecords.h"
#include "framework/services/resource/SceneRequests.h"
#include "host/asset/ContentFolder.h"
#include "host/asset/SceneLoader.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace brumbix {

// The built-in resources loader: content/ read in place, by the logical path in lower case without
// extension. Requests of one path share one load; built-in assets are never unloaded.
class ResourceLoadManager final : public IResourceManager {
public:
    ResourceLoadManager(host::SceneLoader& scenes, std::filesystem::path contentFolder,
                        int loadCountPerFrame);
    ~ResourceLoadManager() override;
    ResourceLoadManager(const ResourceLoadManager&) = delete;
    ResourceLoadManager& operator=(const ResourceLoadManager&) = delete;

    void Initialize(EResourceMode resourceMode) override;
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;
    void InitResources(InitResourcesCallback callback) override;
    void LoadAsset(const std::string& assetPath, host::AssetKind assetType, int priority, std::any userData,
                   LoadAssetCallback callback) override;
    void LoadScene(const std::string& scenePath, int priority, std::any userData,
                   LoadSceneCallback callback) override;
    bool HasAsset(const std::string& assetPath) override;
    // The whole content is at hand, so a missing path can be denied for certain; before Initialize
    // the answer is false for every path.
    bool InContent(const std::string& assetPath) override { return HasAsset(assetPath); }
    void UnloadAsset(const std::string&) override {}
    void UnloadScene(const std::string& scenePath, std::any userData, UnloadSceneCallback callback) override;
    void ClearUnusedAsset() override {}

    int LoadAssetCountPerFrame() const { return m_LoadAssetCountPerFrame; }
    // Distinct paths waiting, including those loaded but not yet answered: three requests for one
    // path count as 1.
    std::size_t PendingCount() const { return m_LoadAssetInfos.size(); }
    // Requests started and not yet answered.
    std::size_t LoadingCount() const;

private:
    void LoadResourceStart(LoadResourceAssetInfo* info);
    void OnLoadResource();
    void LoadAsync(LoadResourceAssetInfo& info);
    void LoadResourceFinish(LoadResourceAssetInfo& info);
    void ReleaseAll();

    std::filesystem::path m_Folder;
    // Null until Initialize, and kept through Shutdown.
    std::unique_ptr<host::ContentFolder> m_Content;
    // One record per path, in the order the paths were first requested. These pointers do not own;
    // the records are released through m_LoadTaskMap.
    std::vector<LoadResourceAssetInfo*> m_LoadAssetInfos;
    SceneRequests m_Scenes;
    int m_LoadAssetCountPerFrame;
    // Limit used up in the current frame; OnLoadResource resets it before each pass.
    int m_LoadCount = 0;
    // Every unanswered request by normalised path, in request order, with the one that does the
    // loading in front.
    std::unordered_map<std::string, std::vector<LoadResourceAssetInfo*>> m_LoadTaskMap;
};

} // namespace brumbix
