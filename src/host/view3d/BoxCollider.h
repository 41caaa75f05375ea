#pragma once

#include "host/scene/Component.h"
#include "host/scene/Vector3.h"

#include <cstdint>

namespace brumbix::host {

class Camera;
class World;

// A box that rays can hit, in its object's own space (it turns and scales with the object).
// Settings: "center" ([x, y, z], 0), "size" ([x, y, z], 1).
class BoxCollider final : public CopyableComponent<BoxCollider> {
public:
    void ReadSettings(ComponentSettings& settings) override;

    Vector3 center;
    Vector3 size = Vector3::One();

    // The distance along the ray (world units) to where it enters the box; negative when it misses.
    float Intersect(Vector3 origin, Vector3 direction) const;
};

struct RaycastHit {
    BoxCollider* collider = nullptr;
    float distance = 0.0f;
};

// The nearest live collider of the world on a layer in `layerMask` that the ray (direction of any
// length) hits within maxDistance; a hit with no collider when none.
RaycastHit Raycast(const World& world, Vector3 origin, Vector3 direction, float maxDistance,
                   std::uint32_t layerMask);

// The ray from the camera through a screen pixel (x from the left, y from the bottom) of a width x
// height target: its origin and its unit direction.
void ScreenPointToRay(const Camera& camera, float x, float y, int width, int height, Vector3& origin,
                      Vector3& direction);

} // namespace brumbix::host
