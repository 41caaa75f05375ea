/*
 * Turns asset and scene requests into archive load tasks and parse tasks, which Update advances
 * frame by frame. Loads are queued before the parse task, because they create the archive entries
 * that the asset entry then references. An asset entry counts requests, while an archive counts
 * the asset entries using it. Unloading runs the other way: ReleaseAsset drops an asset entry at
 * zero and releases its archives, and ReleaseAssetBundle later removes those still unused.
 * Callbacks may call back into the manager, so records leave the shared lists before they are
 * answered.
 */
#include "framework/services/resource/BundleResourceManager.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/time/TimeManager.h"
#include "framework/services/localization/LocalizationManager.h"
#include "host/asset/AssetKind.h"
#include "host/asset/AssetPaths.h"

#include <algorithm>

namespace brumbix {
namespace {

// The manifest archive is registered under its manifest asset's name, which is also the request's path.
const std::string kManifestKey(host::ArchiveManifest::kManifestAssetName);

// The size test must come first: for a text of 3 characters and a suffix of 5, the subtraction
// would wrap to a huge position and compare would throw.
bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

void BundleResourceManager::UnLoadSceneInfo::Clear() {
    UserData.reset();
    ScenePath.clear();
    AsyncOperation.reset();
    Callback = nullptr;
}

BundleResourceManager::BundleResourceManager(host::SceneLoader& scenes, host::ReadRequestFactory reader)
    : m_Scenes(scenes), m_Reader(std::move(reader)) {}

BundleResourceManager::~BundleResourceManager() {
    ReleaseAll();
}

void BundleResourceManager::Initialize(EResourceMode) {
    ReleaseAll();
    m_Max = kMaxLoads;
}

void BundleResourceManager::Shutdown() {
    ReleaseAll();
}

// Drops everything without calling a waiter or an unload callback. It may itself run from a
// callback, so the raised generation tells ExecuteParseTask, which may be on the stack, to stop.
void BundleResourceManager::ReleaseAll() {
    ++m_Generation;
    for (BundleLoadTask* task : m_WorkLoadTask) {
        ReferencePool::Release(task);
    }
    for (BundleLoadTask* task : m_WaitLoadTask) {
        ReferencePool::Release(task);
    }
    for (BundleParseTask* task : m_ParseTaskList) {
        ReferencePool::Release(task);
    }
    for (auto& [path, waiters] : m_TaskMap) {
        for (TaskParseData* waiter : waiters) {
            ReferencePool::Release(waiter);
        }
    }
    for (UnLoadSceneInfo* info : m_UnloadSceneInfos) {
        ReferencePool::Release(info);
    }
    m_WorkLoadTask.clear();
    m_WaitLoadTask.clear();
    m_ParseTaskList.clear();
    m_ParseScratch.clear();
    m_TaskMap.clear();
    m_UnloadSceneInfos.clear();
    m_UnloadAsset.clear();
    m_BundleReleaseList.clear();
    m_BundleCache.Clear();
    m_AssetCache.Clear();
    m_BundleManifest.reset();
    m_InitFinishCallback = nullptr;
    m_RealTime = 0.0f;
}

std::uint32_t BundleResourceManager::CurrentClockSecond() const {
    return GameEntry::Time().TotalSeconds();
}

std::string BundleResourceManager::GetBundlePath(const std::string& assetPath) const {
    return GameEntry::Localization().GetAssetPath(assetPath);
}

void BundleResourceManager::InitResources(InitResourcesCallback callback) {
    // A manifest already held means a reload. The old entries must go first, since AddLoadTask
    // skips an archive that is in the cache and AddParseTask would answer at once with the old
    // manifest.
    if (m_BundleManifest) {
        ClearLoadAssets();
        m_BundleManifest.reset();
    }
    m_InitFinishCallback = std::move(callback);
    AddLoadTask(kManifestKey, GameEntry::Localization().GetAssetFullPath(kManifestArchive), 0, m_IsEncrypt);
    AddParseTask(
        kManifestKey, kManifestKey, false, {}, 0, host::AssetKind::Manifest, {},
        [this](const std::shared_ptr<host::Asset>& asset, const std::any&) { InitManifestFinish(asset); });
}

void BundleResourceManager::InitManifestFinish(const std::shared_ptr<host::Asset>& asset) {
    m_BundleManifest = host::AssetAs<host::ArchiveManifest>(asset);
    if (!m_BundleManifest) {
        GameEntry::Logger().Error("{0}文件加载失败", host::ArchiveManifest::kTypeName);
        return;
    }
    if (m_InitFinishCallback) {
        m_InitFinishCallback();
    }
}

// Unlike ReleaseAll, this leaves load tasks, parse tasks and waiters queued. Pending scene unloads
// are dropped without their callbacks.
void BundleResourceManager::ClearLoadAssets() {
    m_UnloadAsset.clear();
    for (UnLoadSceneInfo* info : m_UnloadSceneInfos) {
        ReferencePool::Release(info);
    }
    m_UnloadSceneInfos.clear();
    m_BundleReleaseList.clear();
    m_AssetCache.Clear();
    m_BundleCache.Unload();
}

// An invalid request is logged and dropped without a callback, unlike a load that fails later,
// which is answered with null.
void BundleResourceManager::LoadAsset(const std::string& assetPath, host::AssetKind assetType, int priority,
                                      std::any userData, LoadAssetCallback callback) {
    if (assetPath.empty()) {
        GameEntry::Logger().Error("Asset path is invalid.");
        return;
    }
    if (!callback) {
        GameEntry::Logger().Error("Load asset callback is invalid.");
        return;
    }
    Request(assetPath, assetType, priority, std::move(userData), std::move(callback));
}

void BundleResourceManager::LoadScene(const std::string& scenePath, int priority, std::any userData,
                                      LoadSceneCallback callback) {
    if (scenePath.empty()) {
        GameEntry::Logger().Error("Scene asset name is invalid");
        return;
    }
    if (!EndsWith(scenePath, host::kSceneFileExtension)) {
        GameEntry::Logger().Error("Scene asset name '{0}' is invalid", scenePath);
        return;
    }
    if (!callback) {
        GameEntry::Logger().Error("Load scene callback is invalid");
        return;
    }
    Request(
        scenePath, host::AssetKind::Scene, priority, std::move(userData),
        [callback = std::move(callback)](const std::shared_ptr<host::Asset>& scene, const std::any& data) {
            // A failed load arrives as a null scene and reaches the caller as an empty name.
            callback(scene ? scene->Name() : std::string(), data);
        });
}

void BundleResourceManager::Request(const std::string& assetPath, host::AssetKind assetType, int priority,
                                    std::any userData, LoadAssetCallback callback) {
    const std::string archive = GetBundlePath(assetPath);
    LocalizationManager& paths = GameEntry::Localization();
    std::vector<std::string> dependencies;
    // Without a manifest only the asset's own archive is loaded. With one, the direct dependencies
    // are queued first and so start first at equal priority.
    if (m_BundleManifest) {
        dependencies = m_BundleManifest->GetDirectDependencies(archive);
        for (const std::string& dependency : dependencies) {
            AddLoadTask(dependency, paths.GetAssetFullPath(dependency), priority, m_IsEncrypt);
        }
    }
    AddLoadTask(archive, paths.GetAssetFullPath(archive), priority, m_IsEncrypt);
    AddParseTask(assetPath, archive, false, dependencies, priority, assetType, std::move(userData),
                 std::move(callback));
}

void BundleResourceManager::AddLoadTask(const std::string& name, const std::string& loadPath, int priority,
                                        bool isEncrypt) {
    // The entry is made when the load is queued, not when it ends, so a second request for an
    // archive still loading adds no second task. The first request's priority stands.
    if (m_BundleCache.ContainsKey(name)) {
        return;
    }
    m_BundleCache.Add(name);
    auto* task = ReferencePool::Acquire<BundleLoadTask>();
    task->BundlePath = name;
    task->LoadPath = loadPath;
    task->Priority = priority;
    task->IsFinish = false;
    task->IsEncrypt = isEncrypt;
    task->IsWorking = false;
    AddLoadTaskParam(task);
}

void BundleResourceManager::AddParseTask(const std::string& assetPath, const std::string& bundlePath,
                                         bool isScene, const std::vector<std::string>& dependencies,
                                         int priority, host::AssetKind assetType, std::any userData,
                                         LoadAssetCallback callback) {
    AssetInfo* info = m_AssetCache.GetAssetInfo(assetPath);
    // A loaded asset is answered inside this call, so callers must be ready for the callback
    // before LoadAsset returns. The local copy keeps the asset alive even if the callback gets the
    // entry released.
    if (info != nullptr && info->Asset) {
        info->AddRef();
        std::shared_ptr<host::Asset> asset = info->Asset;
        callback(asset, userData);
        return;
    }
    if (info == nullptr) {
        // Only the request that creates the entry references the archives; the entry gives them back
        // once, when it leaves the cache, so later requests while it loads take none.
        if (BundleInfo* bundle = m_BundleCache.GetBundleInfo(bundlePath)) {
            bundle->AddRef();
        }
        for (const std::string& dependency : dependencies) {
            if (BundleInfo* bundle = m_BundleCache.GetBundleInfo(dependency)) {
                bundle->AddRef();
            }
        }
        info = m_AssetCache.Add(assetPath, bundlePath, dependencies);
    }
    // Each request takes a reference of its own. Three requests for a path still loading add three
    // to the entry but one to each archive, and share one parse task with three waiters.
    info->AddRef();
    // Must be asked before the waiter is added, or the list would never be empty and no parse task
    // would be created.
    const bool underWay = IsHaveTask(assetPath);
    auto* waiter = ReferencePool::Acquire<TaskParseData>();
    waiter->AssetPath = assetPath;
    waiter->BundlePath = bundlePath;
    waiter->UserData = userData;
    waiter->Callback = callback;
    m_TaskMap[assetPath].push_back(waiter);
    if (underWay) {
        return;
    }
    auto* task = ReferencePool::Acquire<BundleParseTask>();
    task->Manager = this;
    task->AssetPath = assetPath;
    task->BundlePath = bundlePath;
    task->IsScene = isScene;
    task->Priority = priority;
    task->AssetType = assetType;
    task->UserData = std::move(userData);
    task->Callback = std::move(callback);
    task->BundleData.reset();
    task->RefList.push_back(bundlePath);
    task->AddRef(dependencies);
    task->Start();
    AddParseTaskParam(task);
}

bool BundleResourceManager::IsHaveTask(const std::string& assetPath) {
    return !m_TaskMap[assetPath].empty();
}

// True from the moment a load is queued, since both caches get their entries then; the asset may
// not be usable yet.
bool BundleResourceManager::HasAsset(const std::string& assetPath) {
    return m_AssetCache.ContainsKey(assetPath) || m_BundleCache.ContainsKey(assetPath);
}

bool BundleResourceManager::InContent(const std::string& assetPath) {
    if (!m_BundleManifest) {
        return true;
    }
    const std::string archive = GetBundlePath(assetPath);
    const std::vector<std::string> all = m_BundleManifest->GetAllAssetBundles();
    return std::find(all.begin(), all.end(), archive) != all.end();
}

// Only queues the path; ReleaseAsset takes the reference off during Update. A path given twice
// gives up two references.
void BundleResourceManager::UnloadAsset(const std::string& assetPath) {
    m_UnloadAsset.push_back(assetPath);
}

void BundleResourceManager::UnloadScene(const std::string& scenePath, std::any userData,
                                        UnloadSceneCallback callback) {
    if (scenePath.empty()) {
        GameEntry::Logger().Error("Scene asset name is invalid");
        return;
    }
    if (!EndsWith(scenePath, host::kSceneFileExtension)) {
        GameEntry::Logger().Error("Scene asset name '{0}' is invalid", scenePath);
        return;
    }
    if (!callback) {
        GameEntry::Logger().Error("Load scene callback is invalid");
        return;
    }
    std::unique_ptr<host::SceneOperation> operation =
        m_Scenes.UnloadAsync(host::FileNameWithoutExtension(scenePath));
    if (!operation) {
        return;
    }
    auto* info = ReferencePool::Acquire<UnLoadSceneInfo>();
    info->UserData = std::move(userData);
    info->ScenePath = scenePath;
    info->AsyncOperation = std::move(operation);
    info->Callback = std::move(callback);
    m_UnloadSceneInfos.push_back(info);
}

// The highest possible limit makes the sweep take unused archives without waiting for their time.
// Assets still queued for unloading keep their archives until ReleaseAsset has run.
void BundleResourceManager::ClearUnusedAsset() {
    ReleaseAssetBundle(UINT32_MAX);
    m_BundleReleaseList.clear();
}

// The order matters: finished loads free their places before waiting ones start, and parse tasks
// see archives that arrived in the same frame. Unloads asked for by a parse answer are also
// handled in this frame.
void BundleResourceManager::Update(float elapseSeconds, float) {
    ExecuteLoadTask();
    ExecuteWaitTask();
    ExecuteParseTask();
    ReleaseAsset();
    ExecuteUnloadScene();
    m_RealTime += elapseSeconds;
    // With frames of 0.5 seconds, ten make 5.0, which is not over the limit; the eleventh makes
    // 5.5 and starts a sweep.
    if (m_RealTime > 5.0f) {
        m_RealTime = 0.0f;
        ReleaseAssetBundle(CurrentClockSecond());
    }
}

void BundleResourceManager::ReleaseAsset() {
    const std::uint32_t now = CurrentClockSecond();
    while (!m_UnloadAsset.empty()) {
        const std::string path = std::move(m_UnloadAsset.front());
        m_UnloadAsset.pop_front();
        AssetInfo* info = m_AssetCache.GetAssetInfo(path);
        if (info == nullptr) {
            continue;
        }
        info->RemoveRef(now);
        if (info->RefCount > 0) {
            continue;
        }
        // The record leaves the cache but stays valid until AssetManager::Release, because its
        // BundlePath and RefList are still needed. If the asset was still loading and nobody asks
        // for it again, its parse task finds no entry and answers null.
        m_AssetCache.Remove(path);
        ReleaseBundle(info->BundlePath);
        for (const std::string& name : info->RefList) {
            ReleaseBundle(name);
        }
        AssetManager::Release(info);
    }
}

void BundleResourceManager::ReleaseBundle(const std::string& name) {
    BundleInfo* info = m_BundleCache.GetBundleInfo(name);
    if (info == nullptr) {
        return;
    }
    info->RemoveRef(CurrentClockSecond());
    // The archive is queued rather than removed, so a request that comes before the sweep can use
    // it again without loading it.
    if (info->RefCount <= 0) {
        m_BundleReleaseList.push_back(name);
    }
}

// Compacts the list in place: names to keep move forward to index kept, and the tail is cut off.
// With a limit of 100, an unused archive with ValidTime 99 is removed and one with 100 is kept.
void BundleResourceManager::ReleaseAssetBundle(std::uint32_t limit) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_BundleReleaseList.size(); ++i) {
        const std::string& name = m_BundleReleaseList[i];
        BundleInfo* info = m_BundleCache.GetBundleInfo(name);
        // A name listed twice finds no entry after its first removal and is dropped. An archive in
        // use again also leaves the list; ReleaseBundle puts it back when its count next falls to
        // zero.
        if (info == nullptr || info->RefCount > 0) {
            continue;
        }
        if (info->ValidTime >= limit) {
            if (kept != i) {
                m_BundleReleaseList[kept] = std::move(m_BundleReleaseList[i]);
            }
            ++kept;
            continue;
        }
        m_BundleCache.Remove(name);
        BundleManager::Release(info);
    }
    m_BundleReleaseList.resize(kept);
}

void BundleResourceManager::ExecuteUnloadScene() {
    for (std::size_t i = 0; i < m_UnloadSceneInfos.size();) {
        UnLoadSceneInfo* info = m_UnloadSceneInfos[i];
        if (!info->AsyncOperation->IsDone()) {
            ++i;
            continue;
        }
        // Taken out before the callback, which may add another unload or shut the manager down;
        // ReleaseAll then cannot release this record a second time. The index stays, since the
        // next record moves into this place.
        m_UnloadSceneInfos.erase(m_UnloadSceneInfos.begin() + static_cast<std::ptrdiff_t>(i));
        // The reference is given up only now, so the archive stays for the whole unload.
        // ReleaseAsset has already run in this Update and takes the path in the next one.
        UnloadAsset(info->ScenePath);
        if (info->Callback) {
            info->Callback(info->UserData);
        }
        ReferencePool::Release(info);
    }
}

} // namespace brumbix
