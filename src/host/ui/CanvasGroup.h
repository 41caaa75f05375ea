#pragma once

#include "host/ui/UiElement.h"

namespace brumbix::host {

class GameObject;

// Settings a subtree shares: its alpha multiplies every graphic below, and it can make the selectables
// below not interactable or let ray casts pass through its graphics. Groups multiply down the tree
// unless one ignores the groups above it.
//
// Template settings: "alpha" (1), "interactable" (true), "blocksRaycasts" (true), "ignoreParentGroups"
// (false).
class CanvasGroup final : public CopyableComponent<CanvasGroup, UiElement> {
public:
    std::uint8_t UiRoles() const override { return kUiRoleGroup; }
    void ReadSettings(ComponentSettings& settings) override;

    float Alpha() const { return m_Alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool value) { m_Interactable = value; }
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    // Ray casts see the change at once (the last layout no longer holds).
    void SetBlocksRaycasts(bool value) {
        m_BlocksRaycasts = value;
        UiEpoch::Bump();
    }
    bool IgnoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool value) {
        m_IgnoreParentGroups = value;
        UiEpoch::Bump();
    }

    // Whether the live groups on the object and above it let its selectables take input.
    static bool AllowsInteraction(const GameObject& object);

private:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

} // namespace brumbix::host
