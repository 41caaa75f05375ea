#pragma once

#include "game/flow/visual/TapFeedbackButton.h"
#include "game/flow/visual/TapSwing.h"
#include "host/scene/Component.h"

namespace brumbix {

// A tap needle: each click of its button swings the widget a step toward MinAngle (about its z axis),
// and it returns to MaxAngle; quick taps push it further.
// Settings: "addAngle" (2), "growSpeed" and "subSpeed" (degrees per second, 1), "MaxAngle" (26),
// "MinAngle" (-202), "button" (the button heard, a path from here).
class RotationAngle final : public host::CopyableComponent<RotationAngle> {
public:
    void ReadSettings(host::ComponentSettings& settings) override;
    void OnCopied(const host::CopyMap& map) override { m_Button.OnCopied(map); }

    void OnClick();
    float CurrentAngle() const { return m_Swing.Value(); }
    float TargetAngle() const { return m_Swing.Target(); }

    float addAngle = 2.0f;
    float growSpeed = 1.0f;
    float subSpeed = 1.0f;
    float MaxAngle = 26.0f;
    float MinAngle = -202.0f;

protected:
    void OnCreate() override;
    void OnStart() override { m_Button.Listen(*this); }
    void OnUpdate() override;
    void OnDestroy() override { m_Button.Stop(); }

private:
    void Turn();

    TapFeedbackButton m_Button;
    TapSwing m_Swing{26.0f, -202.0f, 2.0f, 1.0f, 1.0f};
};

} // namespace brumbix
