#pragma once

#include "host/scene/Quaternion.h"
#include "host/scene/Vector3.h"

namespace brumbix::host {

// An affine placement; m[row][column], applied to column vectors (M * v).
struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static constexpr Matrix4x4 Identity() { return {}; }
    // Scale first, then rotation, then translation.
    static Matrix4x4 TRS(Vector3 position, const Quaternion& rotation, Vector3 scale);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    Vector3 Translation() const { return {m[0][3], m[1][3], m[2][3]}; }
    // The inverse of an affine matrix; identity when it cannot be inverted (a zero scale).
    Matrix4x4 Inverse() const;
};

} // namespace brumbix::host
