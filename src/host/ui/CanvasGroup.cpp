/*
 * Reads a group's settings and decides whether an object may take input, by walking from it up
 * through its parents.
 */
#include "host/ui/CanvasGroup.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/GameObject.h"
#include "host/ui/UiSettings.h"

#include <algorithm>

namespace brumbix::host {

BRUMBIX_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::ReadSettings(ComponentSettings& settings) {
    CheckKeys(settings, {"alpha", "interactable", "blocksRaycasts", "ignoreParentGroups"});
    SetAlpha(settings.Float("alpha", 1.0f));
    m_Interactable = settings.Bool("interactable", true);
    m_BlocksRaycasts = settings.Bool("blocksRaycasts", true);
    m_IgnoreParentGroups = settings.Bool("ignoreParentGroups", false);
}

void CanvasGroup::SetAlpha(float alpha) {
    m_Alpha = std::clamp(alpha, 0.0f, 1.0f);
}

// The nearest groups are asked first. Disabled groups are passed over, and reaching the top
// without a refusal means yes.
bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
        for (std::size_t i = 0; i < at->ComponentCount(); ++i) {
            const auto* group = dynamic_cast<const CanvasGroup*>(at->GetComponentAt(i));
            if (group == nullptr || !group->IsActiveAndEnabled()) {
                continue;
            }
            // This test comes before m_IgnoreParentGroups, so a group that ignores its parents can
            // still refuse by itself; it only stops groups further up from being asked.
            if (!group->m_Interactable) {
                return false;
            }
            if (group->m_IgnoreParentGroups) {
                return true;
            }
        }
    }
    return true;
}

} // namespace brumbix::host
