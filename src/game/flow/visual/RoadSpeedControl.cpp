/*
 * Passes the road's speed to a looping tween and its particle effect, and publishes itself as the
 * current IRoadSpeed while it lives. A speed set before the tween exists is held in m_PendingScale
 * and applied in OnStart.
 */
#include "game/flow/visual/RoadSpeedControl.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/GameObject.h"
#include "host/tween/Tween.h"
#include "host/tween/TweenAnimation.h"
#include "host/view3d/ParticleSystem.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(RoadSpeedControl);

void RoadSpeedControl::ReadSettings(host::ComponentSettings& settings) {
    FXObject.SetPath(settings.String("fxObject"));
}

void RoadSpeedControl::OnCreate() {
    IRoadSpeed::SetInstance(this);
}

void RoadSpeedControl::OnStart() {
    m_Tween = GetGameObject().GetComponent<host::TweenAnimation>();
    // A negative value means nothing is pending, so a requested speed of 0 is still applied. If
    // the tween is still absent, the call simply stores the scale again.
    if (m_PendingScale >= 0.0f) {
        SetRoadSpeedTimeScale(m_PendingScale);
    }
}

void RoadSpeedControl::OnDestroy() {
    // A newer road may have registered itself before this one is destroyed; clearing without the
    // test would drop that one.
    if (IRoadSpeed::Instance() == this) {
        IRoadSpeed::SetInstance(nullptr);
    }
}

void RoadSpeedControl::SetRoadSpeedTimeScale(float timeScale) {
    host::Tween* tween = m_Tween != nullptr ? m_Tween->GetTween() : nullptr;
    if (tween == nullptr) {
        m_PendingScale = timeScale;
        return;
    }
    m_PendingScale = -1.0f;
    tween->SetTimeScale(timeScale);
    // The streaks keep pace with the road.
    if (host::GameObject* fx = GetFXObject()) {
        if (auto* particles = fx->GetComponent<host::ParticleSystem>()) {
            particles->simulationSpeed = timeScale;
        }
    }
}

void RoadSpeedControl::ShowFX(bool show) {
    host::GameObject* fx = GetFXObject();
    host::ParticleSystem* particles = fx != nullptr ? fx->GetComponent<host::ParticleSystem>() : nullptr;
    if (particles == nullptr) {
        return;
    }
    if (!show) {
        particles->Stop();
    } else if (fx->ActiveSelf()) {
        // Play is called only on an active object; an inactive one is switched on instead.
        particles->Play();
    } else {
        fx->SetActive(true);
    }
}

} // namespace brumbix
