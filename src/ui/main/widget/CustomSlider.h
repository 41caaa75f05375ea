#pragma once

#include "host/scene/Component.h"
#include "host/ui/Listeners.h"
#include "host/ui/PointerTarget.h"

namespace brumbix {

// Beside a slider on the same object: after the slider has taken a press or a release, tells its
// listeners the slider's value.
//
// Template settings: none.
class CustomSlider final : public host::CopyableComponent<CustomSlider>, public host::PointerTarget {
public:
    host::Listeners<float>& onPointerDown() { return m_OnPointerDown; }
    host::Listeners<float>& onPointerUp() { return m_OnPointerUp; }

    std::uint16_t PointerEvents() const override;
    void OnPointerDown(host::PointerEventData& data) override;
    void OnPointerUp(host::PointerEventData& data) override;

private:
    float Value() const;

    host::Listeners<float> m_OnPointerDown;
    host::Listeners<float> m_OnPointerUp;
};

} // namespace brumbix
