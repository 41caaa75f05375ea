#pragma once

#include "framework/core/pool/IReference.h"
#include "framework/services/resource/AssetManager.h"
#include "framework/services/resource/BundleLoadTask.h"
#include "framework/services/resource/BundleManager.h"
#include "framework/services/resource/BundleParseTask.h"
#include "framework/services/resource/IResourceManager.h"
#include "host/asset/ArchiveManifest.h"
#include "host/asset/ReadRequest.h"
#include "host/asset/SceneLoader.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace brumbix {

// The loader back-end of the archive modes: turns requests into archive loads and extractions, caches
// archives and assets with reference counts, and unloads an archive some seconds after its last
// reference. Everything runs on the main thread; the work advances in Update.
class BundleResourceManager final : public IResourceManager {
public:
    // The manifest archive's file name.
    static constexpr const char* kManifestArchive = "bundle.assetbundle";
    // Most archive loads running at once, and most parse tasks visited per frame.
    static constexpr int kMaxLoads = 10;
    static constexpr int kParseVisitsPerFrame = 10;

    class UnLoadSceneInfo final : public IReference {
    public:
        std::any UserData;
        std::string ScenePath;
        std::unique_ptr<host::SceneOperation> AsyncOperation;
        UnloadSceneCallback Callback;

        void Clear() override;
    };

    // `reader` starts archive file reads; by default each file is read on a thread of its own.
    explicit BundleResourceManager(host::SceneLoader& scenes, host::ReadRequestFactory reader = {});
    ~BundleResourceManager() override;
    BundleResourceManager(const BundleResourceManager&) = delete;
    BundleResourceManager& operator=(const BundleResourceManager&) = delete;

    void Initialize(EResourceMode resourceMode) override;
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;
    void InitResources(InitResourcesCallback callback) override;
    void LoadAsset(const std::string& assetPath, host::AssetKind assetType, int priority, std::any userData,
                   LoadAssetCallback callback) override;
    void LoadScene(const std::string& scenePath, int priority, std::any userData,
                   LoadSceneCallback callback) override;
    bool HasAsset(const std::string& assetPath) override;
    bool InContent(const std::string& assetPath) override;
    void UnloadAsset(const std::string& assetPath) override;
    void UnloadScene(const std::string& scenePath, std::any userData, UnloadSceneCallback callback) override;
    void ClearUnusedAsset() override;

    // The task queues.
    void AddLoadTaskParam(BundleLoadTask* task);
    void AddParseTaskParam(BundleParseTask* task);
    void ExecuteLoadTask();
    void ExecuteWaitTask();
    void ExecuteParseTask();
    void ParseFinish(BundleParseTask& task);
    // Extracts a parse task's asset once its archives have arrived.
    void ParseAssetBundle(BundleParseTask& task);

    const BundleManager& Bundles() const { return m_BundleCache; }
    const AssetManager& Assets() const { return m_AssetCache; }
    const std::shared_ptr<host::ArchiveManifest>& Manifest() const { return m_BundleManifest; }
    const std::vector<BundleLoadTask*>& WorkingLoads() const { return m_WorkLoadTask; }
    const std::vector<BundleLoadTask*>& WaitingLoads() const { return m_WaitLoadTask; }
    const std::vector<BundleParseTask*>& ParseTasks() const { return m_ParseTaskList; }
    std::size_t PendingReleaseCount() const { return m_BundleReleaseList.size(); }

private:
    void AddLoadTask(const std::string& name, const std::string& loadPath, int priority, bool isEncrypt);
    void AddParseTask(const std::string& assetPath, const std::string& bundlePath, bool isScene,
                      const std::vector<std::string>& dependencies, int priority, host::AssetKind assetType,
                      std::any userData, LoadAssetCallback callback);
    void Request(const std::string& assetPath, host::AssetKind assetType, int priority, std::any userData,
                 LoadAssetCallback callback);
    bool IsHaveTask(const std::string& assetPath);
    void ReleaseAsset();
    // A load that failed holds no reference: its entry leaves the cache and gives its archives back.
    void ReleaseFailedAsset(const std::string& assetPath);
    void ReleaseBundle(const std::string& name);
    void ReleaseAssetBundle(std::uint32_t limit);
    void ExecuteUnloadScene();
    void ClearLoadAssets();
    void InitManifestFinish(const std::shared_ptr<host::Asset>& asset);
    std::string GetBundlePath(const std::string& assetPath) const;
    // Gives every task, waiter and record back to its pool and empties both caches.
    void ReleaseAll();
    std::uint32_t CurrentClockSecond() const;

    host::SceneLoader& m_Scenes;
    host::ReadRequestFactory m_Reader;
    int m_Max = kMaxLoads;
    std::vector<BundleLoadTask*> m_WorkLoadTask;
    std::vector<BundleLoadTask*> m_WaitLoadTask;
    std::vector<BundleParseTask*> m_ParseTaskList;
    std::unordered_map<std::string, std::vector<TaskParseData*>> m_TaskMap;
    int m_CurrentParseTask = 0;
    AssetManager m_AssetCache;
    BundleManager m_BundleCache;
    const bool m_IsEncrypt = true;
    float m_RealTime = 0.0f;
    InitResourcesCallback m_InitFinishCallback;
    std::deque<std::string> m_UnloadAsset;
    std::shared_ptr<host::ArchiveManifest> m_BundleManifest;
    // Names of archives whose count fell to zero; a name may stand more than once.
    std::vector<std::string> m_BundleReleaseList;
    std::vector<UnLoadSceneInfo*> m_UnloadSceneInfos;
    std::vector<BundleParseTask*> m_ParseScratch;
    std::uint64_t m_Generation = 0;
};

} // namespace brumbix
