/*
 * Moves a transform along straight segments at an even speed. Begin puts the current position in
 * front of the waypoints and adds up the lengths; Apply then turns progress into a distance, and
 * PointAt finds the segment that holds it.
 */
#include "host/tween/PathTween.h"

#include "host/scene/Transform.h"
#include "host/tween/Lerp.h"

#include <algorithm>
#include <utility>

namespace brumbix::host {

PathTween::PathTween(Transform& transform, std::vector<Vector3> waypoints, float duration, bool local)
    : Tween(duration, &transform), m_Transform(transform), m_Local(local), m_Points(std::move(waypoints)) {
    // Room for the start that Begin puts in front, so that beginning, mid-frame, allocates nothing.
    m_Points.reserve(m_Points.size() + 1);
    m_Lengths.reserve(m_Points.size() + 1);
}

void PathTween::Repath(std::span<const Vector3> waypoints) {
    // The list has no start point and the lengths are still the old path's until Begin runs, so a
    // restart has to come before the path is applied again.
    m_Points.assign(waypoints.begin(), waypoints.end());
    TakeStartAgain();
}

void PathTween::Begin() {
    m_Points.insert(m_Points.begin(), m_Local ? m_Transform.LocalPosition() : m_Transform.Position());
    m_Lengths.assign(m_Points.size(), 0.0f);
    for (std::size_t i = 1; i < m_Points.size(); ++i) {
        m_Lengths[i] = m_Lengths[i - 1] + (m_Points[i] - m_Points[i - 1]).Length();
    }
}

Vector3 PathTween::PointAt(float distance) const {
    // Eases that overshoot give distances outside the path; they are held at its ends.
    if (m_Points.size() == 1 || distance <= 0.0f) {
        return m_Points.front();
    }
    if (distance >= m_Lengths.back()) {
        return m_Points.back();
    }
    // Takes the first point further along than distance, which skips segments of no length. With
    // lengths 0, 5, 10 and distance 7.5, i is 2 and t is 0.5.
    const auto next = std::upper_bound(m_Lengths.begin(), m_Lengths.end(), distance);
    const auto i = static_cast<std::size_t>(next - m_Lengths.begin());
    const float span = m_Lengths[i] - m_Lengths[i - 1];
    const float t = span > 0.0f ? (distance - m_Lengths[i - 1]) / span : 1.0f;
    return Lerp(m_Points[i - 1], m_Points[i], t);
}

void PathTween::Apply(float progress) {
    const Vector3 point = m_Lengths.back() > 0.0f ? PointAt(progress * m_Lengths.back()) : m_Points.back();
    if (m_Local) {
        m_Transform.SetLocalPosition(point);
    } else {
        m_Transform.SetPosition(point);
    }
}

} // namespace brumbix::host
