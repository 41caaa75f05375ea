/*
 * Checks scene requests and follows the running scene operations until they are done. A back-end
 * first calls CheckLoad or CheckUnload, then Load or Unload, which starts the operation and keeps
 * a pooled record of it. Update polls these records, calls back for each finished one and returns
 * it to the pool. Clear drops whatever is still waiting.
 */
#include "framework/services/resource/SceneRequests.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "host/asset/AssetKind.h"

namespace brumbix {
namespace {

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size test must come first: the subtraction is unsigned and would wrap for a text shorter
    // than the suffix. For 10 characters and a suffix of 6, the comparison starts at position 4.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool HasRootPrefix(const std::string& lowerPath) {
    // Searching backwards from position 0 can match only at the very start, so "assets/a" passes
    // and "res/assets/a" does not. The comparison is case-sensitive, hence the need for a
    // lower-case path.
    return lowerPath.rfind("assets/", 0) == 0;
}

} // namespace

bool SceneRequests::CheckLoad(const std::string& scenePath, bool needsRootPrefix,
                              const LoadSceneCallback& callback, const std::string& loaderPath) {
    if (scenePath.empty()) {
        GameEntry::Logger().Error("Scene asset name is invalid");
        return false;
    }
    // Tests the path as the loader resolved it, not as the caller wrote it. The root prefix
    // matters only to back-ends that ask for it.
    if ((needsRootPrefix && !HasRootPrefix(loaderPath)) || !EndsWith(loaderPath, host::kSceneFileExtension)) {
        GameEntry::Logger().Error("Scene asset name '{0}' is invalid", loaderPath);
        return false;
    }
    if (!callback) {
        GameEntry::Logger().Error("Load scene callback is invalid");
        return false;
    }
    return true;
}

bool SceneRequests::CheckUnload(const std::string& scenePath, const UnloadSceneCallback& callback,
                                const std::string& loaderPath) {
    if (scenePath.empty()) {
        GameEntry::Logger().Error("Scene asset name is invalid");
        return false;
    }
    if (!HasRootPrefix(loaderPath) || !EndsWith(loaderPath, host::kSceneFileExtension)) {
        GameEntry::Logger().Error("Scene asset name '{0}' is invalid", loaderPath);
        return false;
    }
    if (!callback) {
        GameEntry::Logger().Error("Load scene callback is invalid");
        return false;
    }
    return true;
}

void SceneRequests::Load(const std::string& name, std::shared_ptr<const host::SceneAsset> scene, int priority,
                         std::any userData, LoadSceneCallback callback) {
    std::unique_ptr<host::SceneOperation> operation =
        m_Scenes.LoadAsync(name, std::move(scene), host::LoadSceneMode::Single);
    // No operation means nothing to poll, so the request ends here with a log entry and its
    // callback is never called.
    if (!operation) {
        GameEntry::Logger().Error("Scene '{0}' is not found.", name);
        return;
    }
    auto* info = ReferencePool::Acquire<LoadSceneInfo>();
    info->Priority = priority;
    info->UserData = std::move(userData);
    info->StartTime = RecordNowTicks();
    info->SceneAssetName = name;
    info->AsyncOperation = std::move(operation);
    info->Callback = std::move(callback);
    m_LoadSceneInfos.push_back(info);
}

void SceneRequests::Unload(const std::string& name, std::any userData, UnloadSceneCallback callback) {
    std::unique_ptr<host::SceneOperation> operation = m_Scenes.UnloadAsync(name);
    // Ends without a log entry or a callback, so a caller cannot count on hearing back from every
    // unload.
    if (!operation) {
        return;
    }
    auto* info = ReferencePool::Acquire<UnLoadSceneInfo>();
    info->UserData = std::move(userData);
    info->SceneAssetName = name;
    info->AsyncOperation = std::move(operation);
    info->Callback = std::move(callback);
    m_UnLoadSceneInfos.push_back(info);
}

// Loads are polled before unloads, so an unload requested in a load callback is already checked in
// the same pass.
void SceneRequests::Update() {
    for (std::size_t i = 0; i < m_LoadSceneInfos.size();) {
        LoadSceneInfo* info = m_LoadSceneInfos[i];
        if (!info->AsyncOperation->IsDone()) {
            ++i;
            continue;
        }
        // Taken out before the callback, which may add requests to this list or clear it; the
        // record must not be found there and released a second time. The index is not advanced:
        // with A, B, C and A done, B now stands at index 0.
        m_LoadSceneInfos.erase(m_LoadSceneInfos.begin() + static_cast<std::ptrdiff_t>(i));
        info->Callback(info->SceneAssetName, info->UserData);
        // Released only after the callback, whose arguments refer to the record's own fields.
        ReferencePool::Release(info);
    }
    for (std::size_t i = 0; i < m_UnLoadSceneInfos.size();) {
        UnLoadSceneInfo* info = m_UnLoadSceneInfos[i];
        if (!info->AsyncOperation->IsDone()) {
            ++i;
            continue;
        }
        m_UnLoadSceneInfos.erase(m_UnLoadSceneInfos.begin() + static_cast<std::ptrdiff_t>(i));
        info->Callback(info->UserData);
        ReferencePool::Release(info);
    }
}

// Returns the records of unfinished operations to the pool without calling their callbacks.
void SceneRequests::Clear() {
    for (LoadSceneInfo* info : m_LoadSceneInfos) {
        ReferencePool::Release(info);
    }
    for (UnLoadSceneInfo* info : m_UnLoadSceneInfos) {
        ReferencePool::Release(info);
    }
    m_LoadSceneInfos.clear();
    m_UnLoadSceneInfos.clear();
}

// Reads a scene at once. A failed read is logged and yields null, so the caller has to cope with a
// missing scene.
std::shared_ptr<const host::SceneAsset>
SceneRequests::LoadContentScene(host::ContentFolder& content, const host::ContentFolder::Entry& entry) {
    host::AssetResult result = content.Load(entry);
    if (!result) {
        GameEntry::Logger().Error("Scene '{0}' cannot be loaded: {1}", entry.relativePath, result.error());
        return nullptr;
    }
    return host::AssetAs<host::SceneAsset>(result.value());
}

} // namespace brumbix
