#pragma once

#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventPoolMode.h"
#include "framework/core/event/GameEventArgs.h"
#include "framework/core/event/ObjectRef.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <thread>
#include <vector>

namespace brumbix {

// Handlers by event id, and the queue of events waiting for the next drain. Fire may be called from any
// thread; everything else belongs to the thread that drains (the main thread). The drainer's own events
// go straight into its queue; other threads push theirs onto a lock-free stack that the drain takes whole
// with one exchange. Handlers may queue more events, which the same drain dispatches after the ones
// already taken, and other threads never wait on a handler.
class EventPool {
public:
    explicit EventPool(EventPoolMode mode);
    ~EventPool();
    EventPool(const EventPool&) = delete;
    EventPool& operator=(const EventPool&) = delete;

    // Ids that have a handler list (one emptied by unsubscribing still counts).
    int EventHandlerCount() const { return static_cast<int>(m_Lists.size()); }
    // Entries waiting in the queue; readable from any thread (from another thread it may run a little
    // ahead while a drain takes the queue).
    int EventCount() const {
        return m_LocalCount.load(std::memory_order_relaxed) + m_SharedCount.load(std::memory_order_relaxed);
    }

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
    // One id's handlers in subscription order. While a walk is on the list, a removed handler is left as
    // an empty entry, and the last walk to end packs the list, so walks index it safely.
    struct HandlerList {
        std::vector<EventHandler> Handlers;
        int Dead = 0;
        int Walks = 0;

        int Live() const { return static_cast<int>(Handlers.size()) - Dead; }
    };

    HandlerList* FindList(int id) const;
    HandlerList& AddList(int id);
    void Remove(HandlerList& list, std::size_t index);
    void HandleEvent(ObjectRef sender, GameEventArgs& e);
    void Walk(HandlerList& list, ObjectRef sender, const GameEventArgs& e);
    // Appends what other threads queued to the drainer's queue, oldest first; false when there was none.
    bool TakeShared();
    void PushLocal(GameEventArgs* e);
    GameEventArgs* PopLocal();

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
    // Bumped by Shutdown: a walk in progress sees it and stops touching the lists it freed.
    unsigned m_Generation = 0;

    // The drainer's queue, linked through the payloads; only the drainer touches it.
    std::atomic<std::thread::id> m_Drainer;
    GameEventArgs* m_LocalHead = nullptr;
    GameEventArgs* m_LocalTail = nullptr;
    std::atomic<int> m_LocalCount{0};

    // What other threads queued, newest first, on its own cache line.
    alignas(64) std::atomic<GameEventArgs*> m_SharedHead{nullptr};
    std::atomic<int> m_SharedCount{0};
};

} // namespace brumbix
