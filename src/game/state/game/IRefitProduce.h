#pragma once

namespace brumbix {

// What coin production asks of the refit model: the coins per second of every owned refit (fitted or
// not). The model of module Refit implements it; production finds it through the model module.
class IRefitProduce {
public:
    virtual ~IRefitProduce() = default;
    virtual double GetRefitsUnlockProduce() const = 0;
};

} // namespace brumbix
