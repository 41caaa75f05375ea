/*
 * Listens for press and release on a slider's object and passes the slider's value at that moment
 * to the matching listener list.
 */
#include "ui/main/widget/CustomSlider.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/GameObject.h"
#include "host/ui/Slider.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(CustomSlider);

std::uint16_t CustomSlider::PointerEvents() const {
    // Moves are not asked for, so listeners hear nothing during a drag.
    return host::PointerBit(host::PointerEvent::Down) | host::PointerBit(host::PointerEvent::Up);
}

float CustomSlider::Value() const {
    const host::Slider* slider = GetGameObject().GetComponent<host::Slider>();
    // Without a slider on the object, listeners get 0.
    return slider != nullptr ? slider->Value() : 0.0f;
}

void CustomSlider::OnPointerDown(host::PointerEventData&) {
    m_OnPointerDown.Invoke(Value());
}

void CustomSlider::OnPointerUp(host::PointerEventData&) {
    m_OnPointerUp.Invoke(Value());
}

} // namespace brumbix
