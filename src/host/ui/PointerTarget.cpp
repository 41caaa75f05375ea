/*
 * Turns an event kind into a call of the matching virtual handler, so a dispatcher needs a single
 * entry point. A kind the component does not override ends in the header's empty default;
 * PointerEvents() is not consulted here, so filtering is the caller's part.
 */
#include "host/ui/PointerTarget.h"

namespace brumbix::host {

void PointerTarget::Deliver(PointerEvent event, PointerEventData& data) {
    switch (event) {
    case PointerEvent::Down:
        OnPointerDown(data);
        break;
    case PointerEvent::Up:
        OnPointerUp(data);
        break;
    case PointerEvent::Click:
        OnPointerClick(data);
        break;
    case PointerEvent::BeginDrag:
        OnBeginDrag(data);
        break;
    case PointerEvent::Drag:
        OnDrag(data);
        break;
    case PointerEvent::EndDrag:
        OnEndDrag(data);
        break;
    case PointerEvent::Enter:
        OnPointerEnter(data);
        break;
    case PointerEvent::Exit:
        OnPointerExit(data);
        break;
    case PointerEvent::Scroll:
        OnScroll(data);
        break;
    }
}

} // namespace brumbix::host
