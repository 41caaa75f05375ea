/*
 * Stores a mesh as shared vertex and triangle lists cut into named groups, and offers builders for
 * boxes and cylinders. AddGroup takes triangles numbered from the group's own first vertex and
 * shifts them to the shared list, growing the bounds of the group and of the whole. The builders
 * only append to the caller's vectors, so several shapes can be gathered and then added as one
 * group.
 */
#include "host/view3d/Mesh.h"

#include "host/scene/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brumbix::host {

namespace {

// `first` says that the range has no bounds yet: the first vertex then sets both ends, or the
// starting values would count as a point. Without vertices nothing changes.
void Grow(MeshGroup& range, std::span<const Vector3> vertices, bool first) {
    for (const Vector3& v : vertices) {
        if (first) {
            range.boundsMin = range.boundsMax = v;
            first = false;
            continue;
        }
        range.boundsMin = {std::min(range.boundsMin.x, v.x), std::min(range.boundsMin.y, v.y),
                           std::min(range.boundsMin.z, v.z)};
        range.boundsMax = {std::max(range.boundsMax.x, v.x), std::max(range.boundsMax.y, v.y),
                           std::max(range.boundsMax.z, v.z)};
    }
}

} // namespace

bool Mesh::AddGroup(std::string name, std::span<const Vector3> vertices,
                    std::span<const MeshTriangle> triangles) {
    // Checked before anything is stored, so a false return leaves the mesh untouched.
    for (const MeshTriangle& t : triangles) {
        if (t.a >= vertices.size() || t.b >= vertices.size() || t.c >= vertices.size()) {
            return false;
        }
    }
    MeshGroup group;
    group.name = std::move(name);
    group.firstVertex = static_cast<std::uint32_t>(m_Vertices.size());
    group.vertexCount = static_cast<std::uint32_t>(vertices.size());
    group.firstTriangle = static_cast<std::uint32_t>(m_Triangles.size());
    group.triangleCount = static_cast<std::uint32_t>(triangles.size());
    Grow(group, vertices, true);
    // Must run before the insert below, while an empty list still means that the whole has no
    // bounds.
    Grow(m_Whole, vertices, m_Vertices.empty());
    m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
    for (const MeshTriangle& t : triangles) {
        // In a group whose first vertex is 8, the triangle {0, 1, 2} is stored as {8, 9, 10}.
        m_Triangles.push_back({t.a + group.firstVertex, t.b + group.firstVertex, t.c + group.firstVertex});
    }
    m_Groups.push_back(std::move(group));
    m_Whole.name = m_Name;
    m_Whole.vertexCount = static_cast<std::uint32_t>(m_Vertices.size());
    m_Whole.triangleCount = static_cast<std::uint32_t>(m_Triangles.size());
    return true;
}

// The first match wins when groups share a name; -1 when there is none.
int Mesh::FindGroup(std::string_view name) const {
    for (std::size_t i = 0; i < m_Groups.size(); ++i) {
        if (m_Groups[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void AppendBox(std::vector<Vector3>& vertices, std::vector<MeshTriangle>& triangles, Vector3 center,
               Vector3 size, Vector3 rotation) {
    const Quaternion turn = Quaternion::Euler(rotation);
    // Taken before the corners are added, so that the faces point at this box even when the list
    // already holds others.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // Corner i has +x when bit 0 is set, +y with bit 1, +z with bit 2.
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
        // Scale, turn, move, in this order: the box turns about its own centre. Corner 5 (binary
        // 101) is +x, -y, +z.
        vertices.push_back(center + turn * Vector3::Scale(corner, size));
    }
    // Each face as corners p0..p3 = -u-v, +u-v, +u+v, -u+v with Cross(u, v) its outward normal.
    static constexpr std::uint32_t kFaces[6][4] = {
        {1, 3, 7, 5}, // +x: u = y, v = z
        {0, 4, 6, 2}, // -x: u = z, v = y
        {2, 6, 7, 3}, // +y: u = z, v = x
        {0, 1, 5, 4}, // -y: u = x, v = z
        {4, 5, 7, 6}, // +z: u = x, v = y
        {0, 2, 3, 1}, // -z: u = y, v = x
    };
    // Both triangles share the diagonal p0-p2 and keep the face's winding. With base 8, the first
    // is {9, 11, 15}.
    for (const auto& face : kFaces) {
        triangles.push_back({base + face[0], base + face[1], base + face[2]});
        triangles.push_back({base + face[0], base + face[2], base + face[3]});
    }
}

// Adds 2 * sides + 2 vertices and 4 * sides triangles. Fewer than 3 sides become 3, and an axis
// outside 0..2 is clamped.
void AppendCylinder(std::vector<Vector3>& vertices, std::vector<MeshTriangle>& triangles, Vector3 center,
                    float radius, float length, int axis, int sides, Vector3 rotation) {
    sides = std::max(sides, 3);
    // Cross(e1, e2) = the axis, so that angles grow from e1 towards e2.
    const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const Vector3 a = axes[std::clamp(axis, 0, 2)];
    // Going round x, y, z keeps the cross product right: for axis 1, e1 is z and e2 is x, and z
    // cross x is y.
    const Vector3 e1 = axes[(std::clamp(axis, 0, 2) + 1) % 3];
    const Vector3 e2 = axes[(std::clamp(axis, 0, 2) + 2) % 3];
    const Quaternion turn = Quaternion::Euler(rotation);
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const Vector3 half = a * (length * 0.5f);
    for (int i = 0; i < sides; ++i) {
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
        const Vector3 r = (e1 * std::cos(angle) + e2 * std::sin(angle)) * radius;
        vertices.push_back(center + turn * (r - half)); // bottom ring: base + 2i
        vertices.push_back(center + turn * (r + half)); // top ring: base + 2i + 1
    }
    // The cap centres follow the rings: with 6 sides and base 0 they are 12 and 13, and must be
    // pushed in that order.
    const std::uint32_t bottom = base + 2 * static_cast<std::uint32_t>(sides);
    const std::uint32_t top = bottom + 1;
    vertices.push_back(center + turn * -half);
    vertices.push_back(center + turn * half);
    for (int i = 0; i < sides; ++i) {
        const std::uint32_t b0 = base + 2 * static_cast<std::uint32_t>(i);
        // The remainder closes the ring: the last of 6 sides joins vertex 10 to vertex 0.
        const std::uint32_t b1 = base + 2 * static_cast<std::uint32_t>((i + 1) % sides);
        triangles.push_back({b0, b1, b1 + 1});
        triangles.push_back({b0, b1 + 1, b0 + 1});
        // The caps run opposite ways round so that both face outwards, the top along the axis and
        // the bottom against it.
        triangles.push_back({top, b0 + 1, b1 + 1});
        triangles.push_back({bottom, b1, b0});
    }
}

} // namespace brumbix::host
