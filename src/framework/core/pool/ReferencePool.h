#pragma once

#include "framework/core/pool/IReference.h"

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

namespace brumbix {

struct ReferencePoolInfo {
    std::string TypeName;
    int UnusedReferenceCount = 0;
    int UsingReferenceCount = 0;
    int AcquireReferenceCount = 0;
    int ReleaseReferenceCount = 0;
    int AddReferenceCount = 0;
    int RemoveReferenceCount = 0;
};

template <class T>
concept Poolable =
    std::derived_from<T, IReference> && std::default_initializable<T> && !std::is_abstract_v<T>;

// Process-wide pools of reusable objects, one per exact type. An acquired object belongs to the caller
// until it is released; an idle one belongs to the pool. Safe from any thread.
class ReferencePool final {
public:
    ReferencePool() = delete;

    template <Poolable T>
    static T* Acquire() {
        return static_cast<T*>(AcquireOf(typeid(T), &Make<T>));
    }

    // Clears the object and holds it in the pool of its own run-time type.
    static void Release(IReference* reference);

    template <Poolable T>
    static void Add(int count) {
        AddOf(typeid(T), &Make<T>, count);
    }
    template <Poolable T>
    static void Remove(int count) {
        RemoveOf(typeid(T), &Make<T>, count);
    }
    template <Poolable T>
    static void RemoveAll() {
        RemoveOf(typeid(T), &Make<T>, -1);
    }

    static void ClearAll();
    static int Count();
    static std::vector<ReferencePoolInfo> GetAllReferencePoolInfos();

private:
    using Factory = IReference* (*)();

    template <class T>
    static IReference* Make() {
        return new T();
    }

    class Collection;
    static std::map<std::type_index, std::unique_ptr<Collection>>& Collections();
    static Collection& CollectionOf(const std::type_index& type, Factory factory);
    // The templates' bodies, out of line where Collection is complete; a negative count removes all.
    static IReference* AcquireOf(const std::type_index& type, Factory factory);
    static void AddOf(const std::type_index& type, Factory factory, int count);
    static void RemoveOf(const std::type_index& type, Factory factory, int count);
};

} // namespace brumbix
