/*
 * Turns SDL mouse and finger events into pointer events for widgets, and into a list of touches
 * that can be read each frame. The mouse is pointer 0 and fingers get numbers from 1. The overlay
 * sees each press, move and release first and can keep it; otherwise the touch list is updated,
 * then the pointer's own state, and then the widget under it is told if events are enabled.
 * Handlers may destroy objects or call back in, so targets are held as handles and read again
 * after each delivery. EndFrame has to run after the frame's touches and pinch have been read.
 */
#include "host/ui/InputDispatcher.h"

#include "host/scene/Component.h"
#include "host/scene/GameObject.h"
#include "host/ui/UiOverlay.h"
#include "host/ui/ViewPassThrough.h"

#include <SDL.h>
#include <algorithm>

namespace brumbix::host {

InputDispatcher::InputDispatcher(PointerRaycaster& raycaster) : m_Raycaster(raycaster) {
    m_Touches.reserve(8);
    m_Fingers.reserve(8);
}

void InputDispatcher::HandleEvent(const SDL_Event& event, const Letterbox& window) {
    auto fromWindow = [&](int x, int y) {
        const SDL_FPoint p = window.FromWindow(static_cast<float>(x), static_cast<float>(y));
        return Vector2{p.x, p.y};
    };
    auto fromTouch = [&](float x, float y) {
        const SDL_FPoint p = window.FromNormalised(x, y);
        return Vector2{p.x, p.y};
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // SDL can also report a finger as a mouse. Those copies are skipped here and below, or one
        // finger would act as two pointers.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            PointerDown(0, fromWindow(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            PointerUp(0, fromWindow(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            PointerMove(0, fromWindow(event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID) {
            Wheel(event.wheel.preciseY);
        }
        break;
    case SDL_FINGERDOWN:
        // Finger positions arrive as shares of the window, unlike the mouse's window coordinates,
        // so they take the other conversion.
        PointerDown(FingerId(event.tfinger.fingerId, true), fromTouch(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        // An unknown finger gives 0, which is the mouse's number, so it must not go further.
        if (const int id = FingerId(event.tfinger.fingerId, false); id > 0) {
            PointerMove(id, fromTouch(event.tfinger.x, event.tfinger.y));
        }
        break;
    case SDL_FINGERUP:
        if (const int id = FingerId(event.tfinger.fingerId, false); id > 0) {
            PointerUp(id, fromTouch(event.tfinger.x, event.tfinger.y));
            // The number is given up only after the release was handled under it.
            std::erase_if(m_Fingers, [&](const Finger& f) { return f.finger == event.tfinger.fingerId; });
        }
        break;
    default:
        break;
    }
}

int InputDispatcher::FingerId(std::int64_t finger, bool make) {
    for (const Finger& f : m_Fingers) {
        if (f.finger == finger) {
            return f.id;
        }
    }
    if (!make) {
        return 0;
    }
    // Takes the lowest free number: with 1 and 2 held, lifting 1 lets the next finger be 1 again.
    int id = 1;
    while (std::any_of(m_Fingers.begin(), m_Fingers.end(), [id](const Finger& f) { return f.id == id; })) {
        ++id;
    }
    m_Fingers.push_back({finger, id});
    return id;
}

InputDispatcher::Pointer& InputDispatcher::PointerFor(int id) {
    for (Pointer& pointer : m_Pointers) {
        if (pointer.id == id) {
            return pointer;
        }
    }
    m_Pointers.emplace_back();
    m_Pointers.back().id = id;
    return m_Pointers.back();
}

// A touch with this number may still be in the list, for one that ended earlier in the frame; it
// is started afresh in place. New ones go in before the first higher number, which keeps the list
// sorted.
void InputDispatcher::TouchDown(int id, Vector2 position) {
    for (Touch& touch : m_Touches) {
        if (touch.id == id) {
            touch = {id, position, {}, TouchPhase::Began};
            return;
        }
    }
    auto at = std::find_if(m_Touches.begin(), m_Touches.end(), [id](const Touch& t) { return t.id > id; });
    m_Touches.insert(at, Touch{id, position, {}, TouchPhase::Began});
}

void InputDispatcher::TouchMove(int id, Vector2 position) {
    for (Touch& touch : m_Touches) {
        // Began is kept until EndFrame, so a touch that starts and moves in one frame is still
        // seen as new. Steps within a frame add up in delta. A mouse moved without a press has no
        // touch here and changes nothing.
        if (touch.id == id && touch.phase != TouchPhase::Ended) {
            touch.delta += position - touch.position;
            touch.position = position;
            if (touch.phase != TouchPhase::Began) {
                touch.phase = TouchPhase::Moved;
            }
        }
    }
}

void InputDispatcher::TouchUp(int id, Vector2 position) {
    for (Touch& touch : m_Touches) {
        if (touch.id == id) {
            touch.delta += position - touch.position;
            touch.position = position;
            // The touch stays listed as Ended until EndFrame, so the frame can still see it.
            touch.phase = TouchPhase::Ended;
        }
    }
}

void InputDispatcher::EndFrame() {
    std::erase_if(m_Touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : m_Touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    m_Pinch = 0.0f;
}

const Touch* InputDispatcher::GetTouch(std::size_t index) const {
    return index < m_Touches.size() ? &m_Touches[index] : nullptr;
}

const Touch* InputDispatcher::FindTouch(int id) const {
    for (const Touch& touch : m_Touches) {
        if (touch.id == id) {
            return &touch;
        }
    }
    return nullptr;
}

// A scroll handler at or above the hit takes the wheel, even inside a pass-through widget. A hit
// with neither swallows it. While disabled, or before the mouse position is known, no widget is
// looked up and the amount goes to the pinch.
void InputDispatcher::Wheel(float amount) {
    Vector2 position;
    GameObject* hit = m_Enabled && PointerPosition(0, position) ? m_Raycaster.RaycastAt(position) : nullptr;
    GameObject* scroller = hit != nullptr ? FindHandler(hit, PointerEvent::Scroll) : nullptr;
    if (scroller != nullptr) {
        PointerEventData data = Data(PointerFor(0), hit);
        data.scrollDelta = {0.0f, amount};
        Execute(scroller, PointerEvent::Scroll, data);
    } else if (hit == nullptr || LetsViewThrough(hit)) {
        // Only over the 3D view does the wheel zoom.
        m_Pinch += amount;
    }
}

bool InputDispatcher::LetsViewThrough(const GameObject* widget) {
    // The marker also counts on a parent, so one active marker covers the whole branch below it.
    for (const GameObject* at = widget; at != nullptr; at = at->Parent()) {
        if (const auto* marker = at->GetComponent<ViewPassThrough>();
            marker != nullptr && marker->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

bool InputDispatcher::IsPointerOverView(int id) {
    Vector2 position;
    if (!PointerPosition(id, position)) {
        // With no known position nothing can be in the way, so the answer is the view;
        // IsPointerOverWidget answers false in the same case.
        return true;
    }
    const GameObject* hit = m_Raycaster.RaycastAt(position);
    return hit == nullptr || LetsViewThrough(hit);
}

bool InputDispatcher::PointerPosition(int id, Vector2& out) const {
    for (const Pointer& pointer : m_Pointers) {
        if (pointer.id == id && pointer.known) {
            out = pointer.position;
            return true;
        }
    }
    return false;
}

bool InputDispatcher::IsPointerOverWidget(int id) {
    Vector2 position;
    return PointerPosition(id, position) && m_Raycaster.RaycastAt(position) != nullptr;
}

// A snapshot of the pointer at this moment, so it must be taken before the state is reset. The
// movement and scroll amounts are left for the caller.
PointerEventData InputDispatcher::Data(const Pointer& pointer, GameObject* hit) const {
    PointerEventData data;
    data.pointerId = pointer.id;
    data.position = pointer.position;
    data.pressPosition = pointer.pressPosition;
    data.hitObject = hit;
    data.pressHit = pointer.pressHit.Get();
    data.dragging = pointer.dragging;
    data.eligibleForClick = pointer.eligibleForClick;
    return data;
}

// Finds the nearest object, from the hit upwards, with an active component that asks for this
// event. A label inside a button thus leads to the button.
GameObject* InputDispatcher::FindHandler(GameObject* from, PointerEvent event) {
    const std::uint16_t bit = PointerBit(event);
    for (GameObject* at = from; at != nullptr; at = at->Parent()) {
        for (std::size_t i = 0; i < at->ComponentCount(); ++i) {
            Component* component = at->GetComponentAt(i);
            if (!component->IsActiveAndEnabled()) {
                continue;
            }
            if (auto* target = dynamic_cast<PointerTarget*>(component);
                target != nullptr && (target->PointerEvents() & bit) != 0) {
                return at;
            }
        }
    }
    return nullptr;
}

void InputDispatcher::Execute(GameObject* target, PointerEvent event, PointerEventData& data) {
    if (target == nullptr) {
        return;
    }
    const std::uint16_t bit = PointerBit(event);
    // A handler may destroy the target or its components, so the handle and the count are checked
    // again before each step.
    const Handle<GameObject> alive(target);
    for (std::size_t i = 0; alive && i < target->ComponentCount(); ++i) {
        Component* component = target->GetComponentAt(i);
        if (!component->IsActiveAndEnabled()) {
            continue;
        }
        if (auto* receiver = dynamic_cast<PointerTarget*>(component);
            receiver != nullptr && (receiver->PointerEvents() & bit) != 0) {
            receiver->Deliver(event, data);
        }
    }
}

void InputDispatcher::PointerDown(int id, Vector2 position) {
    if (m_Overlay != nullptr && m_Overlay->OnPointer(id, OverlayPointer::Down, position)) {
        return;
    }
    TouchDown(id, position);
    Pointer& pointer = PointerFor(id);
    if (pointer.down) {
        // A press we never saw end: end it first.
        Cancel(pointer);
    }
    // Recorded even while disabled, so position and button state are right when events come back.
    pointer.known = true;
    pointer.down = true;
    pointer.position = position;
    pointer.pressPosition = position;
    pointer.dragging = false;
    if (!m_Enabled) {
        return;
    }
    GameObject* hit = m_Raycaster.RaycastAt(position);
    pointer.pressHit = Handle<GameObject>(hit);
    // Only the mouse hovers; a finger has no position before it touches.
    if (id == 0) {
        Hover(pointer, hit);
    }
    PointerEventData data = Data(pointer, hit);
    GameObject* pressed = FindHandler(hit, PointerEvent::Down);
    const Handle<GameObject> pressedHandle(pressed);
    Execute(pressed, PointerEvent::Down, data);
    // The handler may have changed the tree: look again from what is left.
    GameObject* hitNow = pointer.pressHit.Get();
    // If something took the press, that object is the target, and none is if it has been destroyed
    // since. Otherwise the nearest click handler is used, so a widget can be clicked without
    // handling Down.
    pressed = pressed != nullptr ? pressedHandle.Get() : FindHandler(hitNow, PointerEvent::Click);
    pointer.pressTarget = Handle<GameObject>(pressed);
    pointer.eligibleForClick = true;
    pointer.dragTarget = Handle<GameObject>(FindHandler(hitNow, PointerEvent::Drag));
}

void InputDispatcher::PointerMove(int id, Vector2 position) {
    if (m_Overlay != nullptr && m_Overlay->OnPointer(id, OverlayPointer::Move, position)) {
        return;
    }
    TouchMove(id, position);
    Pointer& pointer = PointerFor(id);
    // Taken before the position is overwritten, and the position is updated even while disabled,
    // which avoids a jump later.
    const Vector2 delta = position - pointer.position;
    pointer.known = true;
    pointer.position = position;
    if (!m_Enabled) {
        return;
    }
    // Hover is frozen while the button is held; PointerUp brings it up to date.
    if (id == 0 && !pointer.down) {
        Hover(pointer, m_Raycaster.RaycastAt(position));
        return;
    }
    if (!pointer.down) {
        return;
    }
    GameObject* drag = pointer.dragTarget.Get();
    if (drag == nullptr) {
        return;
    }
    if (!pointer.dragging) {
        const Vector2 moved = position - pointer.pressPosition;
        // Measured from the press and not from the last move, so slow drags count too. Squares are
        // compared to save the root.
        if (moved.x * moved.x + moved.y * moved.y < kDragThreshold * kDragThreshold) {
            return;
        }
        pointer.dragging = true;
        PointerEventData begin = Data(pointer, m_Raycaster.RaycastAt(position));
        begin.delta = delta;
        Execute(drag, PointerEvent::BeginDrag, begin);
        // When one object handles both press and drag, it keeps its press and may still get a
        // click on release.
        if (GameObject* pressed = pointer.pressTarget.Get();
            pressed != nullptr && pressed != pointer.dragTarget.Get()) {
            // The drag takes over: the press ends without a click.
            pointer.eligibleForClick = false;
            pointer.pressTarget.Reset();
            PointerEventData up = Data(pointer, m_Raycaster.RaycastAt(position));
            Execute(pressed, PointerEvent::Up, up);
        }
    }
    // Read again, since the handlers above may have destroyed the target or disabled events, which
    // clears dragging. The move that starts a drag also sends its first Drag, with the same delta.
    if (GameObject* target = pointer.dragTarget.Get(); target != nullptr && pointer.dragging) {
        PointerEventData data = Data(pointer, m_Raycaster.RaycastAt(position));
        data.delta = delta;
        Execute(target, PointerEvent::Drag, data);
    }
}

void InputDispatcher::PointerUp(int id, Vector2 position) {
    if (m_Overlay != nullptr && m_Overlay->OnPointer(id, OverlayPointer::Up, position)) {
        return;
    }
    TouchUp(id, position);
    Pointer& pointer = PointerFor(id);
    // The mouse still has a place after the release, but a lifted finger has none.
    pointer.known = id == 0;
    pointer.position = position;
    if (!pointer.down) {
        return;
    }
    pointer.down = false;
    if (!m_Enabled) {
        return;
    }
    GameObject* hit = m_Raycaster.RaycastAt(position);
    const Handle<GameObject> hitHandle(hit);
    PointerEventData data = Data(pointer, hit);
    // Copied, then cleared before any handler runs, so a handler that disables events does not
    // cause a second Up or EndDrag. The event data above still holds the old values.
    const Handle<GameObject> pressed = pointer.pressTarget;
    const Handle<GameObject> drag = pointer.dragTarget;
    const bool dragging = pointer.dragging;
    const bool eligible = pointer.eligibleForClick;
    pointer.pressTarget.Reset();
    pointer.dragTarget.Reset();
    pointer.pressHit.Reset();
    pointer.dragging = false;
    pointer.eligibleForClick = false;
    if (GameObject* target = pressed.Get()) {
        Execute(target, PointerEvent::Up, data);
    }
    // A click needs the release to lead to the pressed object: pressing a button and letting go
    // elsewhere sends Up alone. The handle is read again because Up may have destroyed the target.
    if (GameObject* target = pressed.Get();
        target != nullptr && eligible && FindHandler(hitHandle.Get(), PointerEvent::Click) == target) {
        data.hitObject = hitHandle.Get();
        Execute(target, PointerEvent::Click, data);
    }
    if (GameObject* target = drag.Get(); target != nullptr && dragging) {
        Execute(target, PointerEvent::EndDrag, data);
    }
    if (id == 0) {
        // Looked up afresh, as the handlers may have changed what lies under the mouse.
        Hover(pointer, m_Raycaster.RaycastAt(position));
    }
}

void InputDispatcher::Hover(Pointer& pointer, GameObject* hit) {
    GameObject* entered = FindHandler(hit, PointerEvent::Enter);
    GameObject* old = pointer.hover.Get();
    // Moving between children of one handler sends nothing.
    if (entered == old) {
        return;
    }
    const Handle<GameObject> enteredHandle(entered);
    // Stored before the events go out, so a nested call sees the new state.
    pointer.hover = enteredHandle;
    PointerEventData data = Data(pointer, hit);
    if (old != nullptr) {
        Execute(old, PointerEvent::Exit, data);
    }
    // The Exit handler may have destroyed the new object or moved the hover on; Enter is then left
    // out.
    if (enteredHandle && pointer.hover.Get() == enteredHandle.Get()) {
        Execute(entered, PointerEvent::Enter, data);
    }
}

// Ends press, drag and hover without a click, clearing the state before the handlers run. The down
// flag is left alone: a button still held does nothing more until it is released and pressed
// again.
void InputDispatcher::Cancel(Pointer& pointer) {
    PointerEventData data = Data(pointer, nullptr);
    const Handle<GameObject> pressed = pointer.pressTarget;
    const Handle<GameObject> drag = pointer.dragTarget;
    const Handle<GameObject> hover = pointer.hover;
    const bool dragging = pointer.dragging;
    pointer.pressTarget.Reset();
    pointer.dragTarget.Reset();
    pointer.hover.Reset();
    pointer.dragging = false;
    pointer.eligibleForClick = false;
    Execute(pressed.Get(), PointerEvent::Up, data);
    if (dragging) {
        Execute(drag.Get(), PointerEvent::EndDrag, data);
    }
    Execute(hover.Get(), PointerEvent::Exit, data);
}

void InputDispatcher::SetEnabled(bool enabled) {
    if (enabled == m_Enabled) {
        return;
    }
    if (!enabled) {
        for (std::size_t i = 0; i < m_Pointers.size(); ++i) {
            // Done before the flag changes, so widgets get their closing events and none stays
            // pressed or hovered. Enabling again sends nothing by itself; hover returns with the
            // next mouse event.
            Cancel(m_Pointers[i]);
        }
    }
    m_Enabled = enabled;
}

} // namespace brumbix::host
