/*
 * Routes requests and releases to the pool of their asset path, asking the registered component
 * for a new pool when needed. The map holds handles, so a pool whose object has been destroyed
 * reads as absent and the next request replaces its entry.
 */
#include "framework/services/pool/PoolManager.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/pool/IPoolComponent.h"

#include <filesystem>
#include <utility>

namespace brumbix {

PoolManager& GameEntry::Pool() {
    return static_cast<PoolManager&>(Slot(ModuleSlot::Pool));
}

// Clearing the map only forgets the pools; their scene objects are not destroyed here.
void PoolManager::Initialize(IPoolComponent* component) {
    m_PoolComponent = component;
    m_PoolMap.clear();
}

PoolObject* PoolManager::GetPool(const std::string& assetPath) const {
    const auto found = m_PoolMap.find(assetPath);
    return found != m_PoolMap.end() ? found->second.Get() : nullptr;
}

bool PoolManager::LoadInstance(const std::string& assetPath, std::any userData,
                               PoolInstanceCallback callback) {
    PoolObject* pool = GetPool(assetPath);
    if (pool == nullptr && m_PoolComponent != nullptr) {
        // The name is only a label: "fx/a/Hit.x" and "fx/b/Hit.x" both give "Hit", yet stay
        // separate pools because the map is keyed by the full path.
        pool = m_PoolComponent->CreatePool(std::filesystem::path(assetPath).stem().string());
        m_PoolMap[assetPath] = pool;
    }
    if (pool == nullptr) {
        return false;
    }
    pool->LoadInstance(assetPath, std::move(userData), std::move(callback));
    return true;
}

void PoolManager::Release(const std::string& assetPath, host::GameObject* instance) {
    if (instance == nullptr) {
        return;
    }
    PoolObject* pool = GetPool(assetPath);
    if (pool == nullptr) {
        GameEntry::Logger().Error("{0} 对象池不存在", assetPath);
        return;
    }
    pool->Release(instance);
}

} // namespace brumbix
