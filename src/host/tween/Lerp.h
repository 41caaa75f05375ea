#pragma once

#include "host/scene/Vector2.h"
#include "host/scene/Vector3.h"

namespace brumbix::host {

// The value a fraction t of the way from a to b; t may leave 0..1 (eases that overshoot).
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}

} // namespace brumbix::host
