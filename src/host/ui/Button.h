#pragma once

#include "host/ui/Listeners.h"
#include "host/ui/Selectable.h"

namespace brumbix::host {

// A selectable that tells its listeners when it is clicked: pressed and released over it while
// interactable.
//
// Template settings: those of Selectable.
class Button final : public CopyableComponent<Button, Selectable> {
public:
    void ReadSettings(ComponentSettings& settings) override;

    Listeners<>& OnClick() { return m_OnClick; }
    // Runs the listeners as a click does, when interactable.
    void Press();

    std::uint16_t PointerEvents() const override;
    void OnPointerClick(PointerEventData& data) override;

private:
    Listeners<> m_OnClick;
};

} // namespace brumbix::host
