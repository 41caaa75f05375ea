#pragma once

#include "host/scene/Component.h"

namespace brumbix {

// The event module's counts, seen from the start-up object.
class EventComponent final : public host::CopyableComponent<EventComponent> {
public:
    int EventHandlerCount() const;
    int EventCount() const;
};

} // namespace brumbix
