/*
 * Turns clicks into calls of the button's listeners. A pointer click and a call from code both go
 * through Press, which does nothing while the button is inactive, disabled or not interactable.
 */
#include "host/ui/Button.h"

#include "host/scene/ComponentRegistry.h"
#include "host/ui/UiSettings.h"

namespace brumbix::host {

BRUMBIX_REGISTER_COMPONENT(Button);

void Button::ReadSettings(ComponentSettings& settings) {
    CheckKeys(settings, {"interactable", "transition", "colors", "targetGraphic"});
    ReadSelectableSettings(settings);
}

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        m_OnClick.Invoke();
    }
}

std::uint16_t Button::PointerEvents() const {
    return Selectable::PointerEvents() | PointerBit(PointerEvent::Click);
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

} // namespace brumbix::host
