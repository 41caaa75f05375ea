#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

namespace brumbix::host {

// Names one scene object, component or routine for as long as the process runs; never reused. Other
// layers key what an owner holds (timers, event handlers) on it.
using OwnerId = std::uint64_t;

class HandleTarget;

// Shared between a target and its handles; the target clears it when it goes.
struct HandleAnchor {
    HandleTarget* target = nullptr;
};

// Base of everything a weak handle can name. The anchor is made on the first handle only, so objects
// nobody holds a handle to cost nothing extra.
class HandleTarget {
public:
    HandleTarget();
    HandleTarget(const HandleTarget&);
    HandleTarget& operator=(const HandleTarget&) = delete;
    virtual ~HandleTarget() { ReleaseHandles(); }

    OwnerId Id() const { return m_Id; }
    const std::shared_ptr<HandleAnchor>& Anchor() const;

protected:
    // From now on every handle to this target reads as null.
    void ReleaseHandles();

private:
    OwnerId m_Id;
    bool m_Released = false;
    mutable std::shared_ptr<HandleAnchor> m_Anchor;
};

// A weak reference to a T that reads as null once the T is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target != nullptr) {
            m_Anchor = static_cast<const HandleTarget*>(target)->Anchor();
        }
    }
    template <class U>
    requires std::is_base_of_v<T, U> Handle(const Handle<U>& other) : m_Anchor(other.AnchorPtr()) {}

    T* Get() const {
        return m_Anchor && m_Anchor->target != nullptr ? static_cast<T*>(m_Anchor->target) : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { m_Anchor.reset(); }

    // Two handles are equal when they name the same target (or both read as null).
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

    const std::shared_ptr<HandleAnchor>& AnchorPtr() const { return m_Anchor; }

private:
    std::shared_ptr<HandleAnchor> m_Anchor;
};

} // namespace brumbix::host
