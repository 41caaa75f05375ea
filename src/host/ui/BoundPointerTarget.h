#pragma once

#include "host/ui/PointerTarget.h"

namespace brumbix::host {

class GameObject;

// What a component implements to receive the pointer events that an EventTrigger of a template binds
// to it (a window's press entries, say). Unlike PointerTarget, the dispatcher never sends it anything
// of its own accord: only the triggers that name its object do.
class BoundPointerTarget {
public:
    virtual ~BoundPointerTarget() = default;

    // `source` is the trigger's object, where the event happened.
    virtual void OnBoundPointerEvent(PointerEvent event, PointerEventData& data, GameObject& source) = 0;
};

} // namespace brumbix::host
