#pragma once

#include "framework/core/utility/TextFormat.h"
#include "framework/core/utility/TypeName.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace brumbix {

template <class T = void>
class Variable;

// A value holder that can be handled without knowing the type of its value (`Variable<>`).
template <>
class Variable<void> {
public:
    virtual ~Variable() = default;

    virtual const std::type_info& Type() const = 0;
    virtual std::any GetValue() const = 0;
    // Takes a value of the held type, or an empty std::any for the empty value; anything else throws
    // std::bad_any_cast and leaves the held value as it was.
    virtual void SetValue(const std::any& value) = 0;
    virtual void Reset() = 0;
    virtual std::string ToString() const = 0;
};

namespace detail {

template <class T>
struct IsNullable : std::false_type {};
template <class T>
struct IsNullable<T*> : std::true_type {};
template <class T>
struct IsNullable<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsNullable<std::optional<T>> : std::true_type {};

template <class T>
concept HasText = requires(const T& v) {
    ToText(v);
};

} // namespace detail

// The typed holder; its empty value is T's value-initialised one (null for pointers and optionals).
template <class T>
class Variable final : public Variable<void> {
public:
    Variable() = default;
    explicit Variable(T value) : m_Value(std::move(value)) {}

    const T& Value() const { return m_Value; }
    void SetValue(T value) { m_Value = std::move(value); }

    const std::type_info& Type() const override { return typeid(T); }
    std::any GetValue() const override { return m_Value; }
    void SetValue(const std::any& value) override {
        if (!value.has_value()) {
            m_Value = T{};
            return;
        }
        m_Value = std::any_cast<const T&>(value);
    }
    void Reset() override { m_Value = T{}; }

    // The value's text, or "<Null>" when there is no value.
    std::string ToString() const override {
        if constexpr (detail::IsNullable<T>::value) {
            if (!m_Value) {
                return "<Null>";
            }
            if constexpr (detail::HasText<std::remove_cvref_t<decltype(*m_Value)>>) {
                return ToText(*m_Value);
            } else {
                return FullTypeName(typeid(*m_Value));
            }
        } else if constexpr (detail::HasText<T>) {
            return ToText(m_Value);
        } else {
            return FullTypeName<T>();
        }
    }

private:
    T m_Value{};
};

} // namespace brumbix
