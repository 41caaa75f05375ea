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
    // Entries waiting in the queue; readable from any thread. Another thread may see it run ahead of the
    // drain in progress, never behind it.
    int EventCount() const {
        const int local = OnDrainer() ? m_LocalSize : m_LocalCount.load(std::memory_order_relaxed);
        return local + m_SharedCount.load(std::memory_order_relaxed);
    }

    int Count(int id) const;
    bool Check(int id, const EventHandler& handler) const;
    void Subscribe(int id, const EventHandler& handler);
    void Unsubscribe(int id, const EventHandler& handler);
    // Removes every handler whose receiver is owner.
    void UnsubscribeOwner(ObjectRef owner);
    void SetDefaultHandler(const EventHandler& handler) { m_DefaultHandler = handler; }

    // Queues a pooled payload for the next drain. Inline, since the drainer's own events take no atomic.
    void Fire(const ObjectRef& sender, GameEventArgs* e) {
        if (e == nullptr || e->m_Queued) {
            FailFire(e);
        }
        e->m_Queued = true;
        e->m_QueueSender = sender;
        if (!OnDrainer()) {
            PushShared(e);
            return;
        }
        // Whatever other threads queued before this goes first.
        if (m_SharedHead.load(std::memory_order_relaxed) != nullptr) {
            TakeShared();
        }
        e->m_QueueNext = nullptr;
        (m_LocalTail == nullptr ? m_LocalHead : m_LocalTail->m_QueueNext) = e;
        m_LocalTail = e;
        m_LocalCount.store(++m_LocalSize, std::memory_order_relaxed);
    }
    // Dispatches a pooled payload at once.
    void FireNow(const ObjectRef& sender, GameEventArgs* e);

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

    // Inline: defined in the source file and used only there, so the dispatch path is one function.
    inline HandlerList* FindList(int id) const;
    HandlerList& AddList(int id);
    void Remove(HandlerList& list, std::size_t index);
    inline void HandleEvent(const ObjectRef& sender, GameEventArgs& e);
    inline void Walk(HandlerList& list, const ObjectRef& sender, const GameEventArgs& e);
    bool OnDrainer() const { return std::this_thread::get_id() == m_Drainer.load(std::memory_order_relaxed); }
    [[noreturn]] static void FailFire(const GameEventArgs* e);
    void PushShared(GameEventArgs* e);
    // Appends what other threads queued to the drainer's queue, oldest first; false when there was none.
    bool TakeShared();
    inline GameEventArgs* PopLocal();
    void PublishLocal() { m_LocalCount.store(m_LocalSize, std::memory_order_relaxed); }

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

    // The drainer's queue, linked through the payloads; only the drainer touches it. Its size is
    // published for other threads when it grows and when a drain ends, not at every dispatch.
    std::atomic<std::thread::id> m_Drainer;
    GameEventArgs* m_LocalHead = nullptr;
    GameEventArgs* m_LocalTail = nullptr;
    int m_LocalSize = 0;
    std::atomic<int> m_LocalCount{0};

    // What other threads queued, newest first, on its own cache line.
    alignas(64) std::atomic<GameEventArgs*> m_SharedHead{nullptr};
    std::atomic<int> m_SharedCount{0};
};

} // namespace brumbix
