#pragma once

#include "framework/core/pool/IReference.h"
#include "framework/core/pool/ReferencePoolInfo.h"
#include "framework/core/pool/ReferenceType.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace brumbix {

// Process-wide pools of reusable objects, one per exact type. An acquired object belongs to the caller
// until it is released; an idle one belongs to the pool. Safe from any thread: each thread keeps a few
// idle objects of each type to itself, so a warm acquire and release touch no shared state. Misuse
// throws GameException with the message of the broken rule.
class ReferencePool final {
public:
    ReferencePool() = delete;

    template <Poolable T>
    static T* Acquire() {
        return static_cast<T*>(AcquireOf(ReferenceType::Of<T>()));
    }
    static IReference* Acquire(const ReferenceType* type);

    // Clears the object and holds it in the pool of its own run-time type, whatever type the caller
    // knows it by.
    static void Release(IReference* reference);

    template <Poolable T>
    static void Add(int count) {
        AddOf(ReferenceType::Of<T>(), count);
    }
    static void Add(const ReferenceType* type, int count);

    template <Poolable T>
    static void Remove(int count) {
        RemoveOf(ReferenceType::Of<T>(), count < 0 ? 0 : count);
    }
    static void Remove(const ReferenceType* type, int count);

    template <Poolable T>
    static void RemoveAll() {
        RemoveOf(ReferenceType::Of<T>(), -1);
    }
    static void RemoveAll(const ReferenceType* type);

    // Drops every idle object and forgets every pool with its counters.
    static void ClearAll();
    static int Count();
    static std::vector<ReferencePoolInfo> GetAllReferencePoolInfos();

private:
    class Collection;
    struct Shard;
    struct ThreadCache;
    struct ThreadShards;
    static thread_local ThreadCache t_Cache;
    struct Pools;
    static Pools& AllPools();
    static Collection& CollectionOf(const std::type_info& type);
    // This thread's part of the type's pool; null once the thread's own store has gone at its exit.
    static Shard* ShardOf(const std::type_info& type);
    static Shard* ShardMiss(const std::type_info& type);
    static const ReferenceType& Checked(const ReferenceType* type);
    static IReference* AcquireOf(const ReferenceType& type);
    static void AddOf(const ReferenceType& type, int count);
    // A negative count removes every idle object.
    static void RemoveOf(const ReferenceType& type, int count);
};

} // namespace brumbix
