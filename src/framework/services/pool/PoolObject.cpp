/*
 * Runs one pool through two phases. Until the first load ends, requests queue up as tasks;
 * LoadAsssetFinish then builds the template and serves them in order. From then on requests are
 * answered at once, from the parked queue or by copying the template, and Release feeds that
 * queue.
 */
#include "framework/services/pool/PoolObject.h"

#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/pool/PoolObjectBase.h"
#include "framework/services/pool/PoolTemplate.h"
#include "framework/services/resource/ResourceManager.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/GameObject.h"
#include "host/scene/Template.h"
#include "host/scene/World.h"

#include <algorithm>
#include <utility>

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(PoolObject);

void PoolObject::LoadTask::Init(std::any userData, PoolInstanceCallback callback) {
    m_UserData = std::move(userData);
    m_Callback = std::move(callback);
}

// Drops the user data and whatever the callback captured, so a task waiting in the reference pool
// keeps nothing alive.
void PoolObject::LoadTask::Clear() {
    m_UserData.reset();
    m_Callback = nullptr;
}

// A copy is a new, empty pool of the same path.
PoolObject::PoolObject(const PoolObject& other) : host::CopyableComponent<PoolObject>(other) {
    // The task pointers are deliberately not copied: two pools owning the same tasks would both
    // release them.
    m_AssetPath = other.m_AssetPath;
}

// Requests still waiting are dropped without their callbacks being called.
PoolObject::~PoolObject() {
    for (LoadTask* task : m_LoadTaskList) {
        ReferencePool::Release(task);
    }
}

void PoolObject::LoadInstance(const std::string& assetPath, std::any userData,
                              PoolInstanceCallback callback) {
    if (!m_IsLoaded) {
        m_AssetPath = assetPath;
        // The task is queued before the load is asked for, so it is found even if the load
        // finishes inside the call. It gets a copy of the user data, since the original is moved
        // into the load request.
        auto* task = ReferencePool::Acquire<LoadTask>();
        task->Init(userData, std::move(callback));
        m_LoadTaskList.push_back(task);
        // The load may outlast the pool, so the lambda holds a handle and does nothing once the
        // pool is gone.
        GameEntry::Resource().LoadAsset(assetPath, host::AssetKind::Template, std::move(userData),
                                        [pool = host::Handle<PoolObject>(this)](
                                            const std::shared_ptr<host::Asset>& asset, const std::any&) {
                                            if (PoolObject* live = pool.Get()) {
                                                live->LoadAsssetFinish(asset);
                                            }
                                        });
        return;
    }
    host::GameObject* instance = LoadInstance();
    if (callback) {
        callback(instance, userData);
    }
}

host::GameObject* PoolObject::LoadInstance() {
    if (m_SourcePrefab == nullptr) {
        return nullptr;
    }
    while (!m_InstanceQueue.empty()) {
        host::GameObject* parked = m_InstanceQueue.front().Get();
        // Popped before the check, so handles to destroyed objects leave the queue as they are
        // met.
        m_InstanceQueue.pop_front();
        // One destroyed while parked is skipped.
        if (parked != nullptr && !parked->IsDestroyed()) {
            return parked;
        }
    }
    host::World* world = GetWorld();
    host::GameObject* copy =
        world != nullptr ? world->Instantiate(*m_SourcePrefab, &GetGameObject()) : nullptr;
    if (copy != nullptr) {
        if (auto* base = copy->GetComponent<PoolObjectBase>()) {
            // Copies need the path so that OnFinish can find this pool again; parked objects
            // already carry it from their first trip.
            base->SetAssetPath(m_AssetPath);
        }
    }
    return copy;
}

// Every waiting request started its own load, so this runs once for each. With three requests, the
// first arrival serves all three tasks and the other two only give back their references.
void PoolObject::LoadAsssetFinish(const std::shared_ptr<host::Asset>& asset) {
    if (m_IsLoaded) {
        // The extra loads of requests that waited: the first load's reference is the one the pool keeps.
        if (asset != nullptr) {
            GameEntry::Resource().UnloadAsset(m_AssetPath);
        }
        return;
    }
    // Set even when no template can be built: later requests then get a null object at once
    // instead of waiting. It is also set before the callbacks run, so a request made inside one is
    // answered directly.
    m_IsLoaded = true;
    m_SourcePrefab = PoolTemplate(asset);
    // The tasks are taken out of the member first, so the loop does not walk a list that a
    // callback could reach through the pool.
    std::vector<LoadTask*> tasks = std::exchange(m_LoadTaskList, {});
    for (LoadTask* task : tasks) {
        host::GameObject* instance = LoadInstance();
        if (task->Callback()) {
            task->Callback()(instance, task->UserData());
        }
        ReferencePool::Release(task);
    }
}

void PoolObject::Release(host::GameObject* instance) {
    if (instance == nullptr || instance->IsDestroyed()) {
        return;
    }
    // Parking an object twice would hand it out twice.
    const bool parked = std::any_of(m_InstanceQueue.begin(), m_InstanceQueue.end(),
                                    [instance](const auto& queued) { return queued.Get() == instance; });
    if (parked) {
        return;
    }
    instance->SetActive(false);
    m_InstanceQueue.emplace_back(instance);
    instance->SetParent(&GetGameObject(), false);
}

} // namespace brumbix
