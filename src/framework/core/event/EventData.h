#pragma once

#include "framework/core/event/GameEventArgs.h"
#include "framework/core/event/ObjectRef.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace brumbix {

namespace detail {

// Texts and other containers keep their room, so a payload reused from the pool does not allocate again.
template <class V>
void ClearEventValue(V& value) {
    if constexpr (requires { value.clear(); }) {
        value.clear();
    } else {
        value = V{};
    }
}

} // namespace detail

// The pooled payloads: an id and none to three values. Clear sets the id to 0 and every value to its
// empty value (0, false, empty text, no object).
template <class... Ts>
class EventData;

template <>
class EventData<> final : public GameEventArgs {
public:
    int Id() const override { return eventId; }
    EventData* Init(int id) {
        eventId = id;
        return this;
    }
    void Clear() override { eventId = 0; }

    int eventId = 0;
};

template <class T>
class EventData<T> final : public GameEventArgs {
public:
    int Id() const override { return EventId; }
    // Assigns in place, so a text reuses the room the payload kept.
    template <class U>
    requires std::is_assignable_v<T&, U&&> EventData* Init(int id, U&& data) {
        EventId = id;
        Data = std::forward<U>(data);
        return this;
    }
    void Clear() override {
        EventId = 0;
        detail::ClearEventValue(Data);
    }

    int EventId = 0;
    T Data{};
};

template <class T, class K>
class EventData<T, K> final : public GameEventArgs {
public:
    int Id() const override { return EventId; }
    template <class U, class V>
    requires(std::is_assignable_v<T&, U&&>&& std::is_assignable_v<K&, V&&>) EventData* Init(int id, U&& dataT,
                                                                                            V&& dataK) {
        EventId = id;
        DataT = std::forward<U>(dataT);
        DataK = std::forward<V>(dataK);
        return this;
    }
    void Clear() override {
        EventId = 0;
        detail::ClearEventValue(DataT);
        detail::ClearEventValue(DataK);
    }

    int EventId = 0;
    T DataT{};
    K DataK{};
};

template <class T, class K, class M>
class EventData<T, K, M> final : public GameEventArgs {
public:
    int Id() const override { return EventId; }
    template <class U, class V, class W>
    requires(std::is_assignable_v<T&, U&&>&& std::is_assignable_v<K&, V&&>&& std::is_assignable_v<M&, W&&>)
        EventData* Init(int id, U&& dataT, V&& dataK, W&& dataM) {
        EventId = id;
        DataT = std::forward<U>(dataT);
        DataK = std::forward<V>(dataK);
        DataM = std::forward<W>(dataM);
        return this;
    }
    void Clear() override {
        EventId = 0;
        detail::ClearEventValue(DataT);
        detail::ClearEventValue(DataK);
        detail::ClearEventValue(DataM);
    }

    int EventId = 0;
    T DataT{};
    K DataK{};
    M DataM{};
};

namespace detail {

template <class D>
struct EventValueOf {
    using type = D;
};
template <>
struct EventValueOf<const char*> {
    using type = std::string;
};
template <>
struct EventValueOf<char*> {
    using type = std::string;
};
template <>
struct EventValueOf<std::string_view> {
    using type = std::string;
};
template <>
struct EventValueOf<std::nullptr_t> {
    using type = ObjectRef;
};
template <class P>
requires(!std::is_same_v<std::remove_cv_t<P>, char>) struct EventValueOf<P*> {
    using type = ObjectRef;
};

} // namespace detail

// The type a payload stores for an argument: texts as std::string, any object pointer as an ObjectRef,
// everything else as its own decayed type.
template <class A>
using EventValue = typename detail::EventValueOf<std::decay_t<A>>::type;

} // namespace brumbix
