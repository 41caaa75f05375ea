#pragma once

#include "host/render/Vector4.h"
#include "host/scene/Component.h"
#include "host/scene/Matrix4x4.h"
#include "host/scene/Vector3.h"

namespace brumbix::host {

class World;

// What a camera does to the target before it draws. There is no depth buffer: Depth and Nothing both
// leave what is there, and the camera's triangles are drawn over it.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A perspective view from its object's placement (scale ignored), looking along the object's forward
// (+z) with its up (+y) at the top, over the whole target.
class Camera : public CopyableComponent<Camera> {
public:
    // The tag that makes a camera the main one.
    static constexpr const char* kMainCameraTag = "MainCamera";
    static constexpr float kMinFieldOfView = 0.01f;
    static constexpr float kMaxFieldOfView = 179.0f;
    static constexpr float kMinNearClip = 0.001f;

    Camera() = default;

    // The vertical angle of view in degrees, kept within kMinFieldOfView..kMaxFieldOfView.
    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees);
    // Distances along the view; near at least kMinNearClip, far beyond near.
    float NearClipPlane() const { return m_NearClipPlane; }
    void SetNearClipPlane(float distance);
    float FarClipPlane() const { return m_FarClipPlane; }
    void SetFarClipPlane(float distance);
    // Skybox and SolidColor both fill the target with it, opaque.
    Vector4 BackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(Vector4 rgba) { m_BackgroundColor = rgba; }
    CameraClearFlags ClearFlags() const { return m_ClearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_ClearFlags = flags; }
    // Cameras draw in rising order of depth (in object order among equals).
    float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }

    // From world space to the camera's: x right, y up, z the distance ahead.
    Matrix4x4 WorldToCameraMatrix() const;
    // The pixel a world point falls on in a width x height target: x from the left, y from the bottom, z
    // its distance ahead of the camera (not in view when z is below the near plane).
    Vector3 WorldToScreenPoint(Vector3 world, int width, int height) const;

    // The first live camera tagged kMainCameraTag, depth first over the top-level objects; null when none.
    static Camera* Main(const World& world);

    // Settings: "fieldOfView", "nearClipPlane", "farClipPlane", "depth" (numbers), "backgroundColor" (four
    // numbers), "clearFlags" ("Skybox", "SolidColor", "Depth" or "Nothing").
    void ReadSettings(ComponentSettings& settings) override;

private:
    float m_FieldOfView = 60.0f;
    float m_NearClipPlane = 0.3f;
    float m_FarClipPlane = 1000.0f;
    Vector4 m_BackgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    CameraClearFlags m_ClearFlags = CameraClearFlags::Skybox;
    float m_Depth = 0.0f;
};

} // namespace brumbix::host
