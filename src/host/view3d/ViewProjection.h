#pragma once

#include "host/scene/Vector3.h"

namespace brumbix::host {

class Camera;

// A camera's perspective onto a width x height pixel target, with square pixels and the vertical field
// of view spanning the height.
class ViewProjection {
public:
    ViewProjection(const Camera& camera, int width, int height);
    ViewProjection(float fieldOfView, int width, int height);

    // A camera-space point (z ahead) to its pixel: x from the left, y from the top; z kept.
    Vector3 ToPixel(Vector3 view) const {
        const float z = view.z > kTiny || view.z < -kTiny ? view.z : kTiny;
        return {m_HalfWidth + view.x * m_Scale / z, m_HalfHeight - view.y * m_Scale / z, view.z};
    }

    float HalfWidth() const { return m_HalfWidth; }
    float HalfHeight() const { return m_HalfHeight; }
    // Pixels per unit of x / z (and of y / z).
    float Scale() const { return m_Scale; }

private:
    static constexpr float kTiny = 1e-6f;

    float m_HalfWidth = 0.0f;
    float m_HalfHeight = 0.0f;
    float m_Scale = 0.0f;
};

} // namespace brumbix::host
