#pragma once

#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventPoolMode.h"
#include "framework/core/event/GameEventArgs.h"
#include "framework/core/event/ObjectRef.h"

#include <atomic>
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

namespace brumbix {

// Handlers by event id, and the queue of events waiting for the next drain. Fire may be called from any
// thread; everything else belongs to the main thread. A Fire takes the queue's lock once; a drain takes
// the queue whole under it and dispatches without it, so handlers may queue more events, which the same
// drain dispatches after the ones already taken, and other threads never wait on a handler.
class EventPool {
public:
    explicit EventPool(EventPoolMode mode);
    ~EventPool();
    EventPool(const EventPool&) = delete;
    EventPool& operator=(const EventPool&) = delete;

    // Ids that have a handler list (one emptied by unsubscribing still counts).
    int EventHandlerCount() const { return static_cast<int>(m_Lists.size()); }
    // Entries waiting in the queue; readable from any thread.
    int EventCount() const { return m_EventCount.load(std::memory_order_relaxed); }

    int Count(int id) const;
    bool Check(int id, const EventHandler& handler) const;
    void Subscribe(int id, const EventHandler& handler);
    void Unsubscribe(int id, const EventHandler& handler);
    // Removes every handler whose receiver is owner.
    void UnsubscribeOwner(ObjectRef owner);
    void SetDefaultHandler(const EventHandler& handler) { m_DefaultHandler = handler; }

    // Queues a pooled payload for the next drain.
    void Fire(ObjectRef sender, GameEventArgs* e);
    // Dispatches a pooled payload at once.
    void FireNow(ObjectRef sender, GameEventArgs* e);

    // Drains the queue, including what handlers queue meanwhile.
    void Update();
    // Drops queued events (their payloads go back to the pool), every handler and the default handler.
    void Shutdown();

private:
    using HandlerList = std::list<EventHandler>;

    struct Event {
        ObjectRef Sender;
        GameEventArgs* EventArgs = nullptr;
    };

    // A dispatch in progress: the handler it calls next, moved on when that handler is unsubscribed.
    struct Cursor {
        HandlerList* List = nullptr;
        HandlerList::iterator Next;
        bool Stopped = false;
    };

    HandlerList* FindList(int id) const;
    HandlerList& AddList(int id);
    void HandleEvent(ObjectRef sender, GameEventArgs& e);
    void Walk(HandlerList& list, ObjectRef sender, const GameEventArgs& e);
    void Erase(HandlerList& list, HandlerList::iterator node);
    // Puts back what a drain had taken but not dispatched, ahead of what was queued since.
    void Requeue();

    // m_EventHandlers: the lists, and a power-of-two open-addressing index over them by id, since every
    // dispatch looks one up. Lists are never removed before Shutdown, so their addresses hold.
    struct Slot {
        int Id = 0;
        HandlerList* List = nullptr;
    };
    std::vector<std::unique_ptr<HandlerList>> m_Lists;
    std::vector<Slot> m_Slots;
    EventPoolMode m_EventPoolMode;
    EventHandler m_DefaultHandler;
    std::vector<Cursor*> m_Cursors;

    // The queue, and the one a drain took; both keep their room, so a steady flow allocates nothing.
    mutable std::mutex m_Mutex;
    std::vector<Event> m_Queue;
    std::vector<Event> m_Draining;
    std::size_t m_DrainNext = 0; // m_Draining's next event to dispatch
    std::atomic<int> m_EventCount{0};
};

} // namespace brumbix
