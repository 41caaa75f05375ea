#pragma once

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventId.h"
#include "framework/core/event/EventPool.h"
#include "framework/core/event/ObjectRef.h"
#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameModule.h"

#include <utility>

namespace brumbix {

// Every notification between parts of the game: handlers by event id, events queued from any thread for
// the next frame's drain (Fire) or dispatched at once on the caller's thread (FireNow). Payloads are
// pooled EventData objects holding the values given; they go back to the pool after dispatch. Values are
// stored as EventValue of their argument: texts as std::string, object pointers as ObjectRef.
class EventManager final : public GameModule {
public:
    EventManager();

    int Priority() const override { return 100; }

    int EventHandlerCount() const { return m_EventPool.EventHandlerCount(); }
    int EventCount() const { return m_EventPool.EventCount(); }

    template <EventIdLike Id>
    int Count(Id id) const {
        return m_EventPool.Count(ToEventId(id));
    }
    template <EventIdLike Id>
    bool Check(Id id, const EventHandler& handler) const {
        return m_EventPool.Check(ToEventId(id), handler);
    }
    template <EventIdLike Id>
    void Subscribe(Id id, const EventHandler& handler) {
        m_EventPool.Subscribe(ToEventId(id), handler);
    }
    template <EventIdLike Id>
    void Unsubscribe(Id id, const EventHandler& handler) {
        m_EventPool.Unsubscribe(ToEventId(id), handler);
    }
    // Subscribes when `on`, else unsubscribes: for a set of handlers that come and go together.
    template <EventIdLike Id>
    void SetSubscribed(Id id, const EventHandler& handler, bool on) {
        on ? Subscribe(id, handler) : Unsubscribe(id, handler);
    }
    // Removes every handler that calls a method of owner, whatever its id.
    void UnsubscribeOwner(ObjectRef owner) { m_EventPool.UnsubscribeOwner(owner); }
    void SetDefaultHandler(const EventHandler& handler) { m_EventPool.SetDefaultHandler(handler); }

    // Queues the event with up to three values; it is dispatched in the next update.
    template <EventIdLike Id, class... Values>
    requires(sizeof...(Values) <= 3) void Fire(ObjectRef sender, Id id, Values&&... values) {
        m_EventPool.Fire(sender, Make(ToEventId(id), std::forward<Values>(values)...));
    }
    // Queues a payload the caller acquired from the pool.
    void Fire(ObjectRef sender, GameEventArgs* e) { m_EventPool.Fire(sender, e); }

    // Dispatches the event with up to three values at once.
    template <EventIdLike Id, class... Values>
    requires(sizeof...(Values) <= 3) void FireNow(ObjectRef sender, Id id, Values&&... values) {
        m_EventPool.FireNow(sender, Make(ToEventId(id), std::forward<Values>(values)...));
    }
    // Dispatches a payload the caller acquired from the pool.
    void FireNow(ObjectRef sender, GameEventArgs* e) { m_EventPool.FireNow(sender, e); }

    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

private:
    template <class... Args>
    static GameEventArgs* Make(int id, Args&&... data) {
        return ReferencePool::Acquire<EventData<EventValue<Args>...>>()->Init(id,
                                                                              std::forward<Args>(data)...);
    }

    EventPool m_EventPool;
};

} // namespace brumbix
