#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>

namespace brumbix {

// A non-owning reference to any object, remembering the exact type it was made from: the "any object" of
// event senders and payload values, timer owners and state user data. Two references are equal when they
// name the same object, whichever base class each was made through. The object must outlive every use of
// As; comparing needs no live object.
class ObjectRef {
public:
    constexpr ObjectRef() = default;
    constexpr ObjectRef(std::nullptr_t) {}
    template <class T>
    requires(!std::is_void_v<T> && !std::is_function_v<T>) ObjectRef(T* object)
        : m_Object(const_cast<std::remove_cv_t<T>*>(object)), m_Identity(IdentityOf(object)),
          m_Type(object != nullptr ? &typeid(T) : nullptr), m_IsConst(std::is_const_v<T>) {}

    bool IsNull() const { return m_Identity == nullptr; }
    explicit operator bool() const { return m_Identity != nullptr; }

    // The object when it was made from a pointer to exactly T (a const object only as const T), else null.
    template <class T>
    T* As() const {
        if (m_Type == nullptr || *m_Type != typeid(T) || (m_IsConst && !std::is_const_v<T>)) {
            return nullptr;
        }
        return static_cast<T*>(m_Object);
    }

    // The address of the whole object, the same through every base class.
    const void* Identity() const { return m_Identity; }
    const std::type_info* Type() const { return m_Type; }

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.m_Identity == b.m_Identity; }

private:
    template <class T>
    static const void* IdentityOf(T* object) {
        if constexpr (std::is_polymorphic_v<T>) {
            return object != nullptr ? dynamic_cast<const void*>(object) : nullptr;
        } else {
            return object;
        }
    }

    void* m_Object = nullptr;
    const void* m_Identity = nullptr;
    const std::type_info* m_Type = nullptr;
    bool m_IsConst = false;
};

} // namespace brumbix
