#pragma once

#include <cstdint>

namespace brumbix::host {

struct PointerEventData;

enum class PointerEvent : std::uint8_t { Down, Up, Click, BeginDrag, Drag, EndDrag, Enter, Exit, Scroll };

constexpr std::uint16_t PointerBit(PointerEvent event) {
    return static_cast<std::uint16_t>(1u << static_cast<unsigned>(event));
}

// What a component implements to receive pointer input. The dispatcher takes an event from the top
// widget under the pointer up through its ancestors to the first object with a live component that
// takes that kind of event, and gives it to every such component on that object.
//
// Down goes there; Up and Click go to the object that took the Down (or, when none did, the one that
// takes clicks), Click only when the pointer comes up over the same one; drags go to the first object
// that takes Drag, and when a drag starts there the pressed object gets its Up and no Click. The mouse
// wheel's Scroll goes to the first object under the pointer that takes it.
class PointerTarget {
public:
    virtual ~PointerTarget() = default;

    // The kinds taken, as PointerBit flags.
    virtual std::uint16_t PointerEvents() const = 0;

    virtual void OnPointerDown(PointerEventData& data) { (void)data; }
    virtual void OnPointerUp(PointerEventData& data) { (void)data; }
    virtual void OnPointerClick(PointerEventData& data) { (void)data; }
    virtual void OnBeginDrag(PointerEventData& data) { (void)data; }
    virtual void OnDrag(PointerEventData& data) { (void)data; }
    virtual void OnEndDrag(PointerEventData& data) { (void)data; }
    virtual void OnPointerEnter(PointerEventData& data) { (void)data; }
    virtual void OnPointerExit(PointerEventData& data) { (void)data; }
    virtual void OnScroll(PointerEventData& data) { (void)data; }

    // Calls the handler of that kind.
    void Deliver(PointerEvent event, PointerEventData& data);
};

} // namespace brumbix::host
