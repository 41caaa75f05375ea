/*
 * Places an object's children at equal angles around a circle. The settings give the start angle,
 * the radius and the number of places, and ResetChildPosition turns each child's index into an
 * angle that GetPos converts to a local position.
 */
#include "framework/services/ui/layout/CircleLayoutGroup.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/GameObject.h"
#include "host/scene/RectTransform.h"

#include <cmath>
#include <numbers>

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(CircleLayoutGroup);

void CircleLayoutGroup::ReadSettings(host::ComponentSettings& settings) {
    startingAngle = settings.Float("startingAngle", 0.0f);
    radius = settings.Float("radius", 0.0f);
    const int count = settings.Int("childCount", 1);
    // Checked before the narrowing cast, which would turn 256 into 0. On failure childCount keeps
    // its earlier value.
    if (count < 1 || count > 255) {
        settings.Fail("\"childCount\" must be 1 to 255");
        return;
    }
    childCount = static_cast<std::uint8_t>(count);
}

host::Vector3 CircleLayoutGroup::GetPos(float radius, float angle) {
    const double a = static_cast<double>(angle) / 180.0 * std::numbers::pi;
    // Sine feeds x and cosine feeds y, so angle 0 points up: radius 100 at 90 degrees gives about
    // (100, 0).
    return {static_cast<float>(std::sin(a) * radius), static_cast<float>(std::cos(a) * radius), 0.0f};
}

void CircleLayoutGroup::ResetChildPosition() {
    if (childCount == 0) {
        return;
    }
    host::GameObject& object = GetGameObject();
    const float step = 360.0f / static_cast<float>(childCount);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        // Children beyond childCount wrap round: with 4 places the step is 90 degrees, and child 5
        // shares place 1 with child 1.
        const auto place = static_cast<float>(i % childCount);
        host::GameObject* child = object.GetChild(i);
        const host::Vector3 pos = GetPos(radius, startingAngle + step * place);
        child->GetTransform().SetLocalPosition(pos);
        // A widget is placed by its anchored position, which the layout pass writes over the local one.
        if (host::RectTransform* rect = child->GetRectTransform()) {
            rect->SetAnchoredPosition({pos.x, pos.y});
        }
    }
}

} // namespace brumbix
