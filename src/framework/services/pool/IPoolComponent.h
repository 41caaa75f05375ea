#pragma once

#include <string>

namespace brumbix {

class PoolObject;

// What the pool module asks of the game's pool component.
class IPoolComponent {
public:
    virtual ~IPoolComponent() = default;
    // A new, empty pool named poolName.
    virtual PoolObject* CreatePool(const std::string& poolName) = 0;
};

} // namespace brumbix
