#include "framework/core/event/EventPool.h"

#include "framework/core/base/GameException.h"
#include "framework/core/pool/ReferencePool.h"
#include "framework/core/utility/TextFormat.h"

#include <algorithm>

namespace brumbix {

EventPool::EventPool(EventPoolMode mode) : m_EventPoolMode(mode) {
    m_Cursors.reserve(16);
    m_Ring.resize(64);
}

EventPool::~EventPool() {
    // The pool may outlive the object pool at process exit, so queued payloads are freed here.
    while (m_Size > 0) {
        delete Pop().EventArgs;
    }
}

int EventPool::Count(int id) const {
    auto it = m_EventHandlers.find(id);
    return it == m_EventHandlers.end() ? 0 : static_cast<int>(it->second.size());
}

bool EventPool::Check(int id, const EventHandler& handler) const {
    auto it = m_EventHandlers.find(id);
    return handler && it != m_EventHandlers.end() &&
           std::find(it->second.begin(), it->second.end(), handler) != it->second.end();
}

void EventPool::Subscribe(int id, const EventHandler& handler) {
    if (!handler) {
        throw GameException("Event handler is invalid.");
    }
    auto it = m_EventHandlers.find(id);
    if (it == m_EventHandlers.end()) {
        m_EventHandlers[id].push_back(handler);
        return;
    }
    HandlerList& list = it->second;
    const bool multi = HasFlag(m_EventPoolMode, EventPoolMode::AllowMultiHandler);
    if (multi && (HasFlag(m_EventPoolMode, EventPoolMode::AllowDuplicateHandler) ||
                  std::find(list.begin(), list.end(), handler) == list.end())) {
        list.push_back(handler);
        return;
    }
    throw GameException(multi ? Format("Event '{0}' not allow duplicate handler.", id)
                              : Format("Event '{0}' not allow multi handler.", id));
}

void EventPool::Unsubscribe(int id, const EventHandler& handler) {
    if (!handler) {
        throw GameException("Event handler is invalid.");
    }
    auto it = m_EventHandlers.find(id);
    if (it == m_EventHandlers.end()) {
        return;
    }
    HandlerList& list = it->second;
    auto node = std::find(list.begin(), list.end(), handler);
    if (node != list.end()) {
        Erase(list, node);
    }
}

void EventPool::UnsubscribeOwner(ObjectRef owner) {
    if (owner.IsNull()) {
        return;
    }
    for (auto& [id, list] : m_EventHandlers) {
        for (auto node = list.begin(); node != list.end();) {
            auto next = std::next(node);
            if (node->Owner() == owner.Identity()) {
                Erase(list, node);
            }
            node = next;
        }
    }
    if (m_DefaultHandler && m_DefaultHandler.Owner() == owner.Identity()) {
        m_DefaultHandler = {};
    }
}

void EventPool::Erase(HandlerList& list, HandlerList::iterator node) {
    // A walk about to call this handler skips it instead of following a dead link.
    for (Cursor* cursor : m_Cursors) {
        if (!cursor->Stopped && cursor->List == &list && cursor->Next == node) {
            ++cursor->Next;
        }
    }
    list.erase(node);
}

void EventPool::Fire(ObjectRef sender, GameEventArgs* e) {
    if (e == nullptr) {
        throw GameException("Event args is invalid.");
    }
    std::lock_guard lock(m_Mutex);
    Push(Event{sender, e});
}

void EventPool::FireNow(ObjectRef sender, GameEventArgs* e) {
    if (e == nullptr) {
        throw GameException("Event args is invalid.");
    }
    HandleEvent(sender, *e);
}

void EventPool::Update() {
    std::lock_guard lock(m_Mutex);
    while (m_Size > 0) {
        const Event event = Pop();
        HandleEvent(event.Sender, *event.EventArgs);
    }
}

void EventPool::Shutdown() {
    {
        std::lock_guard lock(m_Mutex);
        while (m_Size > 0) {
            ReferencePool::Release(Pop().EventArgs);
        }
    }
    for (Cursor* cursor : m_Cursors) {
        cursor->Stopped = true;
    }
    m_EventHandlers.clear();
    m_DefaultHandler = {};
}

void EventPool::HandleEvent(ObjectRef sender, GameEventArgs& e) {
    const int id = e.Id();
    bool handled = false;
    // The payload goes back to the pool however the dispatch ends, a throwing handler included.
    try {
        auto it = m_EventHandlers.find(id);
        if (it != m_EventHandlers.end() && !it->second.empty()) {
            handled = true;
            Walk(it->second, sender, e);
        } else if (m_DefaultHandler) {
            handled = true;
            const EventHandler handler = m_DefaultHandler;
            handler(sender, e);
        }
    } catch (...) {
        ReferencePool::Release(&e);
        throw;
    }
    ReferencePool::Release(&e);
    if (!handled && !HasFlag(m_EventPoolMode, EventPoolMode::AllowNoHandler)) {
        throw GameException(Format("Event '{0}' not allow no handler.", id));
    }
}

void EventPool::Walk(HandlerList& list, ObjectRef sender, const GameEventArgs& e) {
    Cursor cursor{&list, list.begin(), false};
    m_Cursors.push_back(&cursor);
    struct PopOnExit {
        std::vector<Cursor*>& Cursors;
        ~PopOnExit() { Cursors.pop_back(); }
    } pop{m_Cursors};
    // A handler added while the last one runs joins after the walk's end, so it waits for the next event.
    while (!cursor.Stopped && cursor.Next != list.end()) {
        const EventHandler handler = *cursor.Next;
        ++cursor.Next;
        handler(sender, e);
    }
}

void EventPool::Push(const Event& event) {
    if (m_Size == m_Ring.size()) {
        std::vector<Event> grown(m_Ring.size() * 2);
        for (std::size_t i = 0; i < m_Size; ++i) {
            grown[i] = m_Ring[(m_Head + i) & (m_Ring.size() - 1)];
        }
        m_Ring.swap(grown);
        m_Head = 0;
    }
    m_Ring[(m_Head + m_Size) & (m_Ring.size() - 1)] = event;
    ++m_Size;
    m_EventCount.store(static_cast<int>(m_Size), std::memory_order_relaxed);
}

EventPool::Event EventPool::Pop() {
    const Event event = m_Ring[m_Head];
    m_Ring[m_Head] = Event{};
    m_Head = (m_Head + 1) & (m_Ring.size() - 1);
    --m_Size;
    m_EventCount.store(static_cast<int>(m_Size), std::memory_order_relaxed);
    return event;
}

} // namespace brumbix
