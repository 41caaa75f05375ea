#pragma once

#include "framework/core/pool/ReferencePool.h"

#include <memory>

namespace brumbix {

// Hands a pooled object back to the reference pool (which clears it) when its owner lets it go.
struct ReleaseToPool {
    void operator()(IReference* reference) const { ReferencePool::Release(reference); }
};

// An object taken from the reference pool and owned by one holder.
template <class T>
using Pooled = std::unique_ptr<T, ReleaseToPool>;

template <Poolable T>
Pooled<T> AcquirePooled() {
    return Pooled<T>(ReferencePool::Acquire<T>());
}

} // namespace brumbix
