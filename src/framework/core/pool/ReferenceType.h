#pragma once

#include "framework/core/pool/IReference.h"

#include <concepts>
#include <type_traits>
#include <typeinfo>

namespace brumbix {

template <class T>
concept Poolable =
    std::derived_from<T, IReference> && std::default_initializable<T> && !std::is_abstract_v<T>;

// A type handed to the pool as a value: what the pool must know to check it and to make its objects.
struct ReferenceType {
    const std::type_info* Info = nullptr;
    bool IsClass = false;
    bool IsAbstract = false;
    bool IsReference = false;
    // Makes a new object; null unless the type is poolable.
    IReference* (*Factory)() = nullptr;

    template <class T>
    static const ReferenceType& Of() {
        static const ReferenceType type = Make<T>();
        return type;
    }

private:
    template <class T>
    static ReferenceType Make() {
        ReferenceType t;
        t.Info = &typeid(T);
        t.IsClass = std::is_class_v<T>;
        t.IsAbstract = std::is_abstract_v<T>;
        t.IsReference = std::is_base_of_v<IReference, T>;
        if constexpr (Poolable<T>) {
            t.Factory = []() -> IReference* { return new T(); };
        }
        return t;
    }
};

} // namespace brumbix
