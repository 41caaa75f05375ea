#pragma once

namespace brumbix {

// A type the reference pool can hold: Clear returns the object to its empty state.
class IReference {
public:
    virtual ~IReference() = default;
    virtual void Clear() = 0;
};

} // namespace brumbix
