#pragma once

#include "host/ui/Listeners.h"
#include "host/ui/ObjectPath.h"
#include "host/ui/Selectable.h"

namespace brumbix::host {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, shown by a fill rectangle that grows from one end and a
// handle that sits at the value; pressing or dragging on it (while interactable) moves the value to the
// pointer. Every change, from the pointer or from code, tells the listeners, except through
// SetValueWithoutNotify.
//
// Template settings: those of Selectable, "minValue" (0), "maxValue" (1), "wholeNumbers" (false),
// "value" (0), "direction" ("leftToRight", "rightToLeft", "bottomToTop", "topToBottom"), "fillRect"
// and "handleRect" (paths to the two rectangles; the fill's and the handle's parents are the areas they
// move in).
class Slider final : public CopyableComponent<Slider, Selectable> {
public:
    void ReadSettings(ComponentSettings& settings) override;

    float Value() const { return m_Value; }
    // Clamped to the range (and rounded with whole numbers).
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return m_Min; }
    float MaxValue() const { return m_Max; }
    // Keeps the value in the new range (telling the listeners when that moves it).
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool WholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool value);
    // The value as 0..1 of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    SliderDirection Direction() const { return m_Direction; }
    void SetDirection(SliderDirection direction);
    Listeners<float>& OnValueChanged() { return m_OnValueChanged; }
    GameObject* FillRect() const { return m_Fill.Get(GetGameObject()); }
    void SetFillRect(GameObject* fill);
    GameObject* HandleRect() const { return m_Handle.Get(GetGameObject()); }
    void SetHandleRect(GameObject* handle);

    std::uint16_t PointerEvents() const override;
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnCopied(const CopyMap& map) override;

protected:
    void OnUiEnable() override;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateRects();
    void MoveTo(const PointerEventData& data);
    bool Reversed() const;
    int Axis() const;

    float m_Min = 0.0f;
    float m_Max = 1.0f;
    bool m_WholeNumbers = false;
    float m_Value = 0.0f;
    SliderDirection m_Direction = SliderDirection::LeftToRight;
    ObjectRef m_Fill;
    ObjectRef m_Handle;
    Listeners<float> m_OnValueChanged;
};

} // namespace brumbix::host
