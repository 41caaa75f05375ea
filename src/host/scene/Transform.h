#pragma once

#include "host/scene/Component.h"
#include "host/scene/Matrix4x4.h"
#include "host/scene/Quaternion.h"
#include "host/scene/Vector3.h"

namespace brumbix::host {

// The placement of a scene object relative to its parent. Every object has exactly one; the hierarchy
// itself lives on GameObject.
class Transform : public CopyableComponent<Transform> {
public:
    Transform() = default;

    Vector3 LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vector3 position) { m_LocalPosition = position; }
    Quaternion LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    // The angles last set, as given; read back from the rotation when it was set otherwise.
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 scale) { m_LocalScale = scale; }

    Matrix4x4 LocalMatrix() const { return Matrix4x4::TRS(m_LocalPosition, m_LocalRotation, m_LocalScale); }
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

    Vector3 Position() const { return LocalToWorldMatrix().Translation(); }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    // The world scale as the product of the local scales up the chain (exact without rotations).
    Vector3 LossyScale() const;

    Vector3 TransformPoint(Vector3 point) const { return LocalToWorldMatrix().MultiplyPoint(point); }
    Vector3 InverseTransformPoint(Vector3 point) const { return WorldToLocalMatrix().MultiplyPoint(point); }
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 Up() const { return TransformDirection(Vector3::Up()); }
    Vector3 Right() const { return TransformDirection(Vector3::Right()); }
    Vector3 Forward() const { return TransformDirection(Vector3::Forward()); }

    // The parent object's transform, or null at the top level.
    Transform* Parent() const;

private:
    Vector3 m_LocalPosition;
    Quaternion m_LocalRotation;
    Vector3 m_LocalScale = Vector3::One();
    Vector3 m_LocalEuler;
    bool m_HasEuler = false;
};

} // namespace brumbix::host
