#pragma once

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventId.h"
#include "framework/core/event/GameEventArgs.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"

#include <typeinfo>

namespace brumbix {

// What every handler does first: the payload as EventData<Ts...> when it has exactly that shape and
// those types. Otherwise it logs "{0} 事件参数类型错误" (or "{0} 事件参数为空" when there is no payload)
// with the event id, and gives null, so the handler returns without changing anything.
template <class... Ts, EventIdLike Id>
const EventData<Ts...>* EventArgsAs(Id eventId, const GameEventArgs* e) {
    if (e == nullptr) {
        GameEntry::Logger().Error("{0} 事件参数为空", ToEventId(eventId));
        return nullptr;
    }
    if (typeid(*e) != typeid(EventData<Ts...>)) {
        GameEntry::Logger().Error("{0} 事件参数类型错误", ToEventId(eventId));
        return nullptr;
    }
    return static_cast<const EventData<Ts...>*>(e);
}

template <class... Ts, EventIdLike Id>
const EventData<Ts...>* EventArgsAs(Id eventId, const GameEventArgs& e) {
    return EventArgsAs<Ts...>(eventId, &e);
}

} // namespace brumbix
