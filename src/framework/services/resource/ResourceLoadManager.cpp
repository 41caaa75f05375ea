/*
 * Serves asset requests from a content folder over several frames and passes scene requests on to
 * m_Scenes. LoadAsset queues a pooled record under its normalised path; Update starts queued loads
 * up to the per-frame limit, and a later Update takes out the finished ones and calls back
 * everyone waiting for that path. The list m_LoadAssetInfos and the map m_LoadTaskMap must agree:
 * a path is in both or in neither. Initialize has to come first, because without m_Content every
 * lookup finds nothing and callbacks receive no asset.
 */
#include "framework/services/resource/ResourceLoadManager.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/localization/LocalizationManager.h"
#include "host/asset/AssetPaths.h"
#include "host/asset/JsonAsset.h"

#include <algorithm>

namespace brumbix {

ResourceLoadManager::ResourceLoadManager(host::SceneLoader& scenes, std::filesystem::path contentFolder,
                                         int loadCountPerFrame)
    : m_Folder(std::move(contentFolder)), m_Scenes(scenes), m_LoadAssetCountPerFrame(loadCountPerFrame) {}

ResourceLoadManager::~ResourceLoadManager() {
    ReleaseAll();
}

void ResourceLoadManager::Initialize(EResourceMode) {
    // Requests still waiting belong to the old content, so they are dropped, without calling their
    // callbacks, before the folder is opened anew.
    ReleaseAll();
    m_Content = std::make_unique<host::ContentFolder>(m_Folder);
}

void ResourceLoadManager::Shutdown() {
    ReleaseAll();
}

// Hands every record back to the pool by walking the map alone; releasing through the list as well
// would return the first record of each path twice. The containers are emptied afterwards, so the
// destructor finds nothing left to release after a Shutdown.
void ResourceLoadManager::ReleaseAll() {
    // The map holds every request once; the list holds the first request of each path again.
    for (auto& [path, list] : m_LoadTaskMap) {
        for (LoadResourceAssetInfo* info : list) {
            ReferencePool::Release(info);
        }
    }
    m_LoadTaskMap.clear();
    m_LoadAssetInfos.clear();
    m_Scenes.Clear();
}

// Nothing has to be prepared here, so the callback runs before this call returns.
void ResourceLoadManager::InitResources(InitResourcesCallback callback) {
    if (callback) {
        callback();
    }
}

void ResourceLoadManager::LoadAsset(const std::string& assetPath, host::AssetKind assetType, int priority,
                                    std::any userData, LoadAssetCallback callback) {
    // A rejected request is only logged: its callback is never called, so a caller must not wait
    // for one.
    if (assetPath.empty()) {
        GameEntry::Logger().Error("Asset path is invalid.");
        return;
    }
    std::string path = GameEntry::Localization().GetAssetPath(assetPath);
    if (!callback) {
        GameEntry::Logger().Error("Load asset callback is invalid.");
        return;
    }
    // The extension goes before the path becomes the map key, so requests that differ only in
    // extension wait on the same load.
    path = host::PathWithoutExtension(path);
    auto* info = ReferencePool::Acquire<LoadResourceAssetInfo>();
    info->Priority = priority;
    info->AssetPath = std::move(path);
    info->StartTime = RecordNowTicks();
    info->DelaySeconds = 0.0f;
    info->Callback = std::move(callback);
    info->AssetType = assetType;
    info->UserData = std::move(userData);
    info->IsLoading = false;
    info->IsFinish = false;
    LoadResourceStart(info);
}

// Takes over the record. The first request of a path enters both containers and does the loading;
// later ones only join the waiters in the map, so they use up none of the frame's limit.
void ResourceLoadManager::LoadResourceStart(LoadResourceAssetInfo* info) {
    auto it = m_LoadTaskMap.find(info->AssetPath);
    if (it != m_LoadTaskMap.end()) {
        it->second.push_back(info);
        return;
    }
    m_LoadTaskMap.emplace(info->AssetPath, std::vector<LoadResourceAssetInfo*>{info});
    m_LoadAssetInfos.push_back(info);
}

void ResourceLoadManager::Update(float, float) {
    OnLoadResource();
    // Scenes come after assets, so a scene load requested in an asset callback is already checked
    // in the same Update.
    m_Scenes.Update();
}

void ResourceLoadManager::OnLoadResource() {
    if (m_LoadAssetInfos.empty()) {
        return;
    }
    m_LoadCount = 0;
    // Starting a load uses up the limit, answering a finished one does not. With a limit of 5 and
    // seven paths queued, the first Update starts five, the second answers those five and starts
    // the other two, and the third answers these.
    for (std::size_t i = 0; i < m_LoadAssetInfos.size() && m_LoadCount < m_LoadAssetCountPerFrame;) {
        LoadResourceAssetInfo* info = m_LoadAssetInfos[i];
        if (!info->IsLoading) {
            ++m_LoadCount;
            LoadAsync(*info);
            ++i;
        } else if (!info->IsFinish) {
            ++m_LoadCount;
            ++i;
        } else {
            // The entry leaves the list before the callbacks run, because they may queue new
            // requests and the record goes back to the pool. The index stays put, as the next
            // entry has moved into its place.
            m_LoadAssetInfos.erase(m_LoadAssetInfos.begin() + static_cast<std::ptrdiff_t>(i));
            LoadResourceFinish(*info);
        }
    }
}

// Reads the asset within the call, despite the name: IsFinish is set on return, and the callbacks
// follow in the next Update. A path without an entry, or a failed read, also counts as finished
// and leaves Asset empty.
void ResourceLoadManager::LoadAsync(LoadResourceAssetInfo& info) {
    info.IsLoading = true;
    const host::ContentFolder::Entry* entry =
        m_Content ? m_Content->FindByStem(info.AssetPath, info.AssetType) : nullptr;
    if (entry != nullptr) {
        host::AssetResult result = m_Content->Load(*entry);
        if (result) {
            info.Asset = std::move(result).value();
        } else {
            GameEntry::Logger().Error("Asset '{0}' cannot be loaded: {1}", entry->relativePath,
                                      result.error());
            info.Asset = nullptr;
        }
    }
    info.IsFinish = true;
}

void ResourceLoadManager::LoadResourceFinish(LoadResourceAssetInfo& info) {
    auto it = m_LoadTaskMap.find(info.AssetPath);
    if (it == m_LoadTaskMap.end()) {
        return;
    }
    // The waiters are taken out of the map before any callback runs, so a callback that asks for
    // the same path again starts a fresh load instead of joining a list being walked.
    std::vector<LoadResourceAssetInfo*> waiters = std::move(it->second);
    m_LoadTaskMap.erase(it);
    // The record passed in is itself one of the waiters and is released inside the loop, so the
    // asset is copied first to reach the remaining ones.
    const std::shared_ptr<host::Asset> asset = info.Asset;
    for (LoadResourceAssetInfo* waiter : waiters) {
        waiter->Callback(asset, waiter->UserData);
        ReferencePool::Release(waiter);
    }
}

// Counts paths, not callers. As LoadAsync finishes what it starts, these are loads whose callbacks
// are due in a coming Update.
std::size_t ResourceLoadManager::LoadingCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_LoadAssetInfos.begin(), m_LoadAssetInfos.end(),
                      [](const LoadResourceAssetInfo* i) { return i->IsLoading; }));
}

bool ResourceLoadManager::HasAsset(const std::string& assetPath) {
    // Built-in resources are addressed without extension, so the extension is dropped to find one.
    const std::string path = host::PathWithoutExtension(GameEntry::Localization().GetAssetPath(assetPath));
    return m_Content && m_Content->FindByStem(path, host::AssetKind::Any) != nullptr;
}

void ResourceLoadManager::LoadScene(const std::string& scenePath, int priority, std::any userData,
                                    LoadSceneCallback callback) {
    const std::string path =
        scenePath.empty() ? std::string() : GameEntry::Localization().GetAssetPath(scenePath);
    // The check needs the full path because it tests the scene extension, which the lookup below
    // strips.
    if (!SceneRequests::CheckLoad(scenePath, false, callback, path)) {
        return;
    }
    std::shared_ptr<const host::SceneAsset> scene;
    if (const auto* entry =
            m_Content ? m_Content->FindByStem(host::PathWithoutExtension(path), host::AssetKind::Scene)
                      : nullptr) {
        // The scene file is read right here, outside the per-frame limit on assets; only the scene
        // operation is spread over later updates. When no entry is found, scene stays null and is
        // passed on as such.
        scene = SceneRequests::LoadContentScene(*m_Content, *entry);
    }
    m_Scenes.Load(host::FileNameWithoutExtension(path), std::move(scene), priority, std::move(userData),
                  std::move(callback));
}

void ResourceLoadManager::UnloadScene(const std::string& scenePath, std::any userData,
                                      UnloadSceneCallback callback) {
    const std::string path =
        scenePath.empty() ? std::string() : GameEntry::Localization().GetAssetPath(scenePath);
    if (!SceneRequests::CheckUnload(scenePath, callback, path)) {
        return;
    }
    m_Scenes.Unload(host::FileNameWithoutExtension(path), std::move(userData), std::move(callback));
}

} // namespace brumbix
