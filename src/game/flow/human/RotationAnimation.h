#pragma once

#include "host/scene/Component.h"

namespace brumbix {

// Turns its object (the parent of the vehicle model) slowly about the vertical axis while switched on.
// Settings: "autoRotationSpeed" (degrees per second, 5 when absent).
class RotationAnimation final : public host::CopyableComponent<RotationAnimation> {
public:
    RotationAnimation() = default;

    void ReadSettings(host::ComponentSettings& settings) override;

    void SetIsPlay(bool isPlay) { m_IsPlay = isPlay; }
    bool IsPlay() const { return m_IsPlay; }
    // Back to angle zero, and the turning stops.
    void ResetRotation();
    // One frame's turn; the frame loop runs it while switched on.
    void AutoRotation(float deltaTime);

    float m_AutoRotationSpeed = 5.0f;

protected:
    void OnUpdate() override;

private:
    bool m_IsPlay = false;
};

} // namespace brumbix
