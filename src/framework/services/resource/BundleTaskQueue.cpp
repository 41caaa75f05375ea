// The load and parse task queues of the archive back-end.
#include "framework/core/log/LoggerManager.h"
#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/resource/BundleResourceManager.h"
#include "host/asset/AssetPaths.h"
#include "host/asset/JsonAsset.h"

#include <algorithm>

namespace brumbix {
namespace {

// Higher priorities first, first come first served within a priority: the task goes after the last
// element whose priority is at least its own.
template <class Task>
void InsertByPriority(std::vector<Task*>& list, Task* task) {
    // A task of priority 3 put into 5, 3, 3, 1 steps over the 1 and stops behind the second 3.
    auto it = list.end();
    while (it != list.begin()) {
        if ((*(it - 1))->Priority >= task->Priority) {
            break;
        }
        --it;
    }
    list.insert(it, task);
}

} // namespace

void BundleResourceManager::AddLoadTaskParam(BundleLoadTask* task) {
    InsertByPriority(m_WaitLoadTask, task);
}

void BundleResourceManager::AddParseTaskParam(BundleParseTask* task) {
    InsertByPriority(m_ParseTaskList, task);
}

void BundleResourceManager::ExecuteLoadTask() {
    for (std::size_t i = 0; i < m_WorkLoadTask.size();) {
        BundleLoadTask* task = m_WorkLoadTask[i];
        task->Poll();
        if (!task->IsFinish) {
            ++i;
            continue;
        }
        // The archive is handed over before the task is released. Parse tasks watch the cache
        // entry, not the load task, so they can go on once this is set.
        m_BundleCache.SetAssetBundle(task->BundlePath, std::move(task->BundleData));
        m_WorkLoadTask.erase(m_WorkLoadTask.begin() + static_cast<std::ptrdiff_t>(i));
        ReferencePool::Release(task);
    }
}

// Starts loads from the front, so the highest priority goes first. With 8 running, a limit of 10
// and 5 waiting, two start and three stay.
void BundleResourceManager::ExecuteWaitTask() {
    std::size_t started = 0;
    while (started < m_WaitLoadTask.size() && static_cast<int>(m_WorkLoadTask.size()) < m_Max) {
        BundleLoadTask* task = m_WaitLoadTask[started++];
        task->ExcuteTask(m_Reader);
        m_WorkLoadTask.push_back(task);
    }
    m_WaitLoadTask.erase(m_WaitLoadTask.begin(),
                         m_WaitLoadTask.begin() + static_cast<std::ptrdiff_t>(started));
}

// Visits start from the front each frame, so with 12 tasks the last two wait until earlier ones
// leave. A task needs at least two visits: one extracts its asset and sets IsFinish, a later one
// answers.
void BundleResourceManager::ExecuteParseTask() {
    if (m_ParseTaskList.empty()) {
        return;
    }
    m_CurrentParseTask = 0;
    // Answers may queue new tasks; they wait for the next frame.
    m_ParseScratch.assign(m_ParseTaskList.begin(), m_ParseTaskList.end());
    const std::uint64_t generation = m_Generation;
    for (BundleParseTask* task : m_ParseScratch) {
        ++m_CurrentParseTask;
        if (task->IsFinish) {
            // The task leaves the list before the answers go out, since a callback that shuts the
            // manager down releases whatever is still listed and would release this task twice.
            m_ParseTaskList.erase(std::find(m_ParseTaskList.begin(), m_ParseTaskList.end(), task));
            ParseFinish(*task);
            ReferencePool::Release(task);
            // ReleaseAll has also cleared the scratch list, so the loop must not take another step
            // over it.
            if (generation != m_Generation) {
                // An answer shut the back-end down; every other task is gone.
                return;
            }
        } else {
            task->Execute();
        }
        if (m_CurrentParseTask >= kParseVisitsPerFrame) {
            break;
        }
    }
    m_ParseScratch.clear();
}

void BundleResourceManager::ParseFinish(BundleParseTask& task) {
    if (!task.BundleData) {
        // Before the answers, so that a request made from one starts afresh.
        ReleaseFailedAsset(task.AssetPath);
    }
    auto it = m_TaskMap.find(task.AssetPath);
    if (it == m_TaskMap.end() || it->second.empty()) {
        return;
    }
    // The map keeps the emptied list, so that the next request of the path starts a new task.
    std::vector<TaskParseData*> waiters;
    // The waiters are taken out before the first callback. One that requests the same path finds
    // no task under way, and one that shuts the manager down cannot release them; the rest are
    // still answered.
    waiters.swap(it->second);
    const std::shared_ptr<host::Asset> result = task.BundleData;
    for (TaskParseData* waiter : waiters) {
        if (waiter->Callback) {
            waiter->Callback(result, waiter->UserData);
        }
        ReferencePool::Release(waiter);
    }
}

// The whole entry goes, however many requests it counted, and its archives lose the one reference
// it took on each. Callers answered with null therefore have nothing to unload.
void BundleResourceManager::ReleaseFailedAsset(const std::string& assetPath) {
    AssetInfo* info = m_AssetCache.GetAssetInfo(assetPath);
    if (info == nullptr || info->Asset) {
        return;
    }
    m_AssetCache.Remove(assetPath);
    ReleaseBundle(info->BundlePath);
    for (const std::string& name : info->RefList) {
        ReleaseBundle(name);
    }
    AssetManager::Release(info);
}

void BundleResourceManager::ParseAssetBundle(BundleParseTask& task) {
    task.BundleData.reset();
    // Set before the checks, so that an early return also ends the task; BundleData is then null
    // and the waiters learn of the failure.
    task.IsFinish = true;
    const AssetInfo* info = m_AssetCache.GetAssetInfo(task.AssetPath);
    // The entry is gone if its references were all given up while the archives were loading.
    if (info == nullptr) {
        return;
    }
    if (info->Asset) {
        task.BundleData = info->Asset;
        return;
    }
    BundleInfo* bundle = m_BundleCache.GetBundleInfo(task.BundlePath);
    if (bundle == nullptr || !bundle->AssetBundle) {
        return;
    }
    const std::string name = host::FileNameWithoutExtension(task.AssetPath);
    if (task.AssetType == host::AssetKind::Scene) {
        host::AssetResult scene = bundle->AssetBundle->LoadAsset(name, host::AssetKind::Scene);
        if (!scene) {
            GameEntry::Logger().Error("Scene '{0}' cannot be loaded from archive '{1}': {2}", task.AssetPath,
                                      task.BundlePath, scene.error());
            return;
        }
        auto asset = host::AssetAs<host::SceneAsset>(scene.value());
        // The entry's Asset is not set for a scene, so a later request starts another scene load
        // instead of being answered from the cache.
        if (m_Scenes.LoadAsync(name, asset, host::LoadSceneMode::Additive)) {
            task.BundleData = scene.value();
        }
        return;
    }
    host::AssetResult loaded = bundle->AssetBundle->LoadAsset(name, task.AssetType);
    if (!loaded) {
        GameEntry::Logger().Error("Asset '{0}' cannot be loaded from archive '{1}': {2}", task.AssetPath,
                                  task.BundlePath, loaded.error());
    }
    task.BundleData = loaded ? loaded.value() : nullptr;
    AssetInfo* entry = m_AssetCache.GetAssetInfo(task.AssetPath);
    if (entry == nullptr) {
        GameEntry::Logger().Error("AssetInfo is empty !");
    } else if (entry->Asset) {
        GameEntry::Logger().Error("AssetPath {0} is load finish ", task.AssetPath);
    } else {
        // After a failed load this stores null, and ParseFinish then removes the entry. A stored
        // asset answers later requests at once.
        m_AssetCache.SetAsset(task.AssetPath, task.BundleData);
    }
}

} // namespace brumbix
