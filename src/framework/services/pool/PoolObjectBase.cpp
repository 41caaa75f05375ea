/*
 * Carries the asset path that PoolObject writes into each new copy, and uses it to send the object
 * back through the pool module.
 */
#include "framework/services/pool/PoolObjectBase.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/services/pool/PoolManager.h"
#include "host/scene/ComponentRegistry.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(PoolObjectBase);

// Copies exactly this type; a derived component needs its own Clone to keep its extra fields.
std::unique_ptr<host::Component> PoolObjectBase::Clone() const {
    return std::make_unique<PoolObjectBase>(*this);
}

void PoolObjectBase::OnFinish() {
    GameEntry::Pool().Release(m_AssetPath, &GetGameObject());
}

} // namespace brumbix
