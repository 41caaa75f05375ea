#pragma once

#include "host/scene/Quaternion.h"
#include "host/scene/Vector2.h"
#include "host/scene/Vector3.h"

namespace brumbix::host {

// A placement in the plane of the screen: x' = a x + c y + tx, y' = b x + d y + ty. Widgets are laid
// out and drawn with these, the xy part of their transforms.
struct Affine2D {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    // Scale, then rotation (its effect on the plane), then translation.
    static Affine2D FromTrs(Vector3 position, const Quaternion& rotation, Vector3 scale) {
        Affine2D m;
        if (rotation.x == 0.0f && rotation.y == 0.0f && rotation.z == 0.0f) {
            m.a = scale.x;
            m.d = scale.y;
        } else {
            const Quaternion q = rotation.Normalized();
            m.a = (1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * scale.x;
            m.b = 2.0f * (q.x * q.y + q.w * q.z) * scale.x;
            m.c = 2.0f * (q.x * q.y - q.w * q.z) * scale.y;
            m.d = (1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * scale.y;
        }
        m.tx = position.x;
        m.ty = position.y;
        return m;
    }

    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    float Determinant() const { return a * d - b * c; }
    // The point that Apply takes to p; false when the placement squashes the plane to a line.
    bool Unapply(Vector2 p, Vector2& out) const {
        const float det = Determinant();
        if (det > -1e-12f && det < 1e-12f) {
            return false;
        }
        const float x = p.x - tx;
        const float y = p.y - ty;
        out = {(d * x - c * y) / det, (a * y - b * x) / det};
        return true;
    }
};

} // namespace brumbix::host
