#pragma once

#include "framework/core/registry/GameModule.h"
#include "framework/services/pool/PoolObject.h"
#include "host/scene/Handle.h"

#include <any>
#include <map>
#include <string>

namespace brumbix {

class IPoolComponent;

// Pools of scene objects copied from templates, one per template asset path. A pool is made on the first
// request for its path and kept for the life of the program. Main thread only.
class PoolManager final : public GameModule {
public:
    // Keeps the game's pool component (none: no new pools) and starts with no pools.
    void Initialize(IPoolComponent* component);
    IPoolComponent* PoolHost() const { return m_PoolComponent; }

    // Hands an object of the template at assetPath to callback (once the template has loaded); the pool
    // is made first when there is none, named after the path's file name without its extension.
    // Without a pool or a host to make one, nothing happens, the callback is not called and the answer
    // is false.
    bool LoadInstance(const std::string& assetPath, std::any userData, PoolInstanceCallback callback);
    // Parks the object in the pool of assetPath; an Error line when the path has no pool.
    void Release(const std::string& assetPath, host::GameObject* instance);
    // None when the path has no pool (or its object is gone).
    PoolObject* GetPool(const std::string& assetPath) const;

private:
    std::map<std::string, host::Handle<PoolObject>, std::less<>> m_PoolMap;
    IPoolComponent* m_PoolComponent = nullptr;
};

} // namespace brumbix
