/*
 * Finds what a ray hits among the box colliders of a world, and makes such rays from screen
 * pixels. Raycast brings the direction to unit length and walks the object tree from each root;
 * Walk keeps the nearest hit in `best`, asking Intersect for each collider that is live and on a
 * wanted layer.
 */
#include "host/view3d/BoxCollider.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/GameObject.h"
#include "host/scene/Matrix4x4.h"
#include "host/scene/Transform.h"
#include "host/scene/World.h"
#include "host/view3d/Camera.h"
#include "host/view3d/ViewProjection.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brumbix::host {

BRUMBIX_REGISTER_COMPONENT(BoxCollider);

void BoxCollider::ReadSettings(ComponentSettings& settings) {
    center = settings.Vec3("center", center);
    size = settings.Vec3("size", size);
    // Zero is allowed: a box flat along one axis can still be hit, as its enter and leave are then
    // equal there.
    if (size.x < 0.0f || size.y < 0.0f || size.z < 0.0f) {
        settings.Fail("\"size\" must not be negative");
    }
}

// Cuts the ray with the three pairs of faces and keeps the stretch inside all of them. For a unit
// box at the origin, a ray from (0, 0, -5) along +z has t from 4.5 to 5.5 and gives 4.5. A start
// inside gives 0, as `enter` never drops below it; a box behind makes `leave` negative and misses.
float BoxCollider::Intersect(Vector3 origin, Vector3 direction) const {
    const Transform& transform = GetTransform();
    const Vector3 from = transform.InverseTransformPoint(origin);
    // A second point is transformed, not the direction, so that the object's scale goes into d and
    // t keeps its meaning.
    const Vector3 to = transform.InverseTransformPoint(origin + direction);
    const float d[3] = {to.x - from.x, to.y - from.y, to.z - from.z};
    const float o[3] = {from.x, from.y, from.z};
    const float lo[3] = {center.x - size.x * 0.5f, center.y - size.y * 0.5f, center.z - size.z * 0.5f};
    const float hi[3] = {center.x + size.x * 0.5f, center.y + size.y * 0.5f, center.z + size.z * 0.5f};
    // t in units of `direction`, the same in both spaces.
    float enter = 0.0f;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // The ray runs along these faces: dividing would blow up, so it either lies between them
        // or misses.
        if (std::abs(d[axis]) < 1e-9f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) {
                return -1.0f;
            }
            continue;
        }
        float t0 = (lo[axis] - o[axis]) / d[axis];
        float t1 = (hi[axis] - o[axis]) / d[axis];
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) {
            return -1.0f;
        }
    }
    return enter * direction.Length();
}

namespace {

void Walk(const GameObject& object, Vector3 origin, Vector3 direction, float maxDistance,
          std::uint32_t layerMask, RaycastHit& best) {
    // Leaves out the whole subtree, so ActiveSelf is enough: the walk gets here only through
    // active parents.
    if (!object.ActiveSelf()) {
        return;
    }
    const int layer = object.Layer();
    // The range is checked first because shifting by a negative count or by 32 and more is
    // undefined. Layer 3 tests bit value 8.
    if (layer >= 0 && layer < 32 && (layerMask & (1u << layer)) != 0) {
        if (BoxCollider* collider = object.GetComponent<BoxCollider>();
            collider != nullptr && collider->IsActiveAndEnabled()) {
            const float distance = collider->Intersect(origin, direction);
            // With a strict comparison, the first collider found wins among equal distances.
            if (distance >= 0.0f && distance <= maxDistance &&
                (best.collider == nullptr || distance < best.distance)) {
                best = {collider, distance};
            }
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Walk(*object.GetChild(i), origin, direction, maxDistance, layerMask, best);
    }
}

} // namespace

RaycastHit Raycast(const World& world, Vector3 origin, Vector3 direction, float maxDistance,
                   std::uint32_t layerMask) {
    RaycastHit best;
    const float length = direction.Length();
    if (length <= 0.0f) {
        return best;
    }
    const Vector3 unit{direction.x / length, direction.y / length, direction.z / length};
    for (const auto& root : world.RootObjects()) {
        Walk(*root, origin, unit, maxDistance, layerMask, best);
    }
    return best;
}

void ScreenPointToRay(const Camera& camera, float x, float y, int width, int height, Vector3& origin,
                      Vector3& direction) {
    const ViewProjection projection(camera, width, height);
    // Avoids dividing by zero. With a scale of 500, a pixel 250 right of the middle becomes x =
    // 0.5 at depth 1.
    const float scale = projection.Scale() > 0.0f ? projection.Scale() : 1.0f;
    const Vector3 view{(x - projection.HalfWidth()) / scale, (y - projection.HalfHeight()) / scale, 1.0f};
    const Transform& transform = camera.GetTransform();
    origin = transform.Position();
    const Vector3 d = transform.TransformDirection(view);
    const float length = d.Length();
    direction = {d.x / length, d.y / length, d.z / length};
}

} // namespace brumbix::host
