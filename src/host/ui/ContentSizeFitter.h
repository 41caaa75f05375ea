#pragma once

#include "host/ui/UiElement.h"

namespace brumbix::host {

// Sizes its own rectangle to what it would like along either axis: the size its layout group needs
// for the children, or its text's size. A scroll view's content carries one with its list.
//
// Template settings: "horizontalFit", "verticalFit" ("unconstrained" or "preferredSize";
// "unconstrained").
class ContentSizeFitter final : public CopyableComponent<ContentSizeFitter, UiElement> {
public:
    std::uint8_t UiRoles() const override { return kUiRoleFitter; }
    void ReadSettings(ComponentSettings& settings) override;

    bool FitsWidth() const { return m_Fit[0]; }
    bool FitsHeight() const { return m_Fit[1]; }
    void SetFit(bool width, bool height) {
        m_Fit[0] = width;
        m_Fit[1] = height;
    }

private:
    bool m_Fit[2] = {false, false};
};

} // namespace brumbix::host
