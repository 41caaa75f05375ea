/*
 * Holds a camera's lens settings, finds the main camera and maps world points to pixels.
 * WorldToScreenPoint goes through WorldToCameraMatrix into the camera's space, then through
 * ViewProjection to the target. The setters quietly limit or ignore bad values, whereas
 * ReadSettings reports them through Fail.
 */
#include "host/view3d/Camera.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/GameObject.h"
#include "host/scene/World.h"
#include "host/view3d/ColorSetting.h"
#include "host/view3d/ViewProjection.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brumbix::host {

BRUMBIX_REGISTER_COMPONENT(Camera);

namespace {

// Finite values only; NaN keeps the old value.
bool Usable(float value) {
    return std::isfinite(value);
}

// Looks at the object before its children. A tagged object without a live camera does not end the
// search; an inactive one ends it for its whole subtree.
Camera* FindMain(const GameObject& object) {
    if (!object.ActiveInHierarchy()) {
        return nullptr;
    }
    if (object.Tag() == Camera::kMainCameraTag) {
        if (Camera* camera = object.GetComponent<Camera>();
            camera != nullptr && camera->IsActiveAndEnabled()) {
            return camera;
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (Camera* camera = FindMain(*object.GetChild(i))) {
            return camera;
        }
    }
    return nullptr;
}

constexpr std::array<std::pair<const char*, CameraClearFlags>, 4> kClearFlags{{
    {"Skybox", CameraClearFlags::Skybox},
    {"SolidColor", CameraClearFlags::SolidColor},
    {"Depth", CameraClearFlags::Depth},
    {"Nothing", CameraClearFlags::Nothing},
}};

} // namespace

// Clamping alone would let NaN through, so it is turned away first. 200 becomes 179, but infinity
// is ignored and the old angle stays.
void Camera::SetFieldOfView(float degrees) {
    if (Usable(degrees)) {
        m_FieldOfView = std::clamp(degrees, kMinFieldOfView, kMaxFieldOfView);
    }
}

void Camera::SetNearClipPlane(float distance) {
    if (Usable(distance)) {
        m_NearClipPlane = std::max(distance, kMinNearClip);
    }
}

void Camera::SetFarClipPlane(float distance) {
    if (Usable(distance)) {
        m_FarClipPlane = distance;
    }
}

// Built with unit scale so that a scaled object does not stretch the view. From an unturned camera
// at (0, 0, -10), the world origin lands at (0, 0, 10).
Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& transform = GetTransform();
    return Matrix4x4::TRS(transform.Position(), transform.Rotation(), Vector3::One()).Inverse();
}

Vector3 Camera::WorldToScreenPoint(Vector3 world, int width, int height) const {
    const ViewProjection projection(*this, width, height);
    const Vector3 view = WorldToCameraMatrix().MultiplyPoint(world);
    const Vector3 pixel = projection.ToPixel(view);
    // ToPixel counts y from the top, so it is turned over here: with height 600, 100 becomes 500.
    // The depth is taken from the view point.
    return {pixel.x, static_cast<float>(height) - pixel.y, view.z};
}

Camera* Camera::Main(const World& world) {
    for (const auto& root : world.RootObjects()) {
        if (Camera* camera = FindMain(*root)) {
            return camera;
        }
    }
    return nullptr;
}

void Camera::ReadSettings(ComponentSettings& settings) {
    const float fieldOfView = settings.Float("fieldOfView", m_FieldOfView);
    const float nearClip = settings.Float("nearClipPlane", m_NearClipPlane);
    const float farClip = settings.Float("farClipPlane", m_FarClipPlane);
    m_Depth = settings.Float("depth", m_Depth);
    m_BackgroundColor = ColorSetting(settings, "backgroundColor", m_BackgroundColor);
    // Written as a negated range so that NaN, which fails every comparison, is reported too. The
    // next check does the same.
    if (!(fieldOfView >= kMinFieldOfView && fieldOfView <= kMaxFieldOfView)) {
        settings.Fail("\"fieldOfView\" must be from 0.01 to 179 degrees");
    }
    if (!(nearClip > 0.0f && farClip > nearClip)) {
        settings.Fail("\"nearClipPlane\" must be above 0 and \"farClipPlane\" beyond it");
    }
    m_FieldOfView = fieldOfView;
    // A value such as 0.0005 passes the check above and is raised to 0.001 here.
    m_NearClipPlane = std::max(nearClip, kMinNearClip);
    m_FarClipPlane = farClip;
    if (settings.Has("clearFlags")) {
        const std::string text = settings.String("clearFlags");
        // Names must match exactly, including case; an unknown one is reported and leaves the
        // flags as they were.
        const auto found = std::find_if(kClearFlags.begin(), kClearFlags.end(),
                                        [&](const auto& entry) { return text == entry.first; });
        if (found == kClearFlags.end()) {
            settings.Fail("\"clearFlags\" must be \"Skybox\", \"SolidColor\", \"Depth\" or \"Nothing\"");
        } else {
            m_ClearFlags = found->second;
        }
    }
}

} // namespace brumbix::host
