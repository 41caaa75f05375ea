/*
 * Checks the way from mesh JSON to triangles ready to draw. ParseMesh turns text into a MeshLoad
 * that holds either a mesh or an error text, and the mesh keeps one vertex list and one triangle
 * list, which its groups mark off by first index and count. One test follows those ranges through
 * a mesh of mixed shapes, and another builds shapes directly to check which way they face. The
 * remaining two hand bad input to AddGroup and ParseMesh and expect a refusal.
 */
#include "host/view3d/MeshReader.h"

#include <gtest/gtest.h>
#include <string>

namespace brumbix::host {

namespace {

// Every triangle's normal (Cross(b - a, c - a)) points away from the shape's centre.
void ExpectOutward(const Mesh& mesh, const MeshGroup& group, Vector3 center) {
    for (std::uint32_t t = group.firstTriangle; t < group.firstTriangle + group.triangleCount; ++t) {
        const MeshTriangle& tri = mesh.Triangles()[t];
        const Vector3 a = mesh.Vertices()[tri.a], b = mesh.Vertices()[tri.b], c = mesh.Vertices()[tri.c];
        const Vector3 normal = Vector3::Cross(b - a, c - a);
        // Needs a convex shape with center inside it. On the x = 1 face of a box around the
        // origin, middle - center has x = 1 and the normal points along +x, so the product is
        // positive; swapping b and c would turn its sign. A triangle without area has a zero
        // normal and fails too, as the comparison is strict.
        const Vector3 middle = (a + b + c) * (1.0f / 3.0f);
        EXPECT_GT(Vector3::Dot(normal, middle - center), 0.0f) << "triangle " << t;
    }
}

TEST(MeshReaderTest, ReadsGroupsOfVerticesBoxesAndCylinders) {
    const MeshLoad load = ParseMesh("Car01", R"({
      "name": "Car01",
      "vertices": [[0, 0, 0], [0, 1, 0], [1, 0, 0]],
      "triangles": [[0, 1, 2]],
      "groups": [
        { "name": "Body", "boxes": [ { "center": [0, 1, 0], "size": [2, 1, 4] },
                                     { "center": [0, 2, 0], "size": [1, 1, 1], "rotation": [0, 45, 0] } ] },
        { "name": "Wheel", "cylinders": [ { "center": [1, 0.4, 1.5], "radius": 0.4, "length": 0.3,
                                            "axis": "x", "sides": 12 } ] },
        { "name": "Empty" }
      ]
    })");
    ASSERT_TRUE(load) << load.error();
    const Mesh& mesh = *load.value();
    EXPECT_EQ(mesh.Name(), "Car01");
    // Top-level vertices and triangles make a group of their own, named after the mesh and placed
    // before the three listed ones.
    ASSERT_EQ(mesh.Groups().size(), 4u);

    const MeshGroup& first = mesh.Groups()[0];
    EXPECT_EQ(first.name, "Car01");
    EXPECT_EQ(first.vertexCount, 3u);
    EXPECT_EQ(first.triangleCount, 1u);

    const MeshGroup& body = mesh.Groups()[mesh.FindGroup("Body")];
    // The top-level group holds vertices 0 to 2, so this one starts at 3. Two boxes of 8 vertices
    // and 12 triangles give 16 and 24.
    EXPECT_EQ(body.firstVertex, 3u);
    EXPECT_EQ(body.vertexCount, 16u);
    EXPECT_EQ(body.triangleCount, 24u);
    // The boxes span y 0.5 to 1.5 and 1.5 to 2.5. Turned by 45 degrees, the second reaches only
    // about 0.71 in x and z, so the first sets those limits.
    EXPECT_EQ(body.boundsMin, (Vector3{-1, 0.5f, -2}));
    EXPECT_EQ(body.boundsMax, (Vector3{1, 2.5f, 2}));
    // Triangles index the mesh's whole vertex list, inside their own group.
    for (std::uint32_t t = body.firstTriangle; t < body.firstTriangle + body.triangleCount; ++t) {
        EXPECT_GE(mesh.Triangles()[t].a, body.firstVertex);
        EXPECT_LT(mesh.Triangles()[t].c, body.firstVertex + body.vertexCount);
    }

    const MeshGroup& wheel = mesh.Groups()[mesh.FindGroup("Wheel")];
    EXPECT_EQ(wheel.vertexCount, 26u);
    EXPECT_EQ(wheel.triangleCount, 48u);
    // Along the x axis the length sets the limits, 1 - 0.15 and 1 + 0.15; the radius sets the top,
    // 0.4 + 0.4.
    EXPECT_NEAR(wheel.boundsMin.x, 0.85f, 1e-5f);
    EXPECT_NEAR(wheel.boundsMax.x, 1.15f, 1e-5f);
    EXPECT_NEAR(wheel.boundsMax.y, 0.8f, 1e-5f);
    ExpectOutward(mesh, wheel, {1, 0.4f, 1.5f});

    EXPECT_EQ(mesh.Groups()[3].triangleCount, 0u);
    EXPECT_EQ(mesh.FindGroup("Glass"), -1);
    // 1 + 24 + 48 + 0 triangles over the four groups.
    EXPECT_EQ(mesh.Whole().triangleCount, 73u);
    EXPECT_EQ(mesh.Whole().boundsMin.z, -2.0f);
}

TEST(MeshReaderTest, ShapesFaceOutwardAtAnyTurn) {
    for (const Vector3 rotation : {Vector3{}, Vector3{30, 60, 90}}) {
        for (int axis = 0; axis < 3; ++axis) {
            std::vector<Vector3> vertices;
            std::vector<MeshTriangle> triangles;
            AppendBox(vertices, triangles, {1, 2, 3}, {1, 2, 3}, rotation);
            AppendCylinder(vertices, triangles, {1, 2, 3}, 0.5f, 2, axis, 5, rotation);
            Mesh mesh;
            ASSERT_TRUE(mesh.AddGroup("Shapes", vertices, triangles));
            // Box and cylinder share the centre (1, 2, 3), so one call can judge both.
            ExpectOutward(mesh, mesh.Groups()[0], {1, 2, 3});
        }
    }
}

TEST(MeshReaderTest, AGroupNamingAVertexItLacksIsRefused) {
    Mesh mesh;
    const Vector3 vertices[] = {{0, 0, 0}, {1, 0, 0}};
    const MeshTriangle triangles[] = {{0, 1, 2}};
    EXPECT_FALSE(mesh.AddGroup("Bad", vertices, triangles));
    // A refused group must leave nothing behind, not even its valid vertices.
    EXPECT_TRUE(mesh.Groups().empty());
    EXPECT_TRUE(mesh.Vertices().empty());
}

TEST(MeshReaderTest, DamagedMeshesLoadAsNoneWithALineSayingWhere) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string error;
    };
    const Case cases[] = {
        {"not JSON", "{", "Mesh \"M\": not valid JSON"},
        {"not an object", "[]", "Mesh \"M\": a mesh must be a JSON object"},
        {"unknown key", R"({"verts": []})", "Mesh \"M\": unknown key \"verts\""},
        {"bad vertex", R"({"vertices": [[0, 0]]})", "the first group: vertex 0 must be three finite numbers"},
        {"number too large", R"({"vertices": [[0, 0, 1e300]]})", "vertex 0 must be three finite numbers"},
        {"index out of range", R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [[0, 1, 3]]})",
         "triangle 0 names vertex 3 of 3"},
        {"negative index", R"({"vertices": [[0,0,0]], "triangles": [[0, 0, -1]]})",
         "triangle 0 must be three vertex indices"},
        {"group without a name", R"({"groups": [{"boxes": []}]})", "group 0: needs a \"name\" text"},
        {"two groups of one name", R"({"groups": [{"name": "A"}, {"name": "A"}]})",
         "group 1: a second group named \"A\""},
        {"negative size", R"({"groups": [{"name": "A", "boxes": [{"size": [1, -1, 1]}]}]})",
         "group 0 (A) box 0: \"size\" must not be negative"},
        {"unknown box key", R"({"groups": [{"name": "A", "boxes": [{"centre": [0, 0, 0]}]}]})",
         "box 0: unknown key \"centre\""},
        {"too few sides", R"({"cylinders": [{"sides": 2}]})",
         "\"sides\" must be a whole number from 3 to 128"},
        {"too many sides", R"({"cylinders": [{"sides": 1000}]})", "\"sides\" must be a whole number"},
        {"bad axis", R"({"cylinders": [{"axis": "w"}]})", "\"axis\" must be \"x\", \"y\" or \"z\""},
        {"groups not an array", R"({"groups": {}})", "\"groups\" must be an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MeshLoad load = ParseMesh("M", c.bytes);
        EXPECT_FALSE(load);
        // The expected text may be any part of the message, so most cases leave out the mesh's
        // name and give only the place and the reason.
        EXPECT_NE(load.error().find(c.error), std::string::npos) << load.error();
    }
}

} // namespace

} // namespace brumbix::host
