#pragma once

#include "host/scene/Vector3.h"

#include <functional>

namespace brumbix {

// The game's component that flies coins or diamonds to their counter, found on the effect's copy.
class ICurrencyCollect {
public:
    virtual ~ICurrencyCollect() = default;
    virtual void StartCollect(int coinCount, host::Vector3 to) = 0;
    // Runs once, when the icons reach their target.
    virtual void SetArrived(std::function<void()> arrived) { (void)arrived; }
};

} // namespace brumbix
