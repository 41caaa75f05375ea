#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/core/pool/IReference.h"

namespace brumbix {

// Base of every event payload. Payloads are pooled: the event system returns each one to the pool after
// its dispatch, so a handler must not keep it.
class BaseEventArgs : public IReference {
public:
    virtual int Id() const = 0;
};

// What handlers receive.
class GameEventArgs : public BaseEventArgs {
private:
    friend class EventPool;
    // A queued payload is its own queue entry, so queuing allocates nothing and takes no lock.
    GameEventArgs* m_QueueNext = nullptr;
    ObjectRef m_QueueSender;
    bool m_Queued = false;
};

} // namespace brumbix
