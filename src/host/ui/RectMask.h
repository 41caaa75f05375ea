#pragma once

#include "host/ui/UiElement.h"

namespace brumbix::host {

// Cuts what its subtree draws, and where its subtree can be hit, to its own rectangle (on screen, as an
// upright box around it). A scroll view's viewport carries one. No settings.
class RectMask final : public CopyableComponent<RectMask, UiElement> {
public:
    std::uint8_t UiRoles() const override { return kUiRoleMask; }
    void ReadSettings(ComponentSettings& settings) override;
};

} // namespace brumbix::host
