#pragma once

#include "framework/core/event/GameEventArgs.h"
#include "framework/core/event/ObjectRef.h"

#include <type_traits>

namespace brumbix {

// A subscribed callable: a method of a receiver, or a free function, taking (sender, payload). Two
// handlers are equal when they call the same method on the same object, so a handler built anew
// unsubscribes the one built earlier. Copies are cheap and never allocate.
class EventHandler {
public:
    using Function = void (*)(ObjectRef sender, const GameEventArgs& e);

    constexpr EventHandler() = default;

    // Receiver's Method, e.g. EventHandler::Of<&ShopControl::OnBuy>(this).
    template <auto Method, class R>
    requires std::is_member_function_pointer_v<decltype(Method)>
    static EventHandler Of(R* receiver) {
        EventHandler h;
        if (receiver != nullptr) {
            h.m_Receiver = const_cast<std::remove_cv_t<R>*>(receiver);
            h.m_Owner = ObjectRef(receiver).Identity();
            h.m_Call = &CallMethod<Method, R>;
            h.m_Tag = &s_Tag<Method>;
        }
        return h;
    }

    // A free function, e.g. EventHandler::Of<&OnLanguageChanged>().
    template <Function F>
    static EventHandler Of() {
        EventHandler h;
        if constexpr (F != nullptr) {
            h.m_Call = &CallFunction<F>;
            h.m_Tag = &s_Tag<F>;
        }
        return h;
    }

    bool IsValid() const { return m_Call != nullptr; }
    explicit operator bool() const { return m_Call != nullptr; }

    // The object whose method this calls (its whole-object address), or null for a free function.
    const void* Owner() const { return m_Owner; }

    // The sender by reference: a copy of it made just before the call stalls on its store.
    void operator()(const ObjectRef& sender, const GameEventArgs& e) const { m_Call(m_Receiver, sender, e); }

    friend bool operator==(const EventHandler& a, const EventHandler& b) {
        return a.m_Tag == b.m_Tag && a.m_Owner == b.m_Owner;
    }

private:
    using Call = void (*)(void* receiver, const ObjectRef& sender, const GameEventArgs& e);

    // One distinct address per method or function, so that identical method bodies never compare equal.
    template <auto M>
    static constexpr char s_Tag = 0;

    template <auto Method, class R>
    static void CallMethod(void* receiver, const ObjectRef& sender, const GameEventArgs& e) {
        (static_cast<R*>(receiver)->*Method)(sender, e);
    }
    template <Function F>
    static void CallFunction(void*, const ObjectRef& sender, const GameEventArgs& e) {
        F(sender, e);
    }

    void* m_Receiver = nullptr;
    const void* m_Owner = nullptr;
    Call m_Call = nullptr;
    const void* m_Tag = nullptr;
};

} // namespace brumbix
