/*
 * Works out local and world placement by walking the parent chain on each call. No world value is
 * cached, so a moved ancestor shows at once, and the cost grows with depth.
 */
#include "host/scene/Transform.h"

#include "host/scene/GameObject.h"

namespace brumbix::host {

void Transform::SetLocalRotation(const Quaternion& rotation) {
    m_LocalRotation = rotation.Normalized();
    m_HasEuler = false;
}

Vector3 Transform::LocalEulerAngles() const {
    return m_HasEuler ? m_LocalEuler : m_LocalRotation.EulerAngles();
}

// Keeps the angles beside the rotation, so 370 degrees reads back as 370 until SetLocalRotation
// clears m_HasEuler.
void Transform::SetLocalEulerAngles(Vector3 degrees) {
    m_LocalRotation = Quaternion::Euler(degrees);
    m_LocalEuler = degrees;
    m_HasEuler = true;
}

Transform* Transform::Parent() const {
    GameObject* parent = GetGameObject().Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    Matrix4x4 matrix = LocalMatrix();
    for (const Transform* up = Parent(); up != nullptr; up = up->Parent()) {
        // The ancestor goes on the left, so its placement applies after those below it.
        matrix = up->LocalMatrix() * matrix;
    }
    return matrix;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    m_LocalPosition = parent != nullptr ? parent->InverseTransformPoint(position) : position;
}

Quaternion Transform::Rotation() const {
    Quaternion rotation = m_LocalRotation;
    for (const Transform* up = Parent(); up != nullptr; up = up->Parent()) {
        rotation = up->m_LocalRotation * rotation;
    }
    return rotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = Parent();
    // World rotation is parent times local, hence local is the parent's inverse times world.
    SetLocalRotation(parent != nullptr ? parent->Rotation().Inverse() * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
    Vector3 scale = m_LocalScale;
    for (const Transform* up = Parent(); up != nullptr; up = up->Parent()) {
        scale = Vector3::Scale(up->m_LocalScale, scale);
    }
    return scale;
}

} // namespace brumbix::host
