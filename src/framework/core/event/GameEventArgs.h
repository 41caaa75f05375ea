#pragma once

#include "framework/core/pool/IReference.h"

namespace brumbix {

// Base of every event payload. Payloads are pooled: the event system returns each one to the pool after
// its dispatch, so a handler must not keep it.
class BaseEventArgs : public IReference {
public:
    virtual int Id() const = 0;
};

// What handlers receive.
class GameEventArgs : public BaseEventArgs {};

} // namespace brumbix
