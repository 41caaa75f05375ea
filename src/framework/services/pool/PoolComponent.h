#pragma once

#include "framework/services/pool/IPoolComponent.h"
#include "host/scene/Component.h"

namespace brumbix {

// The game's pool component: each pool is an empty child object of its own, carrying the PoolObject.
// When it is created it hands itself to the pool module.
class PoolComponent final : public host::CopyableComponent<PoolComponent>, public IPoolComponent {
public:
    PoolObject* CreatePool(const std::string& poolName) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace brumbix
