#include "framework/core/pool/ReferencePool.h"

#include "framework/core/base/GameException.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <map>

namespace brumbix {
namespace {

std::string Demangle(const char* name) {
    int status = 0;
    char* text = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string out = status == 0 && text != nullptr ? text : name;
    std::free(text);
    return out;
}

} // namespace

// The idle objects are kept in a ring so that a warm acquire/release pair allocates nothing.
class ReferencePool::Collection {
public:
    Collection(const std::type_index& type, Factory factory) : m_Type(type), m_Factory(factory) {}
    ~Collection() { RemoveAll(); }

    void SetFactory(Factory factory) { m_Factory = factory; }

    IReference* Acquire() {
        ++m_Using;
        ++m_AcquireCount;
        {
            std::lock_guard lock(m_Mutex);
            if (m_Size > 0) {
                IReference* r = m_Ring[m_Head];
                m_Head = (m_Head + 1) % m_Ring.size();
                --m_Size;
                return r;
            }
        }
        ++m_AddCount;
        return m_Factory();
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
        ++m_ReleaseCount;
        --m_Using;
    }

    void Add(int count) {
        std::lock_guard lock(m_Mutex);
        m_AddCount += count;
        for (int i = 0; i < count; ++i) {
            Push(m_Factory());
        }
    }

    void Remove(int count) {
        std::lock_guard lock(m_Mutex);
        count = std::clamp(count, 0, static_cast<int>(m_Size));
        m_RemoveCount += count;
        for (int i = 0; i < count; ++i) {
            delete m_Ring[m_Head];
            m_Head = (m_Head + 1) % m_Ring.size();
            --m_Size;
        }
    }

    void RemoveAll() { Remove(static_cast<int>(m_Size)); }

    ReferencePoolInfo Info() const {
        ReferencePoolInfo info;
        info.TypeName = Demangle(m_Type.name());
        {
            std::lock_guard lock(m_Mutex);
            info.UnusedReferenceCount = static_cast<int>(m_Size);
        }
        info.UsingReferenceCount = m_Using;
        info.AcquireReferenceCount = m_AcquireCount;
        info.ReleaseReferenceCount = m_ReleaseCount;
        info.AddReferenceCount = m_AddCount;
        info.RemoveReferenceCount = m_RemoveCount;
        return info;
    }

private:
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

    std::type_index m_Type;
    Factory m_Factory;
    mutable std::mutex m_Mutex;
    std::vector<IReference*> m_Ring;
    std::size_t m_Head = 0;
    std::size_t m_Size = 0;
    // Statistics only, as the pool's readers expect; not exact under contention.
    int m_Using = 0;
    int m_AcquireCount = 0;
    int m_ReleaseCount = 0;
    int m_AddCount = 0;
    int m_RemoveCount = 0;
};

namespace {

std::mutex& MapMutex() {
    static std::mutex mutex;
    return mutex;
}

} // namespace

std::map<std::type_index, std::unique_ptr<ReferencePool::Collection>>& ReferencePool::Collections() {
    static std::map<std::type_index, std::unique_ptr<Collection>> collections;
    return collections;
}

ReferencePool::Collection& ReferencePool::CollectionOf(const std::type_index& type, Factory factory) {
    std::lock_guard lock(MapMutex());
    auto& map = Collections();
    auto it = map.find(type);
    if (it == map.end()) {
        it = map.emplace(type, std::make_unique<Collection>(type, factory)).first;
    } else if (factory != nullptr) {
        it->second->SetFactory(factory);
    }
    return *it->second;
}

IReference* ReferencePool::AcquireOf(const std::type_index& type, Factory factory) {
    return CollectionOf(type, factory).Acquire();
}

void ReferencePool::AddOf(const std::type_index& type, Factory factory, int count) {
    CollectionOf(type, factory).Add(count);
}

void ReferencePool::RemoveOf(const std::type_index& type, Factory factory, int count) {
    Collection& collection = CollectionOf(type, factory);
    if (count < 0) {
        collection.RemoveAll();
    } else {
        collection.Remove(count);
    }
}

void ReferencePool::Release(IReference* reference) {
    if (reference == nullptr) {
        throw GameException("Reference is invalid.");
    }
    CollectionOf(typeid(*reference), nullptr).Release(reference);
}

void ReferencePool::ClearAll() {
    std::lock_guard lock(MapMutex());
    Collections().clear();
}

int ReferencePool::Count() {
    std::lock_guard lock(MapMutex());
    return static_cast<int>(Collections().size());
}

std::vector<ReferencePoolInfo> ReferencePool::GetAllReferencePoolInfos() {
    std::lock_guard lock(MapMutex());
    std::vector<ReferencePoolInfo> infos;
    infos.reserve(Collections().size());
    for (const auto& [type, collection] : Collections()) {
        infos.push_back(collection->Info());
    }
    return infos;
}

} // namespace brumbix
