#pragma once

#include "host/scene/Vector3.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix::host {

// Three vertex indices. Seen from outside the corners run clockwise (x right, y up, z forward), so that
// Cross(b - a, c - a) points out of the surface; the other side is not drawn.
struct MeshTriangle {
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    std::uint32_t c = 0;
};

// A named run of a mesh: its vertices and the triangles between them lie next to each other.
struct MeshGroup {
    std::string name;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstTriangle = 0;
    std::uint32_t triangleCount = 0;
    // Over the group's vertices; zero for an empty group.
    Vector3 boundsMin;
    Vector3 boundsMax;
};

// Triangles in groups, each group drawn whole or alone (a mesh filter may name one). Built once and then
// shared read-only by every renderer that shows it.
class Mesh {
public:
    explicit Mesh(std::string name = {}) : m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }

    // Appends a group whose triangles index its own vertices (0 being its first). False, with nothing
    // added, when a triangle names a vertex the group does not have.
    bool AddGroup(std::string name, std::span<const Vector3> vertices,
                  std::span<const MeshTriangle> triangles);

    const std::vector<Vector3>& Vertices() const { return m_Vertices; }
    // Indices into Vertices().
    const std::vector<MeshTriangle>& Triangles() const { return m_Triangles; }
    const std::vector<MeshGroup>& Groups() const { return m_Groups; }
    // The index of the first group of that name, or -1.
    int FindGroup(std::string_view name) const;
    // The whole mesh as one range (its name is the mesh's).
    const MeshGroup& Whole() const { return m_Whole; }

private:
    std::string m_Name;
    std::vector<Vector3> m_Vertices;
    std::vector<MeshTriangle> m_Triangles;
    std::vector<MeshGroup> m_Groups;
    MeshGroup m_Whole;
};

// Shapes for building groups: each appends its vertices and triangles (indices counted from the start of
// `vertices`). `rotation` is in Euler degrees, about the shape's centre.
void AppendBox(std::vector<Vector3>& vertices, std::vector<MeshTriangle>& triangles, Vector3 center,
               Vector3 size, Vector3 rotation = {});
// A closed cylinder along one local axis (0 x, 1 y, 2 z) with `sides` faces round it (at least 3).
void AppendCylinder(std::vector<Vector3>& vertices, std::vector<MeshTriangle>& triangles, Vector3 center,
                    float radius, float length, int axis, int sides, Vector3 rotation = {});

} // namespace brumbix::host
