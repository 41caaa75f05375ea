/*
 * Tracks whether a widget is hovered, pressed and allowed to take input, and shows the outcome as
 * a tint on a target graphic. Pointer handlers and setters change the flags and then call
 * UpdateVisual, which derives the state through State and applies its colour. The state itself is
 * not stored, so a change to a flag shows only once UpdateVisual has run.
 */
#include "host/ui/Selectable.h"

#include "host/scene/GameObject.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Graphic.h"
#include "host/ui/UiSettings.h"

namespace brumbix::host {

// m_Pressed and m_Hovered are left out on purpose of the list: a copy starts with neither, since
// the pointer's Down and Enter went to the original.
Selectable::Selectable(const Selectable& other)
    : UiElement(other), PointerTarget(other), m_Interactable(other.m_Interactable),
      m_ColorTransition(other.m_ColorTransition), m_Colors(other.m_Colors), m_TargetPath(other.m_TargetPath),
      m_Target(other.m_Target), m_TargetSet(other.m_TargetSet) {}

void Selectable::ReadSelectableSettings(ComponentSettings& settings) {
    m_Interactable = settings.Bool("interactable", true);
    m_ColorTransition = ReadChoice(settings, "transition", true, {{"color", true}, {"none", false}});
    if (settings.Has("colors")) {
        const nlohmann::json& colors = settings.Json()["colors"];
        if (!colors.is_object()) {
            settings.Fail("\"colors\" must be an object of colours");
            return;
        }
        ComponentSettings block(colors, "colors");
        CheckKeys(block, {"normal", "highlighted", "pressed", "disabled"});
        // Each present colour serves as the default, so a block naming only "pressed" leaves the
        // other three as they were.
        m_Colors.normal = ReadColor(block, "normal", m_Colors.normal);
        m_Colors.highlighted = ReadColor(block, "highlighted", m_Colors.highlighted);
        m_Colors.pressed = ReadColor(block, "pressed", m_Colors.pressed);
        m_Colors.disabled = ReadColor(block, "disabled", m_Colors.disabled);
        // The nested block collects its own errors; they have to be handed on for the outer
        // settings to fail.
        if (!block.Ok()) {
            settings.Fail(block.Error());
        }
    }
    if (settings.Has("targetGraphic")) {
        m_TargetPath.SetPath(settings.String("targetGraphic"));
        m_TargetSet = true;
    }
}

void Selectable::SetInteractable(bool value) {
    if (value != m_Interactable) {
        m_Interactable = value;
        if (!value) {
            // Otherwise a widget switched off during a press would come back looking pressed.
            // Hover is kept, so it can come back highlighted.
            m_Pressed = false;
        }
        UpdateVisual();
    }
}

bool Selectable::IsInteractable() const {
    return m_Interactable && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_Colors = colors;
    UpdateVisual();
}

void Selectable::SetColorTransition(bool value) {
    m_ColorTransition = value;
    UpdateVisual();
}

// A live graphic set from code wins, then the path once a target has been set, and only a widget
// with no target set uses the graphic on its own object.
Graphic* Selectable::TargetGraphic() const {
    if (Graphic* target = m_Target.Get()) {
        return target;
    }
    if (m_TargetSet) {
        return m_TargetPath.GetComponent<Graphic>(GetGameObject());
    }
    return GetGameObject().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Has to run before the fields change, while TargetGraphic still finds the old one. White
    // replaces the state colour that would otherwise stay on a graphic this widget no longer
    // updates.
    if (Graphic* old = TargetGraphic(); old != nullptr && old != graphic) {
        old->SetStateTint(Color::White());
    }
    m_Target = Handle<Graphic>(graphic);
    m_TargetPath = ObjectRef();
    m_TargetSet = true;
    UpdateVisual();
}

void Selectable::OnCopied(const CopyMap& map) {
    m_TargetPath.OnCopied(map);
    if (Graphic* target = m_Target.Get()) {
        // A target copied along with the widget is swapped for its copy; one with no copy in the
        // map stays shared with the original.
        Graphic* copy = map.Copied(target);
        m_Target = Handle<Graphic>(copy != nullptr ? copy : target);
    }
}

// The order of the tests is the priority: disabled hides a press, and a press hides hover. A
// pressed widget stays pressed when the pointer leaves, as Exit clears only the hover flag.
SelectionState Selectable::State() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (m_Pressed) {
        return SelectionState::Pressed;
    }
    return m_Hovered ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::UpdateVisual() {
    if (!m_ColorTransition) {
        return;
    }
    Graphic* target = TargetGraphic();
    if (target == nullptr) {
        return;
    }
    switch (State()) {
    case SelectionState::Normal:
        target->SetStateTint(m_Colors.normal);
        break;
    case SelectionState::Highlighted:
        target->SetStateTint(m_Colors.highlighted);
        break;
    case SelectionState::Pressed:
        target->SetStateTint(m_Colors.pressed);
        break;
    case SelectionState::Disabled:
        target->SetStateTint(m_Colors.disabled);
        break;
    }
}

void Selectable::OnUiEnable() {
    UpdateVisual();
}

void Selectable::OnUiDisable() {
    // A press or hover kept from before would show again on the next enable, until an Up or Exit
    // arrived to clear it.
    m_Pressed = false;
    m_Hovered = false;
    UpdateVisual();
}

// Click is not among the kinds, so a derived widget that wants clicks has to override this and add
// that bit.
std::uint16_t Selectable::PointerEvents() const {
    return PointerBit(PointerEvent::Down) | PointerBit(PointerEvent::Up) | PointerBit(PointerEvent::Enter) |
           PointerBit(PointerEvent::Exit);
}

void Selectable::OnPointerDown(PointerEventData&) {
    // A press on a widget that is not interactable is not remembered, so it does not turn pressed
    // if it becomes interactable before the release.
    if (IsInteractable()) {
        m_Pressed = true;
    }
    UpdateVisual();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without asking IsInteractable, so a widget blocked during the press does not keep
    // the flag.
    m_Pressed = false;
    UpdateVisual();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_Hovered = true;
    UpdateVisual();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_Hovered = false;
    UpdateVisual();
}

} // namespace brumbix::host
