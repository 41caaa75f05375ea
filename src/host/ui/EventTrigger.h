#pragma once

#include "host/ui/ObjectPath.h"
#include "host/ui/PointerTarget.h"
#include "host/ui/UiElement.h"

#include <vector>

namespace brumbix::host {

// Passes chosen pointer events on its object to targets a template binds: each entry names an event
// and a target object (a path from this object, "" for itself), whose live BoundPointerTarget
// components get it.
//
// Template settings: "entries": [{"event": "pointerDown" | "pointerUp" | "pointerClick" | "beginDrag" |
// "drag" | "endDrag" | "pointerEnter" | "pointerExit", "target": "../.."}].
class EventTrigger final : public CopyableComponent<EventTrigger, UiElement>, public PointerTarget {
public:
    struct Entry {
        PointerEvent event = PointerEvent::Click;
        ObjectRef target;
    };

    void ReadSettings(ComponentSettings& settings) override;

    const std::vector<Entry>& Entries() const { return m_Entries; }
    void AddEntry(PointerEvent event, GameObject* target);

    std::uint16_t PointerEvents() const override;
    void OnPointerDown(PointerEventData& data) override { Forward(PointerEvent::Down, data); }
    void OnPointerUp(PointerEventData& data) override { Forward(PointerEvent::Up, data); }
    void OnPointerClick(PointerEventData& data) override { Forward(PointerEvent::Click, data); }
    void OnBeginDrag(PointerEventData& data) override { Forward(PointerEvent::BeginDrag, data); }
    void OnDrag(PointerEventData& data) override { Forward(PointerEvent::Drag, data); }
    void OnEndDrag(PointerEventData& data) override { Forward(PointerEvent::EndDrag, data); }
    void OnPointerEnter(PointerEventData& data) override { Forward(PointerEvent::Enter, data); }
    void OnPointerExit(PointerEventData& data) override { Forward(PointerEvent::Exit, data); }
    void OnCopied(const CopyMap& map) override;

private:
    void Forward(PointerEvent event, PointerEventData& data);

    std::vector<Entry> m_Entries;
};

} // namespace brumbix::host
