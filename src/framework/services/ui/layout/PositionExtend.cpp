/*
 * Moves a rectangle to a configured anchored position on creation if the class's cached notch flag
 * is true; otherwise the rectangle stays where it was.
 */
#include "framework/services/ui/layout/PositionExtend.h"

#include "framework/services/ui/layout/NotchScreen.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/GameObject.h"
#include "host/scene/RectTransform.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(PositionExtend);

// Separate from the flag ParentEdgeExtend keeps, so an answer set on one class does not reach the
// other.
std::optional<bool> PositionExtend::s_IsNotchScreen;

bool PositionExtend::IsNotchScreen() {
    if (!s_IsNotchScreen) {
        s_IsNotchScreen = AskPlatformIsNotchScreen();
    }
    return *s_IsNotchScreen;
}

void PositionExtend::ReadSettings(host::ComponentSettings& settings) {
    anchoredPosition = settings.Vec2("anchoredPosition");
}

void PositionExtend::OnCreate() {
    host::RectTransform* rect = GetGameObject().GetRectTransform();
    if (rect != nullptr && IsNotchScreen()) {
        rect->SetAnchoredPosition(anchoredPosition);
    }
}

} // namespace brumbix
