#include "framework/core/pool/ReferencePool.h"

#include "framework/core/base/GameException.h"
#include "framework/core/utility/TextFormat.h"
#include "framework/core/utility/TypeName.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <linux/membarrier.h>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <sys/syscall.h>
#include <thread>
#include <typeindex>
#include <unistd.h>

namespace brumbix {

namespace {

// Where the process-wide barrier is missing: taken by its own thread on every acquire and release, and by
// another thread only to remove or count, so it is almost never contended.
class SpinLock {
public:
    void lock() {
        while (m_Locked.exchange(true, std::memory_order_acquire)) {
            while (m_Locked.load(std::memory_order_relaxed)) {
                std::this_thread::yield();
            }
        }
    }
    void unlock() { m_Locked.store(false, std::memory_order_release); }

private:
    std::atomic<bool> m_Locked{false};
};

// A thread reaching into another thread's idle objects must not race with that thread's own warm
// acquire or release. The kernel can run a full barrier on every thread of the process, so the warm path
// needs only plain stores and loads and the rare reacher pays for the barrier. Where the kernel cannot,
// each thread's part falls back to a spin lock.
bool ProcessFenceAvailable() {
    static const bool available = [] {
        const long commands = syscall(__NR_membarrier, MEMBARRIER_CMD_QUERY, 0, 0);
        return commands > 0 && (commands & MEMBARRIER_CMD_PRIVATE_EXPEDITED) != 0 &&
               syscall(__NR_membarrier, MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED, 0, 0) == 0;
    }();
    return available;
}

void ProcessFence() {
    syscall(__NR_membarrier, MEMBARRIER_CMD_PRIVATE_EXPEDITED, 0, 0);
}

// Bumped by ClearAll; a thread's cached lookups of an older generation are not used.
std::atomic<std::uint64_t> s_Generation{1};

} // namespace

// One thread's idle objects of one type and its share of the counters. The owner thread changes it on its
// warm path between Enter and Leave, and otherwise only under the collection's lock. Any other thread
// reads or empties it only under the collection's lock and with the owners stopped (StopOwners).
struct alignas(64) ReferencePool::Shard {
    static constexpr int kCapacity = 32;
    // Moved to or from the shared store at once when the magazine runs full or empty.
    static constexpr int kBatch = kCapacity / 2;

    // False when the owner must take the slow path because another thread is reaching in.
    bool Enter() {
        if (fenced) {
            busy.store(true, std::memory_order_relaxed);
            std::atomic_signal_fence(std::memory_order_seq_cst);
            if (stealing.load(std::memory_order_acquire)) [[unlikely]] {
                busy.store(false, std::memory_order_release);
                return false;
            }
            return true;
        }
        lock.lock();
        return true;
    }
    void Leave() {
        if (fenced) {
            busy.store(false, std::memory_order_release);
        } else {
            lock.unlock();
        }
    }

    Collection* collection = nullptr;
    std::uint64_t generation = 0;
    bool fenced = false;
    std::atomic<bool> busy{false};
    std::atomic<bool> stealing{false};
    SpinLock lock;
    int count = 0;
    int acquires = 0;
    int releases = 0;
    int adds = 0;
    IReference* items[kCapacity] = {};
};

// The shared idle objects are kept in a ring so that moving them allocates nothing.
class ReferencePool::Collection {
public:
    using Factory = IReference* (*)();

    Collection(const std::type_info& type, std::uint64_t generation)
        : m_TypeName(FullTypeName(type)), m_Generation(generation) {}
    ~Collection() {
        for (std::size_t i = 0; i < m_Size; ++i) {
            delete m_Ring[(m_Head + i) & (m_Ring.size() - 1)];
        }
        for (const auto& shard : m_Shards) {
            for (int i = 0; i < shard->count; ++i) {
                delete shard->items[i];
            }
        }
    }

    std::uint64_t Generation() const { return m_Generation; }

    Shard* Attach() {
        auto shard = std::make_unique<Shard>();
        shard->collection = this;
        shard->generation = m_Generation;
        shard->fenced = ProcessFenceAvailable();
        std::lock_guard lock(m_Mutex);
        m_Shards.push_back(std::move(shard));
        return m_Shards.back().get();
    }

    // The thread that owned the shard is done with it: its idle objects and counts move to the collection.
    void Detach(Shard* shard) {
        std::lock_guard lock(m_Mutex);
        for (int i = 0; i < shard->count; ++i) {
            Push(shard->items[i]);
        }
        m_AcquireCount += shard->acquires;
        m_ReleaseCount += shard->releases;
        m_AddCount += shard->adds;
        std::erase_if(m_Shards, [shard](const std::unique_ptr<Shard>& s) { return s.get() == shard; });
    }

    // The owner's acquire when its magazine was empty or another thread was reaching in: refills the
    // magazine from the shared store, or makes a new object. The collection's lock keeps every other
    // thread out of the shard.
    IReference* AcquireSlow(Shard& shard, Factory factory) {
        {
            std::lock_guard lock(m_Mutex);
            ++shard.acquires;
            if (shard.count == 0) {
                // The oldest shared objects go on top, so they are handed out first.
                const int n = static_cast<int>(std::min<std::size_t>(Shard::kBatch, m_Size));
                for (int i = n - 1; i >= 0; --i) {
                    shard.items[i] = m_Ring[m_Head];
                    m_Head = (m_Head + 1) & (m_Ring.size() - 1);
                }
                m_Size -= static_cast<std::size_t>(n);
                shard.count = n;
            }
            if (shard.count > 0) {
                IReference* r = shard.items[--shard.count];
                r->m_Idle = false;
                return r;
            }
            ++shard.adds;
        }
        return factory();
    }

    // The owner's release when its magazine was full (its older half goes to the shared store) or another
    // thread was reaching in.
    void ReleaseSlow(Shard& shard, IReference* reference) {
        std::lock_guard lock(m_Mutex);
        if (reference->m_Idle) {
            throw GameException("The reference has been released.");
        }
        if (shard.count == Shard::kCapacity) {
            for (int i = 0; i < Shard::kBatch; ++i) {
                Push(shard.items[i]);
            }
            std::move(shard.items + Shard::kBatch, shard.items + shard.count, shard.items);
            shard.count -= Shard::kBatch;
        }
        shard.items[shard.count++] = reference;
        reference->m_Idle = true;
        ++shard.releases;
    }

    // The forms used once a thread's cache has gone: straight to the shared store.
    IReference* AcquireShared(Factory factory) {
        {
            std::lock_guard lock(m_Mutex);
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
        return factory();
    }

    void ReleaseShared(IReference* reference) {
        std::lock_guard lock(m_Mutex);
        if (reference->m_Idle) {
            throw GameException("The reference has been released.");
        }
        Push(reference);
        ++m_ReleaseCount;
    }

    void Add(int count, Factory factory) {
        if (count <= 0) {
            return;
        }
        std::lock_guard lock(m_Mutex);
        m_AddCount += count;
        for (int i = 0; i < count; ++i) {
            Push(factory());
        }
    }

    // Drops up to count idle objects: the shared ones first, then those held by each thread.
    void Remove(int count) {
        std::lock_guard lock(m_Mutex);
        int removed = 0;
        while (removed < count && m_Size > 0) {
            delete m_Ring[m_Head];
            m_Head = (m_Head + 1) & (m_Ring.size() - 1);
            --m_Size;
            ++removed;
        }
        if (removed < count) {
            StopOwners();
            for (const auto& shard : m_Shards) {
                while (removed < count && shard->count > 0) {
                    delete shard->items[--shard->count];
                    ++removed;
                }
            }
            ResumeOwners();
        }
        m_RemoveCount += removed;
    }

    void RemoveAll() { Remove(std::numeric_limits<int>::max()); }

    ReferencePoolInfo Info() const {
        ReferencePoolInfo info;
        info.TypeName = m_TypeName;
        std::lock_guard lock(m_Mutex);
        int unused = static_cast<int>(m_Size);
        int acquires = m_AcquireCount;
        int releases = m_ReleaseCount;
        int adds = m_AddCount;
        StopOwners();
        for (const auto& shard : m_Shards) {
            unused += shard->count;
            acquires += shard->acquires;
            releases += shard->releases;
            adds += shard->adds;
        }
        ResumeOwners();
        info.UnusedReferenceCount = unused;
        // Every acquire adds one in use and every release takes one away.
        info.UsingReferenceCount = acquires - releases;
        info.AcquireReferenceCount = acquires;
        info.ReleaseReferenceCount = releases;
        info.AddReferenceCount = adds;
        info.RemoveReferenceCount = m_RemoveCount;
        return info;
    }

private:
    // Waits until no owner is on its warm path and keeps them off it; needs the collection's lock.
    void StopOwners() const {
        if (m_Shards.empty()) {
            return;
        }
        if (!m_Shards.front()->fenced) {
            for (const auto& shard : m_Shards) {
                shard->lock.lock();
            }
            return;
        }
        for (const auto& shard : m_Shards) {
            shard->stealing.store(true, std::memory_order_relaxed);
        }
        // After it, an owner either sees its stealing flag or has its busy flag seen here.
        ProcessFence();
        for (const auto& shard : m_Shards) {
            while (shard->busy.load(std::memory_order_acquire)) {
                std::this_thread::yield();
            }
        }
    }

    void ResumeOwners() const {
        for (const auto& shard : m_Shards) {
            if (shard->fenced) {
                shard->stealing.store(false, std::memory_order_release);
            } else {
                shard->lock.unlock();
            }
        }
    }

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
    const std::uint64_t m_Generation;
    mutable std::mutex m_Mutex;
    std::vector<IReference*> m_Ring;
    std::size_t m_Head = 0;
    std::size_t m_Size = 0;
    // Live threads' parts; their counts are added to these on reading.
    std::vector<std::unique_ptr<Shard>> m_Shards;
    // The counts of the shared store and of threads that have let go of their parts.
    int m_AcquireCount = 0;
    int m_ReleaseCount = 0;
    int m_AddCount = 0;
    int m_RemoveCount = 0;
};

// A thread's direct-mapped cache of type -> its shard. Plain data, so that reaching it on the warm path
// costs no guard and no call.
struct ReferencePool::ThreadCache {
    static constexpr std::size_t kSlots = 64;
    struct Slot {
        const std::type_info* type = nullptr;
        Shard* shard = nullptr;
        std::uint64_t generation = 0;
    };

    static std::size_t Index(const std::type_info& type) {
        return (reinterpret_cast<std::uintptr_t>(&type) >> 4) & (kSlots - 1);
    }

    Slot slots[kSlots];
    // Set once the thread has handed its shards back at its exit; later calls go to the shared store.
    bool gone = false;
};

// The libraries are all loaded at start, so the cheaper fixed-offset form of thread storage holds.
[[gnu::tls_model("initial-exec")]] thread_local ReferencePool::ThreadCache ReferencePool::t_Cache;

// Every shard a thread owns; made on its first miss and handed back when the thread ends.
struct ReferencePool::ThreadShards {
    ~ThreadShards() {
        t_Cache = {};
        t_Cache.gone = true;
        for (Shard* shard : owned) {
            shard->collection->Detach(shard);
        }
    }

    std::vector<Shard*> owned;
    // The generation whose retired shards have been handed back.
    std::uint64_t pruned = 0;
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

ReferencePool::Collection& ReferencePool::CollectionOf(const std::type_info& type) {
    Pools& pools = AllPools();
    std::lock_guard lock(pools.mutex);
    auto it = pools.collections.find(type);
    if (it == pools.collections.end()) {
        it = pools.collections
                 .emplace(type,
                          std::make_unique<Collection>(type, s_Generation.load(std::memory_order_acquire)))
                 .first;
    }
    return *it->second;
}

inline ReferencePool::Shard* ReferencePool::ShardOf(const std::type_info& type) {
    const ThreadCache::Slot& slot = t_Cache.slots[ThreadCache::Index(type)];
    if (slot.type == &type && slot.generation == s_Generation.load(std::memory_order_acquire)) [[likely]] {
        return slot.shard;
    }
    return ShardMiss(type);
}

ReferencePool::Shard* ReferencePool::ShardMiss(const std::type_info& type) {
    if (t_Cache.gone) {
        return nullptr;
    }
    thread_local ThreadShards cache;
    const std::uint64_t generation = s_Generation.load(std::memory_order_acquire);
    if (cache.pruned != generation) {
        std::erase_if(cache.owned, [generation](Shard* shard) {
            if (shard->generation == generation) {
                return false;
            }
            shard->collection->Detach(shard);
            return true;
        });
        cache.pruned = generation;
    }
    Collection& collection = CollectionOf(type);
    auto it = std::find_if(cache.owned.begin(), cache.owned.end(),
                           [&collection](const Shard* shard) { return shard->collection == &collection; });
    Shard* shard = it != cache.owned.end() ? *it : nullptr;
    if (shard == nullptr) {
        shard = collection.Attach();
        cache.owned.push_back(shard);
    }
    t_Cache.slots[ThreadCache::Index(type)] = {&type, shard, collection.Generation()};
    return shard;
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
    Shard* shard = ShardOf(*type.Info);
    if (shard == nullptr) [[unlikely]] {
        return CollectionOf(*type.Info).AcquireShared(type.Factory);
    }
    if (shard->Enter()) [[likely]] {
        if (shard->count > 0) [[likely]] {
            IReference* r = shard->items[--shard->count];
            ++shard->acquires;
            r->m_Idle = false;
            shard->Leave();
            return r;
        }
        shard->Leave();
    }
    return shard->collection->AcquireSlow(*shard, type.Factory);
}

void ReferencePool::AddOf(const ReferenceType& type, int count) {
    CollectionOf(*type.Info).Add(count, type.Factory);
}

void ReferencePool::RemoveOf(const ReferenceType& type, int count) {
    if (count < 0) {
        CollectionOf(*type.Info).RemoveAll();
    } else {
        CollectionOf(*type.Info).Remove(count);
    }
}

IReference* ReferencePool::Acquire(const ReferenceType* type) {
    return AcquireOf(Checked(type));
}

void ReferencePool::Release(IReference* reference) {
    if (reference == nullptr) {
        throw GameException("Reference is invalid.");
    }
    // Cleared first: a Clear that releases other objects may prune this thread's cache.
    reference->Clear();
    Shard* shard = ShardOf(typeid(*reference));
    if (shard == nullptr) [[unlikely]] {
        CollectionOf(typeid(*reference)).ReleaseShared(reference);
        return;
    }
    if (shard->Enter()) [[likely]] {
        if (reference->m_Idle) {
            shard->Leave();
            throw GameException("The reference has been released.");
        }
        if (shard->count < Shard::kCapacity) [[likely]] {
            shard->items[shard->count++] = reference;
            reference->m_Idle = true;
            ++shard->releases;
            shard->Leave();
            return;
        }
        shard->Leave();
    }
    shard->collection->ReleaseSlow(*shard, reference);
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
