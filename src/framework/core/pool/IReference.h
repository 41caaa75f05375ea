#pragma once

namespace brumbix {

// A type the reference pool can hold: Clear returns the object to its empty state.
class IReference {
public:
    virtual ~IReference() = default;
    virtual void Clear() = 0;

private:
    friend class ReferencePool;
    // Set while the object sits idle in its pool, so a second release is caught at once.
    bool m_Idle = false;
};

} // namespace brumbix
