#pragma once

#include <cassert>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace brumbix::host {

// How a function that can fail says so, in every layer: it returns Result<T> (the value, or the reason
// there is none) or Result<void> (nothing, or the reason), and is marked [[nodiscard]] so that a failure
// cannot go unread. The reason is a line a person can read, ready for the log. Make a failure with
// `return Fail("what is wrong");`; a value converts by itself. Test it with ok() or `if (result)`, then
// read value() or error(): value() of a failure is a programmer's error, error() of a success is empty.
// No error out-parameters, no optional beside a string, no result struct of a function's own. Callbacks
// told later how a started operation ended (completion handlers) keep taking the error as a parameter.
template <class E = std::string>
struct Failure {
    E error;
};

template <class E>
Failure<E> Fail(E error) {
    return {std::move(error)};
}

inline Failure<std::string> Fail(const char* error) {
    return {std::string(error)};
}

template <class T, class E = std::string>
class [[nodiscard]] Result {
public:
    template <class U = T>
    requires(std::is_convertible_v<U&&, T> && !std::is_same_v<std::remove_cvref_t<U>, Result>)
        Result(U&& value)
        : m_State(std::in_place_index<0>, std::forward<U>(value)) {}
    template <class F>
    Result(Failure<F> failure) : m_State(std::in_place_index<1>, std::move(failure.error)) {}

    bool ok() const { return m_State.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & {
        assert(ok());
        return *std::get_if<0>(&m_State);
    }
    const T& value() const& {
        assert(ok());
        return *std::get_if<0>(&m_State);
    }
    T&& value() && {
        assert(ok());
        return std::move(*std::get_if<0>(&m_State));
    }
    // Empty when ok.
    const E& error() const {
        static const E none{};
        return ok() ? none : *std::get_if<1>(&m_State);
    }

private:
    std::variant<T, E> m_State;
};

template <class E>
class [[nodiscard]] Result<void, E> {
public:
    Result() = default;
    template <class F>
    Result(Failure<F> failure) : m_Error(std::move(failure.error)), m_Ok(false) {}

    bool ok() const { return m_Ok; }
    explicit operator bool() const { return m_Ok; }

    // Empty when ok.
    const E& error() const { return m_Error; }

private:
    E m_Error{};
    bool m_Ok = true;
};

} // namespace brumbix::host
