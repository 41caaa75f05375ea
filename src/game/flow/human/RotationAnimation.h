#pragma once

#include "framework/core/event/GameEventArgs.h"
#include "framework/core/event/ObjectRef.h"
#include "host/scene/Component.h"
#include "host/tween/AnimationCurve.h"

namespace brumbix {

namespace host {
class Camera;
}

class FingerTouch;

// Turns its object (the parent of the vehicle model) about the vertical axis: slowly by itself while
// switched on, by a one-finger drag, and on after the drag with a short inertia; a pinch (or the wheel
// over the view) zooms the main camera between the two fields of view.
// Settings: "autoRotationSpeed" (degrees per second before the tables are read), "inertiaCurve" (the
// inertia's fall-off over 0..1, as AnimationCurve reads it).
class RotationAnimation final : public host::CopyableComponent<RotationAnimation> {
public:
    // Define ids of the tuning values.
    static constexpr int kDefineAutoSpeed = 19;
    static constexpr int kDefineHandSpeed = 20;
    static constexpr int kDefineInertiaTime = 21;
    static constexpr int kDefineInertiaRatio = 22;
    static constexpr int kDefineWidestView = 23;
    static constexpr int kDefineNarrowestView = 24;
    // The frame rate the inertia's share is tuned at: at it, each frame adds the share once.
    static constexpr float kInertiaFrameRate = 30.0f;

    RotationAnimation() = default;

    void ReadSettings(host::ComponentSettings& settings) override;

    void SetIsPlay(bool isPlay) { m_IsPlay = isPlay; }
    bool IsPlay() const { return m_IsPlay; }
    bool IsHand() const { return m_IsHand; }
    // Back to angle zero, and the turning stops.
    void ResetRotation();
    // The speed factor times Define 19; a negative factor reads the player's setting.
    void RefreshRotation(float factor);
    // One frame's turn by itself, with what is left of a drag's inertia.
    void AutoRotation(float deltaTime);

    // The touch callbacks.
    void OnFingerStart() { m_IsHand = true; }
    void OnFingerFinish() { m_IsHand = false; }
    void OnFinger(float dx);
    void OnZoomFinger(float scale);
    // The camera OnZoomFinger changes; the scene's main camera unless set.
    void SetCamera(host::Camera* camera) { m_Camera = camera; }

    // Handler of RefreshRotationSpeed (80038) <float factor>.
    void RefreshRotationSpeed(ObjectRef sender, const GameEventArgs& e);

    int m_DefaultRotationSpeed = 0;
    float m_AutoRotationSpeed = 5.0f;
    float m_HandRotationSpeed = 200.0f;
    float m_MaxInertiaTime = 1.0f;
    float m_MaxIneratiaRatio = 0.5f;
    host::AnimationCurve m_AnimationCurve;
    float m_MinFOV = 70.0f;
    float m_MaxFOV = 25.0f;
    float m_ZoomSpeed = 1.0f;
    // The screen width a drag is measured against; the game's screen unless set.
    float m_ScreenWidth = 0.0f;

    int RotationDir() const { return m_RotationDir; }
    float InertiaSize() const { return m_InertiaSize; }
    float InertiaTime() const { return m_InertiaTime; }

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void Subscribe(bool on);
    host::Camera* TargetCamera() const;
    float ScreenWidth() const;

    bool m_IsPlay = false;
    bool m_IsHand = false;
    bool m_Subscribed = false;
    int m_RotationDir = 1;
    float m_InertiaSize = 0.0f;
    float m_InertiaTime = 2.0f;
    float m_CurFOV = 0.0f;
    host::Camera* m_Camera = nullptr;
};

} // namespace brumbix
