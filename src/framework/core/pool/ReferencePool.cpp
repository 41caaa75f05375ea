#include "framework/core/pool/ReferencePool.h"

#include "framework/core/base/GameException.h"
#include "framework/core/utility/TextFormat.h"
#include "framework/core/utility/TypeName.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>

namespace brumbix {

// The idle objects are kept in a ring so that a warm acquire/release pair allocates nothing.
class ReferencePool::Collection {
public:
    using Factory = IReference* (*)();

    Collection(const std::type_info& type, Factory factory)
        : m_TypeName(FullTypeName(type)), m_Factory(factory) {}
    ~Collection() { RemoveAll(); }

    void SetFactoryIfMissing(Factory factory) {
        if (factory != nullptr && m_Factory.load(std::memory_order_acquire) == nullptr) {
            m_Factory.store(factory, std::memory_order_release);
        }
    }

    IReference* Acquire() {
        {
            std::lock_guard lock(m_Mutex);
            ++m_Using;
            ++m_AcquireCount;
            if (m_Size > 0) {
                IReference* r = m_Ring[m_Head];
                m_Head = (m_Head + 1) & (m_Ring.size() - 1);
                --m_Size;
                r->m_Idle = false;
                return r;
            }
            ++m_AddCount;
        }
        return m_Factory.load(std::memory_order_acquire)();
    }

    void Release(IReference* reference) {
        reference->Clear();
        std::lock_guard lock(m_Mutex);
        if (reference->m_Idle) {
            throw GameException("The reference has been released.");
        }
        Push(reference);
        ++m_ReleaseCount;
        --m_Using;
    }

    void Add(int count) {
        if (count <= 0) {
            return;
        }
        const Factory factory = m_Factory.load(std::memory_order_acquire);
        std::lock_guard lock(m_Mutex);
        m_AddCount += count;
        for (int i = 0; i < count; ++i) {
            Push(factory());
        }
    }

    void Remove(int count) {
        std::lock_guard lock(m_Mutex);
        count = std::clamp(count, 0, static_cast<int>(m_Size));
        m_RemoveCount += count;
        for (int i = 0; i < count; ++i) {
            delete m_Ring[m_Head];
            m_Head = (m_Head + 1) & (m_Ring.size() - 1);
            --m_Size;
        }
    }

    void RemoveAll() { Remove(std::numeric_limits<int>::max()); }

    ReferencePoolInfo Info() const {
        ReferencePoolInfo info;
        info.TypeName = m_TypeName;
        std::lock_guard lock(m_Mutex);
        info.UnusedReferenceCount = static_cast<int>(m_Size);
        info.UsingReferenceCount = m_Using;
        info.AcquireReferenceCount = m_AcquireCount;
        info.ReleaseReferenceCount = m_ReleaseCount;
        info.AddReferenceCount = m_AddCount;
        info.RemoveReferenceCount = m_RemoveCount;
        return info;
    }

private:
    // The ring's size is a power of two, so positions wrap with a mask.
    void Push(IReference* reference) {
        if (m_Size == m_Ring.size()) {
            std::vector<IReference*> grown(std::max<std::size_t>(8, m_Ring.size() * 2));
            for (std::size_t i = 0; i < m_Size; ++i) {
                grown[i] = m_Ring[(m_Head + i) & (m_Ring.size() - 1)];
            }
            m_Ring.swap(grown);
            m_Head = 0;
        }
        m_Ring[(m_Head + m_Size) & (m_Ring.size() - 1)] = reference;
        reference->m_Idle = true;
        ++m_Size;
    }

    std::string m_TypeName;
    std::atomic<Factory> m_Factory;
    mutable std::mutex m_Mutex;
    std::vector<IReference*> m_Ring;
    std::size_t m_Head = 0;
    std::size_t m_Size = 0;
    // Statistics, kept under the ring's lock.
    int m_Using = 0;
    int m_AcquireCount = 0;
    int m_ReleaseCount = 0;
    int m_AddCount = 0;
    int m_RemoveCount = 0;
};

struct ReferencePool::Pools {
    std::mutex mutex;
    std::map<std::type_index, std::unique_ptr<Collection>> collections;
    // Collections forgotten by ClearAll stay alive: another thread may be inside one of them.
    std::vector<std::unique_ptr<Collection>> retired;
};

ReferencePool::Pools& ReferencePool::AllPools() {
    static Pools pools;
    return pools;
}

namespace {

// Bumped by ClearAll; a thread's cached lookups of an older generation are not used.
std::atomic<std::uint64_t> s_Generation{1};

// A small per-thread cache of type -> collection, so that a warm acquire or release takes no global lock.
struct LookupCache {
    static constexpr std::size_t kSlots = 16;
    struct Slot {
        const std::type_info* type = nullptr;
        void* collection = nullptr;
        std::uint64_t generation = 0;
    };
    Slot slots[kSlots];

    static std::size_t Index(const std::type_info& type) {
        return (reinterpret_cast<std::uintptr_t>(&type) >> 4) & (kSlots - 1);
    }
};

thread_local LookupCache t_Cache;

} // namespace

ReferencePool::Collection& ReferencePool::CollectionOf(const ReferenceType& type) {
    LookupCache::Slot& slot = t_Cache.slots[LookupCache::Index(*type.Info)];
    const std::uint64_t generation = s_Generation.load(std::memory_order_acquire);
    if (slot.type == type.Info && slot.generation == generation) {
        auto& collection = *static_cast<Collection*>(slot.collection);
        collection.SetFactoryIfMissing(type.Factory);
        return collection;
    }
    Pools& pools = AllPools();
    std::lock_guard lock(pools.mutex);
    auto it = pools.collections.find(*type.Info);
    if (it == pools.collections.end()) {
        it = pools.collections.emplace(*type.Info, std::make_unique<Collection>(*type.Info, type.Factory))
                 .first;
    } else {
        it->second->SetFactoryIfMissing(type.Factory);
    }
    slot = {type.Info, it->second.get(), generation};
    return *it->second;
}

ReferencePool::Collection& ReferencePool::CollectionOf(const std::type_info& type) {
    LookupCache::Slot& slot = t_Cache.slots[LookupCache::Index(type)];
    const std::uint64_t generation = s_Generation.load(std::memory_order_acquire);
    if (slot.type == &type && slot.generation == generation) {
        return *static_cast<Collection*>(slot.collection);
    }
    Pools& pools = AllPools();
    std::lock_guard lock(pools.mutex);
    auto it = pools.collections.find(type);
    if (it == pools.collections.end()) {
        it = pools.collections.emplace(type, std::make_unique<Collection>(type, nullptr)).first;
    }
    slot = {&type, it->second.get(), generation};
    return *it->second;
}

const ReferenceType& ReferencePool::Checked(const ReferenceType* type) {
    if (type == nullptr || type->Info == nullptr) {
        throw GameException("Reference type is invalid.");
    }
    if (!type->IsClass || type->IsAbstract) {
        throw GameException("Reference type is not a non-abstract class type.");
    }
    if (!type->IsReference || type->Factory == nullptr) {
        throw GameException(Format("Reference type '{0}' is invalid.", FullTypeName(*type->Info)));
    }
    return *type;
}

IReference* ReferencePool::AcquireOf(const ReferenceType& type) {
    return CollectionOf(type).Acquire();
}

void ReferencePool::AddOf(const ReferenceType& type, int count) {
    CollectionOf(type).Add(count);
}

void ReferencePool::RemoveOf(const ReferenceType& type, int count) {
    if (count < 0) {
        CollectionOf(type).RemoveAll();
    } else {
        CollectionOf(type).Remove(count);
    }
}

IReference* ReferencePool::Acquire(const ReferenceType* type) {
    return AcquireOf(Checked(type));
}

void ReferencePool::Release(IReference* reference) {
    if (reference == nullptr) {
        throw GameException("Reference is invalid.");
    }
    CollectionOf(typeid(*reference)).Release(reference);
}

void ReferencePool::Add(const ReferenceType* type, int count) {
    AddOf(Checked(type), count);
}

void ReferencePool::Remove(const ReferenceType* type, int count) {
    RemoveOf(Checked(type), count < 0 ? 0 : count);
}

void ReferencePool::RemoveAll(const ReferenceType* type) {
    RemoveOf(Checked(type), -1);
}

void ReferencePool::ClearAll() {
    Pools& pools = AllPools();
    std::lock_guard lock(pools.mutex);
    for (auto& [type, collection] : pools.collections) {
        collection->RemoveAll();
        pools.retired.push_back(std::move(collection));
    }
    pools.collections.clear();
    s_Generation.fetch_add(1, std::memory_order_acq_rel);
}

int ReferencePool::Count() {
    Pools& pools = AllPools();
    std::lock_guard lock(pools.mutex);
    return static_cast<int>(pools.collections.size());
}

std::vector<ReferencePoolInfo> ReferencePool::GetAllReferencePoolInfos() {
    Pools& pools = AllPools();
    std::lock_guard lock(pools.mutex);
    std::vector<ReferencePoolInfo> infos;
    infos.reserve(pools.collections.size());
    for (const auto& [type, collection] : pools.collections) {
        infos.push_back(collection->Info());
    }
    return infos;
}

} // namespace brumbix
