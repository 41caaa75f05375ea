#pragma once

#include "host/ui/UiElement.h"

namespace brumbix::host {

// A child's own wishes to the layout group it is in: no part in the layout at all, or a preferred size
// (below 0: none).
//
// Template settings: "ignoreLayout" (false), "preferredWidth", "preferredHeight" (-1).
class LayoutElement final : public CopyableComponent<LayoutElement, UiElement> {
public:
    std::uint8_t UiRoles() const override { return kUiRoleLayoutElement; }
    void ReadSettings(ComponentSettings& settings) override;

    bool IgnoreLayout() const { return m_Ignore; }
    void SetIgnoreLayout(bool value) { m_Ignore = value; }
    float PreferredWidth() const { return m_Preferred[0]; }
    float PreferredHeight() const { return m_Preferred[1]; }
    void SetPreferredSize(float width, float height) {
        m_Preferred[0] = width;
        m_Preferred[1] = height;
    }

private:
    bool m_Ignore = false;
    float m_Preferred[2] = {-1.0f, -1.0f};
};

} // namespace brumbix::host
