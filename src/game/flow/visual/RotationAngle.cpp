/*
 * Turns a widget about its z axis from a TapSwing: clicks set the target, and the rotation is
 * written once at creation and then on frames where the swing moves.
 */
#include "game/flow/visual/RotationAngle.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/GameObject.h"
#include "host/scene/World.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(RotationAngle);

void RotationAngle::ReadSettings(host::ComponentSettings& settings) {
    addAngle = settings.Float("addAngle", addAngle);
    growSpeed = settings.Float("growSpeed", growSpeed);
    subSpeed = settings.Float("subSpeed", subSpeed);
    MaxAngle = settings.Float("MaxAngle", MaxAngle);
    MinAngle = settings.Float("MinAngle", MinAngle);
    m_Button.Read(settings);
}

void RotationAngle::OnCreate() {
    // MaxAngle is the resting end and MinAngle the limit, so the swing runs downward: with the
    // defaults a first tap aims from 26 to 24, and a tap at 25 aims for 23.
    m_Swing = TapSwing(MaxAngle, MinAngle, addAngle, growSpeed, subSpeed);
    Turn();
}

void RotationAngle::OnClick() {
    m_Swing.Tap();
}

void RotationAngle::OnUpdate() {
    if (m_Swing.Step(GetWorld()->DeltaTime())) {
        Turn();
    }
}

void RotationAngle::Turn() {
    GetGameObject().GetTransform().SetLocalEulerAngles({0.0f, 0.0f, m_Swing.Value()});
}

} // namespace brumbix
