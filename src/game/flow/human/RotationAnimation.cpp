#include "game/flow/human/RotationAnimation.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/Transform.h"
#include "host/scene/World.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(RotationAnimation);

void RotationAnimation::ReadSettings(host::ComponentSettings& settings) {
    m_AutoRotationSpeed = settings.Float("autoRotationSpeed", m_AutoRotationSpeed);
}

void RotationAnimation::ResetRotation() {
    GetTransform().SetLocalEulerAngles({});
    m_IsPlay = false;
}

void RotationAnimation::AutoRotation(float deltaTime) {
    host::Transform& transform = GetTransform();
    host::Vector3 angles = transform.LocalEulerAngles();
    // The y angle falls: seen from above the model turns clockwise.
    angles.y -= m_AutoRotationSpeed * deltaTime;
    transform.SetLocalEulerAngles(angles);
}

void RotationAnimation::OnUpdate() {
    if (m_IsPlay && GetWorld() != nullptr) {
        AutoRotation(GetWorld()->DeltaTime());
    }
}

} // namespace brumbix
