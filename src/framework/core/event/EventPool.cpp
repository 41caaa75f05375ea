#include "framework/core/event/EventPool.h"

#include "framework/core/base/GameException.h"
#include "framework/core/pool/ReferencePool.h"
#include "framework/core/utility/TextFormat.h"

#include <algorithm>
#include <cstdint>

namespace brumbix {

EventPool::EventPool(EventPoolMode mode) : m_EventPoolMode(mode) {
    m_Cursors.reserve(16);
    m_Queue.reserve(64);
    m_Draining.reserve(64);
    m_Slots.resize(64);
}

namespace {

std::size_t SlotOf(int id, std::size_t slotCount) {
    // Fibonacci hashing spreads neighbouring ids over the table.
    const std::uint32_t h = static_cast<std::uint32_t>(id) * 2654435769u;
    return static_cast<std::size_t>(h) & (slotCount - 1);
}

} // namespace

EventPool::HandlerList* EventPool::FindList(int id) const {
    for (std::size_t i = SlotOf(id, m_Slots.size());; i = (i + 1) & (m_Slots.size() - 1)) {
        const Slot& slot = m_Slots[i];
        if (slot.List == nullptr || slot.Id == id) {
            return slot.List;
        }
    }
}

EventPool::HandlerList& EventPool::AddList(int id) {
    if ((m_Lists.size() + 1) * 2 > m_Slots.size()) {
        std::vector<Slot> old(m_Slots.size() * 2);
        old.swap(m_Slots);
        for (const Slot& slot : old) {
            if (slot.List != nullptr) {
                std::size_t i = SlotOf(slot.Id, m_Slots.size());
                while (m_Slots[i].List != nullptr) {
                    i = (i + 1) & (m_Slots.size() - 1);
                }
                m_Slots[i] = slot;
            }
        }
    }
    m_Lists.push_back(std::make_unique<HandlerList>());
    HandlerList* list = m_Lists.back().get();
    std::size_t i = SlotOf(id, m_Slots.size());
    while (m_Slots[i].List != nullptr) {
        i = (i + 1) & (m_Slots.size() - 1);
    }
    m_Slots[i] = Slot{id, list};
    return *list;
}

EventPool::~EventPool() {
    // The pool may outlive the object pool at process exit, so queued payloads are freed here.
    for (std::size_t i = m_DrainNext; i < m_Draining.size(); ++i) {
        delete m_Draining[i].EventArgs;
    }
    for (const Event& event : m_Queue) {
        delete event.EventArgs;
    }
}

int EventPool::Count(int id) const {
    const HandlerList* list = FindList(id);
    return list == nullptr ? 0 : static_cast<int>(list->size());
}

bool EventPool::Check(int id, const EventHandler& handler) const {
    const HandlerList* list = FindList(id);
    return handler && list != nullptr && std::find(list->begin(), list->end(), handler) != list->end();
}

void EventPool::Subscribe(int id, const EventHandler& handler) {
    if (!handler) {
        throw GameException("Event handler is invalid.");
    }
    HandlerList* found = FindList(id);
    if (found == nullptr) {
        AddList(id).push_back(handler);
        return;
    }
    HandlerList& list = *found;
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
    HandlerList* found = FindList(id);
    if (found == nullptr) {
        return;
    }
    HandlerList& list = *found;
    auto node = std::find(list.begin(), list.end(), handler);
    if (node != list.end()) {
        Erase(list, node);
    }
}

void EventPool::UnsubscribeOwner(ObjectRef owner) {
    if (owner.IsNull()) {
        return;
    }
    for (const auto& list : m_Lists) {
        for (auto node = list->begin(); node != list->end();) {
            auto next = std::next(node);
            if (node->Owner() == owner.Identity()) {
                Erase(*list, node);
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
    m_Queue.push_back(Event{sender, e});
    m_EventCount.fetch_add(1, std::memory_order_relaxed);
}

void EventPool::FireNow(ObjectRef sender, GameEventArgs* e) {
    if (e == nullptr) {
        throw GameException("Event args is invalid.");
    }
    HandleEvent(sender, *e);
}

void EventPool::Update() {
    // A drain inside a drain (a handler calling Update) dispatches from the same taken queue.
    for (;;) {
        if (m_DrainNext == m_Draining.size()) {
            m_Draining.clear();
            m_DrainNext = 0;
            std::lock_guard lock(m_Mutex);
            if (m_Queue.empty()) {
                return;
            }
            m_Draining.swap(m_Queue);
        }
        const Event event = m_Draining[m_DrainNext++];
        m_EventCount.fetch_sub(1, std::memory_order_relaxed);
        try {
            HandleEvent(event.Sender, *event.EventArgs);
        } catch (...) {
            // What is left waits for the next drain, as it would have in the queue.
            Requeue();
            throw;
        }
    }
}

void EventPool::Requeue() {
    if (m_DrainNext == m_Draining.size()) {
        return;
    }
    std::lock_guard lock(m_Mutex);
    m_Queue.insert(m_Queue.begin(), m_Draining.begin() + static_cast<std::ptrdiff_t>(m_DrainNext),
                   m_Draining.end());
    m_Draining.clear();
    m_DrainNext = 0;
}

void EventPool::Shutdown() {
    for (std::size_t i = m_DrainNext; i < m_Draining.size(); ++i) {
        m_EventCount.fetch_sub(1, std::memory_order_relaxed);
        ReferencePool::Release(m_Draining[i].EventArgs);
    }
    m_DrainNext = m_Draining.size();
    {
        std::lock_guard lock(m_Mutex);
        for (const Event& event : m_Queue) {
            ReferencePool::Release(event.EventArgs);
        }
        m_EventCount.fetch_sub(static_cast<int>(m_Queue.size()), std::memory_order_relaxed);
        m_Queue.clear();
    }
    for (Cursor* cursor : m_Cursors) {
        cursor->Stopped = true;
    }
    m_Lists.clear();
    std::fill(m_Slots.begin(), m_Slots.end(), Slot{});
    m_DefaultHandler = {};
}

void EventPool::HandleEvent(ObjectRef sender, GameEventArgs& e) {
    const int id = e.Id();
    bool handled = false;
    // The payload goes back to the pool however the dispatch ends, a throwing handler included.
    try {
        HandlerList* list = FindList(id);
        if (list != nullptr && !list->empty()) {
            handled = true;
            Walk(*list, sender, e);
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

} // namespace brumbix
