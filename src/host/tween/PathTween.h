#pragma once

#include "host/scene/Vector3.h"
#include "host/tween/Tween.h"

#include <span>
#include <vector>

namespace brumbix::host {

class Transform;

// Moves a transform from where it is when the tween begins through waypoints along straight segments in
// full 3D, at an even speed over the whole length. World positions, or local ones when asked.
class PathTween final : public Tween {
public:
    PathTween(Transform& transform, std::vector<Vector3> waypoints, float duration, bool local);

    const std::vector<Vector3>& Waypoints() const { return m_Points; }
    // New waypoints, from where the transform is when it next begins (a restart): a path flown again and
    // again keeps one tween and its buffers.
    void Repath(std::span<const Vector3> waypoints);

protected:
    void Begin() override;
    void Apply(float progress) override;

private:
    Vector3 PointAt(float distance) const;

    Transform& m_Transform;
    bool m_Local;
    // The start, then the waypoints; m_Lengths[i] is the length up to point i.
    std::vector<Vector3> m_Points;
    std::vector<float> m_Lengths;
};

} // namespace brumbix::host
