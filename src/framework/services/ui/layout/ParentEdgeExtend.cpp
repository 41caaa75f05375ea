/*
 * Pulls the right or top edge of a rectangle inwards on a notch screen. The settings choose the
 * edge and size, and OnCreate applies them once if the flag shared by the class says there is a
 * notch.
 */
#include "framework/services/ui/layout/ParentEdgeExtend.h"

#include "framework/services/ui/layout/NotchScreen.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/GameObject.h"
#include "host/scene/RectTransform.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(ParentEdgeExtend);

std::optional<bool> ParentEdgeExtend::s_IsNotchScreen;

bool ParentEdgeExtend::IsNotchScreen() {
    // An answer set beforehand through SetIsNotchScreen wins and the platform is not asked;
    // setting an empty optional makes the next call ask again.
    if (!s_IsNotchScreen) {
        s_IsNotchScreen = AskPlatformIsNotchScreen();
    }
    return *s_IsNotchScreen;
}

void ParentEdgeExtend::ReadSettings(host::ComponentSettings& settings) {
    const int read = settings.Int("edge", 0);
    if (read < 0 || read > 3) {
        settings.Fail("\"edge\" must be 0 to 3");
        return;
    }
    edge = static_cast<RectEdge>(read);
    size = settings.Float("size", 0.0f);
}

void ParentEdgeExtend::OnCreate() {
    host::RectTransform* rect = GetGameObject().GetRectTransform();
    if (rect == nullptr || !IsNotchScreen()) {
        return;
    }
    // Starting from the current offset keeps the other axis as it was: Right with size 40 changes
    // only x, to -40.
    host::Vector2 offsetMax = rect->OffsetMax();
    if (edge == RectEdge::Right) {
        offsetMax.x = -size;
    } else if (edge == RectEdge::Top) {
        offsetMax.y = -size;
    } else {
        return;
    }
    rect->SetOffsetMax(offsetMax);
}

} // namespace brumbix
