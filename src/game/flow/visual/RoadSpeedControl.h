#pragma once

#include "game/flow/visual/IRoadSpeed.h"
#include "host/scene/Component.h"
#include "host/ui/ObjectPath.h"

namespace brumbix {

namespace host {
class TweenAnimation;
}

// The moving road under the vehicle: the looping tween on its object runs at the speed the main window
// gives it (the role's progress step), and its speed effect shows while the player taps. The road of the
// scene shown last answers IRoadSpeed::Instance.
// Settings: "fxObject" (the speed effect's object, a path from this one; its ParticleSystem plays).
class RoadSpeedControl final : public host::CopyableComponent<RoadSpeedControl>, public IRoadSpeed {
public:
    void ReadSettings(host::ComponentSettings& settings) override;
    void OnCopied(const host::CopyMap& map) override { FXObject.OnCopied(map); }

    void SetRoadSpeedTimeScale(float timeScale) override;
    void ShowFX(bool show) override;

    host::GameObject* GetFXObject() const { return FXObject.Get(GetGameObject()); }
    host::TweenAnimation* GetTweenAnimation() const { return m_Tween; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    host::ObjectRef FXObject;
    host::TweenAnimation* m_Tween = nullptr;
    // Asked before the tween is made: given to it once it is.
    float m_PendingScale = -1.0f;
};

} // namespace brumbix
