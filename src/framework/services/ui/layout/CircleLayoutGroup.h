#pragma once

#include "host/scene/Component.h"
#include "host/scene/Vector3.h"

#include <cstdint>
#include <memory>

namespace brumbix {

// Lays its children on a circle: child i at childCount places around it, from startingAngle (degrees;
// 0 is straight up, angles grow clockwise). Settings: "startingAngle", "radius", "childCount" (1..255).
class CircleLayoutGroup final : public host::CopyableComponent<CircleLayoutGroup> {
public:
    CircleLayoutGroup() = default;
    void ReadSettings(host::ComponentSettings& settings) override;

    // Child i (of all current children, in order) goes to GetPos(radius, startingAngle + 360 / childCount
    // × (i mod childCount)). Nothing when childCount is 0.
    void ResetChildPosition();
    static host::Vector3 GetPos(float radius, float angle);

    float startingAngle = 0.0f;
    float radius = 0.0f;
    std::uint8_t childCount = 1;
};

} // namespace brumbix
