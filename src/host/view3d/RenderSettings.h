#pragma once

#include "host/view3d/Vector4.h"

namespace brumbix::host {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// Lighting that belongs to the scene rather than to a light: the ambient light every lit surface gets,
// and fog by distance from the camera.
struct RenderSettings {
    Vector4 ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
    bool fog = false;
    Vector4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::Linear;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
};

} // namespace brumbix::host
