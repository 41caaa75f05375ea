/*
 * Turns a clamped number into anchor positions for the fill and the handle, and turns pointer
 * positions back into that number. Value and range changes from code or from the pointer pass
 * through Set, which clamps, moves the rectangles and then tells the listeners. MoveTo handles
 * both press and drag: it measures the pointer along the sliding area as 0..1 and hands that to
 * SetNormalizedValue. UpdateRects goes the other way, from the value to the anchors, and also runs
 * on enable, since ReadSettings leaves the rectangles alone.
 */
#include "host/ui/Slider.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/GameObject.h"
#include "host/scene/RectTransform.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/UiSettings.h"

#include <algorithm>
#include <cmath>

namespace brumbix::host {

BRUMBIX_REGISTER_COMPONENT(Slider);

void Slider::ReadSettings(ComponentSettings& settings) {
    CheckKeys(settings, {"interactable", "transition", "colors", "targetGraphic", "minValue", "maxValue",
                         "wholeNumbers", "value", "direction", "fillRect", "handleRect"});
    ReadSelectableSettings(settings);
    m_Min = settings.Float("minValue", 0.0f);
    m_Max = settings.Float("maxValue", 1.0f);
    if (m_Max < m_Min) {
        settings.Fail("\"maxValue\" must not be below \"minValue\"");
    }
    m_WholeNumbers = settings.Bool("wholeNumbers", false);
    m_Direction = ReadChoice(settings, "direction", SliderDirection::LeftToRight,
                             {{"leftToRight", SliderDirection::LeftToRight},
                              {"rightToLeft", SliderDirection::RightToLeft},
                              {"bottomToTop", SliderDirection::BottomToTop},
                              {"topToBottom", SliderDirection::TopToBottom}});
    m_Fill.SetPath(settings.String("fillRect"));
    m_Handle.SetPath(settings.String("handleRect"));
    // Read last because Clamp depends on the range and the whole-number flag set above. With a
    // range of 0 to 10 and whole numbers on, 3.6 is stored as 4; a missing value starts at the
    // minimum.
    m_Value = Clamp(settings.Float("value", m_Min));
}

void Slider::OnCopied(const CopyMap& map) {
    Selectable::OnCopied(map);
    m_Fill.OnCopied(map);
    m_Handle.OnCopied(map);
}

void Slider::SetFillRect(GameObject* fill) {
    m_Fill.Set(fill);
    UpdateRects();
}

void Slider::SetHandleRect(GameObject* handle) {
    m_Handle.Set(handle);
    UpdateRects();
}

float Slider::Clamp(float value) const {
    // NaN would pass through std::clamp unchanged, and since it never equals itself, Set would see
    // a change on every call.
    if (std::isnan(value)) {
        value = m_Min;
    }
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    value = std::clamp(value, m_Min, std::max(m_Min, m_Max));
    return m_WholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Set(float value, bool notify) {
    value = Clamp(value);
    const bool changed = value != m_Value;
    m_Value = value;
    // Runs even when the value stays put, because the range may have moved around it: 5 in 0 to 10
    // sits at 0.5, but at 0.25 once the maximum becomes 20. It comes before the listeners, so they
    // find the rectangles already in place.
    UpdateRects();
    if (changed && notify) {
        m_OnValueChanged.Invoke(m_Value);
    }
}

void Slider::SetMinValue(float value) {
    m_Min = value;
    // A minimum above the maximum pushes the maximum up with it: 0 to 1 with a new minimum of 5
    // becomes 5 to 5, and Set then moves the value to 5.
    m_Max = std::max(m_Max, m_Min);
    Set(m_Value, true);
}

void Slider::SetMaxValue(float value) {
    m_Max = value;
    // The mirror of SetMinValue: a maximum below the minimum pulls the minimum down.
    m_Min = std::min(m_Min, m_Max);
    Set(m_Value, true);
}

void Slider::SetWholeNumbers(bool value) {
    m_WholeNumbers = value;
    Set(m_Value, true);
}

float Slider::NormalizedValue() const {
    // An empty range has no proportion to compute, so it counts as 0 instead of dividing by zero.
    return m_Max > m_Min ? (m_Value - m_Min) / (m_Max - m_Min) : 0.0f;
}

void Slider::SetNormalizedValue(float value) {
    SetValue(m_Min + (m_Max - m_Min) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::SetDirection(SliderDirection direction) {
    m_Direction = direction;
    UpdateRects();
}

bool Slider::Reversed() const {
    return m_Direction == SliderDirection::RightToLeft || m_Direction == SliderDirection::TopToBottom;
}

int Slider::Axis() const {
    return m_Direction == SliderDirection::LeftToRight || m_Direction == SliderDirection::RightToLeft ? 0 : 1;
}

void Slider::OnUiEnable() {
    Selectable::OnUiEnable();
    UpdateRects();
}

void Slider::UpdateRects() {
    const float t = NormalizedValue();
    const int axis = Axis();
    // Writes only the component along the sliding axis; the other keeps what was read from the
    // rectangle, so its cross-axis anchors survive. At t = 0.25, left to right gives a fill from 0
    // to 0.25 and a handle at 0.25, while right to left gives a fill from 0.75 to 1 and a handle
    // at 0.75.
    auto set = [axis](Vector2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
    if (GameObject* fill = m_Fill.Get(GetGameObject())) {
        if (RectTransform* rect = fill->GetRectTransform()) {
            Vector2 min = rect->AnchorMin();
            Vector2 max = rect->AnchorMax();
            set(min, Reversed() ? 1.0f - t : 0.0f);
            set(max, Reversed() ? 1.0f : t);
            rect->SetAnchorMin(min);
            rect->SetAnchorMax(max);
        }
    }
    if (GameObject* handle = m_Handle.Get(GetGameObject())) {
        if (RectTransform* rect = handle->GetRectTransform()) {
            Vector2 min = rect->AnchorMin();
            Vector2 max = rect->AnchorMax();
            const float at = Reversed() ? 1.0f - t : t;
            set(min, at);
            set(max, at);
            rect->SetAnchorMin(min);
            rect->SetAnchorMax(max);
        }
    }
}

std::uint16_t Slider::PointerEvents() const {
    return Selectable::PointerEvents() | PointerBit(PointerEvent::Drag) | PointerBit(PointerEvent::BeginDrag);
}

void Slider::MoveTo(const PointerEventData& data) {
    // The pointer's place along the area the handle (else the fill, else the slider) moves in.
    GameObject* area = nullptr;
    // Anchors are fractions of the parent's rectangle, so the pointer must be measured in the
    // parent, not in the handle or fill, which move as the value changes.
    if (GameObject* handle = m_Handle.Get(GetGameObject())) {
        area = handle->Parent();
    } else if (GameObject* fill = m_Fill.Get(GetGameObject())) {
        area = fill->Parent();
    }
    if (area == nullptr || area->GetRectTransform() == nullptr) {
        area = &GetGameObject();
    }
    const RectTransform* rect = area->GetRectTransform();
    if (rect == nullptr) {
        return;
    }
    const Vector3 local =
        area->GetTransform().InverseTransformPoint({data.position.x, data.position.y, 0.0f});
    const RectTransform::Rect& box = rect->GetRect();
    const int axis = Axis();
    const float size = axis == 0 ? box.width : box.height;
    // An area with no extent, as before it has been given a size, would make the division below
    // meaningless; the value stays as it is.
    if (size <= 0.0f) {
        return;
    }
    // Distance from the low edge as a share of the size: with box.x = -100, width 200 and local.x
    // = 50, t is 150 / 200 = 0.75, or 0.25 when reversed. A pointer dragged past either end stays
    // at that end.
    float t = ((axis == 0 ? local.x - box.x : local.y - box.y)) / size;
    t = std::clamp(t, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) {
        MoveTo(data);
    }
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) {
        MoveTo(data);
    }
}

} // namespace brumbix::host
