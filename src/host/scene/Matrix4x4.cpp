/*
 * Builds, combines, applies and inverts affine placements. The code relies on the bottom row
 * staying 0 0 0 1: TRS and Inverse leave it at its default, and the point and vector products skip
 * it. In a product the right-hand matrix acts first.
 */
#include "host/scene/Matrix4x4.h"

#include <cmath>

namespace brumbix::host {

Matrix4x4 Matrix4x4::TRS(Vector3 position, const Quaternion& rotation, Vector3 scale) {
    // A quaternion of another length would add scaling of its own; a zero one becomes identity.
    const Quaternion q = rotation.Normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    // Each scale factor multiplies a whole column, which makes scaling happen before rotation.
    // With scale (2, 1, 1) and 90 degrees about z, (1, 0, 0) lands on (0, 2, 0) before the
    // position is added.
    r.m[0][0] = (1.0f - 2.0f * (yy + zz)) * scale.x;
    r.m[0][1] = 2.0f * (xy - wz) * scale.y;
    r.m[0][2] = 2.0f * (xz + wy) * scale.z;
    r.m[1][0] = 2.0f * (xy + wz) * scale.x;
    r.m[1][1] = (1.0f - 2.0f * (xx + zz)) * scale.y;
    r.m[1][2] = 2.0f * (yz - wx) * scale.z;
    r.m[2][0] = 2.0f * (xz - wy) * scale.x;
    r.m[2][1] = 2.0f * (yz + wx) * scale.y;
    r.m[2][2] = (1.0f - 2.0f * (xx + yy)) * scale.z;
    r.m[0][3] = position.x;
    r.m[1][3] = position.y;
    r.m[2][3] = position.z;
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j] + m[i][3] * o.m[3][j];
        }
    }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Leaves out the translation column, so directions and offsets are turned and scaled but not
// moved.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float g = m[2][0], h = m[2][1], i = m[2][2];
    const float c00 = e * i - f * h, c01 = f * g - d * i, c02 = d * h - e * g;
    const float det = a * c00 + b * c01 + c * c02;
    // The limit is absolute: a uniform scale of 0.001 has determinant 1e-9 and is inverted, while
    // 0.00001 gives 1e-15 and yields identity, dropping the translation too.
    if (std::abs(det) < 1e-12f) {
        return Identity();
    }
    const float s = 1.0f / det;
    Matrix4x4 r;
    r.m[0][0] = c00 * s;
    r.m[0][1] = (c * h - b * i) * s;
    r.m[0][2] = (b * f - c * e) * s;
    r.m[1][0] = c01 * s;
    r.m[1][1] = (a * i - c * g) * s;
    r.m[1][2] = (c * d - a * f) * s;
    r.m[2][0] = c02 * s;
    r.m[2][1] = (b * g - a * h) * s;
    r.m[2][2] = (a * e - b * d) * s;
    const Vector3 t = Translation();
    // Needs the finished 3x3 part, since the old translation is undone through it. Scale 2 with x
    // translation 4 gives 0.5 and -2, so 6 maps back to 1.
    for (int row = 0; row < 3; ++row) {
        r.m[row][3] = -(r.m[row][0] * t.x + r.m[row][1] * t.y + r.m[row][2] * t.z);
    }
    return r;
}

} // namespace brumbix::host
