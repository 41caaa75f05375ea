/*
 * Keeps handlers in per-id lists found through a hash index, and carries payloads from Fire or
 * FireNow to them. Update merges the shared stack into the local queue, pops one payload at a time
 * and gives it to HandleEvent, which picks the id's list or the default handler and then releases
 * the payload; FireNow enters at HandleEvent directly. Handlers may subscribe, unsubscribe, fire,
 * drain or shut down from inside a call, so Walk, Remove and Shutdown share Walks, Dead and
 * m_Generation to keep a running walk valid.
 */
#include "framework/core/event/EventPool.h"

#include "framework/core/base/GameException.h"
#include "framework/core/pool/ReferencePool.h"
#include "framework/core/utility/TextFormat.h"

#include <algorithm>
#include <cstdint>

namespace brumbix {

// The constructing thread counts as the drainer until the first Update, so its early events take
// the local queue.
EventPool::EventPool(EventPoolMode mode) : m_EventPoolMode(mode), m_Drainer(std::this_thread::get_id()) {
    m_Slots.resize(64);
}

namespace {

std::size_t SlotOf(int id, std::size_t slotCount) {
    // Fibonacci hashing spreads neighbouring ids over the table.
    const std::uint32_t h = static_cast<std::uint32_t>(id) * 2654435769u;
    // The mask replaces a modulo and needs a power-of-two slotCount. With 64 slots, id 1 lands in
    // slot 57 and id 2 in slot 50.
    return static_cast<std::size_t>(h) & (slotCount - 1);
}

// Skips entries emptied during a walk; returns the size when no live one is left.
std::size_t NextLive(const std::vector<EventHandler>& handlers, std::size_t i) {
    while (i < handlers.size() && !handlers[i]) {
        ++i;
    }
    return i;
}

} // namespace

inline EventPool::HandlerList* EventPool::FindList(int id) const {
    // Linear probing: an empty slot proves the id absent and yields null. The loop ends because
    // AddList keeps at least half the slots empty.
    for (std::size_t i = SlotOf(id, m_Slots.size());; i = (i + 1) & (m_Slots.size() - 1)) {
        const Slot& slot = m_Slots[i];
        if (slot.List == nullptr || slot.Id == id) {
            return slot.List;
        }
    }
}

EventPool::HandlerList& EventPool::AddList(int id) {
    // Grows before the table is more than half full: with 64 slots the 33rd list gives 66 > 64 and
    // doubles it to 128. Every slot is placed anew, since its position depends on the table size.
    // The lists themselves do not move.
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
    TakeShared();
    while (m_LocalHead != nullptr) {
        delete PopLocal();
    }
}

int EventPool::Count(int id) const {
    const HandlerList* list = FindList(id);
    return list == nullptr ? 0 : list->Live();
}

bool EventPool::Check(int id, const EventHandler& handler) const {
    const HandlerList* list = FindList(id);
    // An empty handler equals an entry emptied during a walk, so without this test it could be
    // reported as subscribed.
    return handler && list != nullptr &&
           std::find(list->Handlers.begin(), list->Handlers.end(), handler) != list->Handlers.end();
}

void EventPool::Subscribe(int id, const EventHandler& handler) {
    if (!handler) {
        throw GameException("Event handler is invalid.");
    }
    HandlerList* found = FindList(id);
    if (found == nullptr) {
        // The caller must know the id has no list yet, as AddList does not look for one.
        AddList(id).Handlers.push_back(handler);
        return;
    }
    std::vector<EventHandler>& handlers = found->Handlers;
    const bool multi = HasFlag(m_EventPoolMode, EventPoolMode::AllowMultiHandler);
    if (multi && (HasFlag(m_EventPoolMode, EventPoolMode::AllowDuplicateHandler) ||
                  std::find(handlers.begin(), handlers.end(), handler) == handlers.end())) {
        handlers.push_back(handler);
        return;
    }
    throw GameException(multi ? Format("Event '{0}' not allow duplicate handler.", id)
                              : Format("Event '{0}' not allow multi handler.", id));
}

void EventPool::Unsubscribe(int id, const EventHandler& handler) {
    if (!handler) {
        throw GameException("Event handler is invalid.");
    }
    HandlerList* list = FindList(id);
    if (list == nullptr) {
        return;
    }
    // Removes the first match only, so a handler held twice needs two calls. An unknown handler is
    // ignored.
    const auto found = std::find(list->Handlers.begin(), list->Handlers.end(), handler);
    if (found != list->Handlers.end()) {
        Remove(*list, static_cast<std::size_t>(found - list->Handlers.begin()));
    }
}

void EventPool::UnsubscribeOwner(ObjectRef owner) {
    // Free functions and emptied entries have a null owner; a null argument would match them and
    // count emptied ones in Dead again.
    if (owner.IsNull()) {
        return;
    }
    for (const auto& list : m_Lists) {
        // Backwards, so an erase shifts only entries already visited.
        for (std::size_t i = list->Handlers.size(); i-- > 0;) {
            if (list->Handlers[i].Owner() == owner.Identity()) {
                Remove(*list, i);
            }
        }
    }
    if (m_DefaultHandler && m_DefaultHandler.Owner() == owner.Identity()) {
        m_DefaultHandler = {};
    }
}

void EventPool::Remove(HandlerList& list, std::size_t index) {
    if (list.Walks > 0) {
        // Erasing here would shift the indexes a walk holds. Removing B from A, B, C leaves three
        // entries with Dead at 1, so Live gives 2.
        list.Handlers[index] = {};
        ++list.Dead;
    } else {
        list.Handlers.erase(list.Handlers.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void EventPool::FailFire(const GameEventArgs* e) {
    // A queued payload's links would be overwritten and the queue cut.
    throw GameException(e == nullptr ? "Event args is invalid." : "Event args is already queued.");
}

void EventPool::PushShared(GameEventArgs* e) {
    // Counted first, so that the count never runs behind the stack.
    m_SharedCount.fetch_add(1, std::memory_order_relaxed);
    GameEventArgs* head = m_SharedHead.load(std::memory_order_relaxed);
    do {
        // Linked again on each try, because a failed exchange reloads head. The release order
        // makes the payload's contents visible to the acquire in TakeShared.
        e->m_QueueNext = head;
    } while (
        !m_SharedHead.compare_exchange_weak(head, e, std::memory_order_release, std::memory_order_relaxed));
}

void EventPool::FireNow(const ObjectRef& sender, GameEventArgs* e) {
    if (e == nullptr) {
        throw GameException("Event args is invalid.");
    }
    HandleEvent(sender, *e);
}

// Needs a non-empty queue. Clearing m_Queued lets the payload be queued again; the published count
// is left to the caller.
inline GameEventArgs* EventPool::PopLocal() {
    GameEventArgs* e = m_LocalHead;
    m_LocalHead = e->m_QueueNext;
    if (m_LocalHead == nullptr) {
        m_LocalTail = nullptr;
    }
    e->m_QueueNext = nullptr;
    e->m_Queued = false;
    --m_LocalSize;
    return e;
}

bool EventPool::TakeShared() {
    if (m_SharedHead.load(std::memory_order_relaxed) == nullptr) {
        return false;
    }
    GameEventArgs* node = m_SharedHead.exchange(nullptr, std::memory_order_acquire);
    // The stack holds the newest first; turning it round gives the order they were queued in.
    GameEventArgs* oldest = nullptr;
    // The first node taken becomes the tail. Pushes A, B, C arrive as C, B, A and are relinked as
    // A, B, C; behind a local X the queue reads X, A, B, C, and C's link is null.
    GameEventArgs* const newest = node;
    int taken = 0;
    while (node != nullptr) {
        GameEventArgs* next = node->m_QueueNext;
        node->m_QueueNext = oldest;
        oldest = node;
        node = next;
        ++taken;
    }
    if (m_LocalTail == nullptr) {
        m_LocalHead = oldest;
    } else {
        m_LocalTail->m_QueueNext = oldest;
    }
    m_LocalTail = newest;
    // Counted locally first, so that another thread may see the count run ahead but never behind.
    m_LocalSize += taken;
    PublishLocal();
    m_SharedCount.fetch_sub(taken, std::memory_order_relaxed);
    return true;
}

void EventPool::Update() {
    m_Drainer.store(std::this_thread::get_id(), std::memory_order_relaxed);
    // Publishes the size on every way out, a throwing handler included.
    struct Publish {
        EventPool& Pool;
        ~Publish() { Pool.PublishLocal(); }
    } publish{*this};
    // A drain inside a drain (a handler calling Update) dispatches from the same queue. A handler that
    // throws leaves the rest queued for the next drain.
    while (m_LocalHead != nullptr || TakeShared()) {
        // Popped before dispatch, so neither a nested drain nor the one after a throw delivers it
        // twice.
        GameEventArgs* e = PopLocal();
        HandleEvent(e->m_QueueSender, *e);
    }
}

void EventPool::Shutdown() {
    TakeShared();
    while (m_LocalHead != nullptr) {
        ReferencePool::Release(PopLocal());
    }
    PublishLocal();
    ++m_Generation;
    m_Lists.clear();
    // The slots point into the lists just freed, so they are emptied too; the table keeps its
    // grown size.
    std::fill(m_Slots.begin(), m_Slots.end(), Slot{});
    m_DefaultHandler = {};
}

inline void EventPool::HandleEvent(const ObjectRef& sender, GameEventArgs& e) {
    // Read now because the error text below needs it after the payload has been released.
    const int id = e.Id();
    bool handled = false;
    // The payload goes back to the pool however the dispatch ends, a throwing handler included.
    try {
        HandlerList* list = FindList(id);
        if (list != nullptr && list->Live() > 0) {
            handled = true;
            Walk(*list, sender, e);
        } else if (m_DefaultHandler) {
            handled = true;
            // Called from a copy, since the handler may replace or clear m_DefaultHandler while it
            // runs.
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

inline void EventPool::Walk(HandlerList& list, const ObjectRef& sender, const GameEventArgs& e) {
    struct EndWalk {
        EventPool& Pool;
        HandlerList& List;
        unsigned Generation;
        // The generation is compared first, so a freed list is never touched. In nested walks on
        // one list only the outermost brings Walks to 0 and packs it.
        ~EndWalk() {
            // After a Shutdown the list is gone.
            if (Pool.m_Generation == Generation && --List.Walks == 0 && List.Dead > 0) {
                std::erase_if(List.Handlers, [](const EventHandler& h) { return !h; });
                List.Dead = 0;
            }
        }
    } end{*this, list, m_Generation};
    ++list.Walks;
    // Handlers are called by index from a copy, since a handler may grow the vector. One subscribed
    // meanwhile joins this walk unless the walk has reached its last handler.
    const std::vector<EventHandler>& handlers = list.Handlers;
    std::size_t i = NextLive(handlers, 0);
    while (i < handlers.size()) {
        const EventHandler handler = handlers[i];
        // Whether this handler is the last is settled before the call. With A and B subscribed, a
        // C added by A is called in this walk, while a C added by B waits for the next event.
        const std::size_t next = NextLive(handlers, i + 1);
        const bool last = next == handlers.size();
        handler(sender, e);
        if (last || m_Generation != end.Generation) {
            return;
        }
        // The handler may have emptied the entry at next, so the search for a live one resumes
        // from there.
        i = NextLive(handlers, next);
    }
}

} // namespace brumbix
