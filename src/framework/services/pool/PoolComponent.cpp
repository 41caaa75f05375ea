/*
 * Connects the scene to the pool module: the component registers itself on creation, builds pools
 * as child objects on request, and withdraws on destruction.
 */
#include "framework/services/pool/PoolComponent.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/services/pool/PoolManager.h"
#include "framework/services/pool/PoolObject.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/GameObject.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(PoolComponent);

PoolObject* PoolComponent::CreatePool(const std::string& poolName) {
    return &GetGameObject().CreateChild(poolName).AddComponent<PoolObject>();
}

void PoolComponent::OnCreate() {
    GameEntry::Pool().Initialize(this);
}

// Only the component still registered withdraws; a replaced one would otherwise wipe the pools of
// its successor.
void PoolComponent::OnDestroy() {
    // The pool module must not keep a host that is gone.
    if (GameEntry::Exists() && GameEntry::Pool().PoolHost() == this) {
        GameEntry::Pool().Initialize(nullptr);
    }
}

} // namespace brumbix
