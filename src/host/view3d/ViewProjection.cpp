/*
 * Derives the pixel scale of a perspective view from its vertical field of view and target size.
 */
#include "host/view3d/ViewProjection.h"

#include "host/view3d/Camera.h"

#include <cmath>
#include <numbers>

namespace brumbix::host {

ViewProjection::ViewProjection(const Camera& camera, int width, int height)
    : ViewProjection(camera.FieldOfView(), width, height) {}

ViewProjection::ViewProjection(float fieldOfView, int width, int height)
    : m_HalfWidth(static_cast<float>(width) * 0.5f), m_HalfHeight(static_cast<float>(height) * 0.5f) {
    // Dividing by 360 halves the angle: 60 degrees at height 600 gives 300 / tan(30°), about 520.
    const float halfAngle = fieldOfView * std::numbers::pi_v<float> / 360.0f;
    m_Scale = m_HalfHeight / std::tan(halfAngle);
}

} // namespace brumbix::host
