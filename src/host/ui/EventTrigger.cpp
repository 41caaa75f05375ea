/*
 * Hands pointer events on its object to the components that its entries name. Entries come from
 * settings or AddEntry; PointerEvents reports which events they need, and the handlers all pass
 * their event to Forward, which finds each matching entry's target when the event happens.
 */
#include "host/ui/EventTrigger.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/GameObject.h"
#include "host/ui/BoundPointerTarget.h"
#include "host/ui/UiSettings.h"

namespace brumbix::host {

BRUMBIX_REGISTER_COMPONENT(EventTrigger);

void EventTrigger::ReadSettings(ComponentSettings& settings) {
    CheckKeys(settings, {"entries"});
    if (!settings.Has("entries")) {
        return;
    }
    const nlohmann::json& entries = settings.Json()["entries"];
    if (!entries.is_array()) {
        settings.Fail("\"entries\" must be an array");
        return;
    }
    for (const auto& item : entries) {
        if (!item.is_object()) {
            settings.Fail("each entry must be an object");
            return;
        }
        ComponentSettings entry(item, "entry");
        CheckKeys(entry, {"event", "target"});
        if (!entry.Has("event")) {
            entry.Fail("needs an \"event\"");
        }
        Entry made;
        made.event = ReadChoice(entry, "event", PointerEvent::Click,
                                {{"pointerDown", PointerEvent::Down},
                                 {"pointerUp", PointerEvent::Up},
                                 {"pointerClick", PointerEvent::Click},
                                 {"beginDrag", PointerEvent::BeginDrag},
                                 {"drag", PointerEvent::Drag},
                                 {"endDrag", PointerEvent::EndDrag},
                                 {"pointerEnter", PointerEvent::Enter},
                                 {"pointerExit", PointerEvent::Exit}});
        made.target.SetPath(entry.String("target"));
        // An entry collects errors in its own settings object, so they must be passed on to the
        // component's settings to be seen. Entries read before the bad one stay in m_Entries.
        if (!entry.Ok()) {
            settings.Fail(entry.Error());
            return;
        }
        m_Entries.push_back(std::move(made));
    }
}

void EventTrigger::AddEntry(PointerEvent event, GameObject* target) {
    Entry entry;
    entry.event = event;
    entry.target.Set(target);
    m_Entries.push_back(std::move(entry));
}

void EventTrigger::OnCopied(const CopyMap& map) {
    for (Entry& entry : m_Entries) {
        entry.target.OnCopied(map);
    }
}

// Entries for the same event share one bit, and a trigger without entries asks for no events.
std::uint16_t EventTrigger::PointerEvents() const {
    std::uint16_t events = 0;
    for (const Entry& entry : m_Entries) {
        events |= PointerBit(entry.event);
    }
    return events;
}

void EventTrigger::Forward(PointerEvent event, PointerEventData& data) {
    // Indexing afresh on each pass, instead of holding a reference or iterator, keeps the loop
    // valid if a receiver calls AddEntry and the vector moves its storage.
    for (std::size_t e = 0; e < m_Entries.size(); ++e) {
        if (m_Entries[e].event != event) {
            continue;
        }
        // Only an entry with neither path nor object means the trigger's own object. A target that
        // was named but cannot be found gives null and is skipped below.
        GameObject* target = m_Entries[e].target.Path().empty() && m_Entries[e].target.Empty()
                                 ? &GetGameObject()
                                 : m_Entries[e].target.Get(GetGameObject());
        if (target == nullptr || !target->ActiveInHierarchy()) {
            continue;
        }
        for (std::size_t i = 0; i < target->ComponentCount(); ++i) {
            Component* component = target->GetComponentAt(i);
            // The cast goes sideways from Component to an unrelated interface and gives null for
            // components that lack it. The live check uses the component, as the interface has no
            // such method.
            auto* receiver = dynamic_cast<BoundPointerTarget*>(component);
            if (receiver != nullptr && component->IsActiveAndEnabled()) {
                receiver->OnBoundPointerEvent(event, data, GetGameObject());
            }
        }
    }
}

} // namespace brumbix::host
