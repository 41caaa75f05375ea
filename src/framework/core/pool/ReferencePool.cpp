#include "framework/core/pool/ReferencePool.h"

#include "framework/core/base/GameException.h"
#include "framework/core/utility/TextFormat.h"
#include "framework/core/utility/TypeName.h"

#include <algorithm>
#include <atomic>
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
        m_Using.fetch_add(1, std::memory_order_relaxed);
        m_AcquireCount.fetch_add(1, std::memory_order_relaxed);
        {
            std::lock_guard lock(m_Mutex);
            if (m_Size > 0) {
                IReference* r = m_Ring[m_Head];
                m_Head = (m_Head + 1) % m_Ring.size();
                --m_Size;
                return r;
            }
        }
        m_AddCount.fetch_add(1, std::memory_order_relaxed);
        return m_Factory.load(std::memory_order_acquire)();
    }

    void Release(IReference* reference) {
        reference->Clear();
        {
            std::lock_guard lock(m_Mutex);
            for (std::size_t i = 0; i < m_Size; ++i) {
                if (m_Ring[(m_Head + i) % m_Ring.size()] == reference) {
                    throw GameException("The reference has been released.");
                }
            }
            Push(reference);
        }
        m_ReleaseCount.fetch_add(1, std::memory_order_relaxed);
        m_Using.fetch_sub(1, std::memory_order_relaxed);
    }

    void Add(int count) {
        if (count <= 0) {
            return;
        }
        const Factory factory = m_Factory.load(std::memory_order_acquire);
        std::lock_guard lock(m_Mutex);
        m_AddCount.fetch_add(count, std::memory_order_relaxed);
        for (int i = 0; i < count; ++i) {
            Push(factory());
        }
    }

    void Remove(int count) {
        std::lock_guard lock(m_Mutex);
        count = std::clamp(count, 0, static_cast<int>(m_Size));
        m_RemoveCount.fetch_add(count, std::memory_order_relaxed);
        for (int i = 0; i < count; ++i) {
            delete m_Ring[m_Head];
            m_Head = (m_Head + 1) % m_Ring.size();
            --m_Size;
        }
    }

    void RemoveAll() { Remove(static_cast<int>(Size())); }

    ReferencePoolInfo Info() const {
        ReferencePoolInfo info;
        info.TypeName = m_TypeName;
        info.UnusedReferenceCount = static_cast<int>(Size());
        info.UsingReferenceCount = m_Using.load(std::memory_order_relaxed);
        info.AcquireReferenceCount = m_AcquireCount.load(std::memory_order_relaxed);
        info.ReleaseReferenceCount = m_ReleaseCount.load(std::memory_order_relaxed);
        info.AddReferenceCount = m_AddCount.load(std::memory_order_relaxed);
        info.RemoveReferenceCount = m_RemoveCount.load(std::memory_order_relaxed);
        return info;
    }

private:
    std::size_t Size() const {
        std::lock_guard lock(m_Mutex);
        return m_Size;
    }

    void Push(IReference* reference) {
        if (m_Size == m_Ring.size()) {
            std::vector<IReference*> grown(std::max<std::size_t>(8, m_Ring.size() * 2));
            for (std::size_t i = 0; i < m_Size; ++i) {
                grown[i] = m_Ring[(m_Head + i) % m_Ring.size()];
            }
            m_Ring.swap(grown);
            m_Head = 0;
        }
        m_Ring[(m_Head + m_Size) % m_Ring.size()] = reference;
        ++m_Size;
    }

    std::string m_TypeName;
    std::atomic<Factory> m_Factory;
    mutable std::mutex m_Mutex;
    std::vector<IReference*> m_Ring;
    std::size_t m_Head = 0;
    std::size_t m_Size = 0;
    // Statistics only: updated outside the lock, so a snapshot taken under contention may be a step off.
    std::atomic<int> m_Using{0};
    std::atomic<int> m_AcquireCount{0};
    std::atomic<int> m_ReleaseCount{0};
    std::atomic<int> m_AddCount{0};
    std::atomic<int> m_RemoveCount{0};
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

ReferencePool::Collection& ReferencePool::CollectionOf(const ReferenceType& type) {
    Pools& pools = AllPools();
    std::lock_guard lock(pools.mutex);
    auto it = pools.collections.find(*type.Info);
    if (it == pools.collections.end()) {
        it = pools.collections.emplace(*type.Info, std::make_unique<Collection>(*type.Info, type.Factory))
                 .first;
    } else {
        it->second->SetFactoryIfMissing(type.Factory);
    }
    return *it->second;
}

ReferencePool::Collection& ReferencePool::CollectionOf(const std::type_info& type) {
    Pools& pools = AllPools();
    std::lock_guard lock(pools.mutex);
    auto it = pools.collections.find(type);
    if (it == pools.collections.end()) {
        it = pools.collections.emplace(type, std::make_unique<Collection>(type, nullptr)).first;
    }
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
