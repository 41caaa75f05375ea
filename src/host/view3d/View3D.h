#pragma once

#include "host/render/RenderSettings.h"
#include "host/scene/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Vertex;

namespace brumbix::host {

class Camera;
class GameObject;
class Light;
class World;

// Draws the world's 3D objects: for each live camera (in rising depth), every live MeshRenderer with a
// mesh, flat-shaded per triangle by the directional lights and the ambient light, with back faces left
// out, clipped at the near and far planes, and sorted back to front (there is no depth buffer).
// Inactive objects and disabled components are not drawn. The state it reads lives in the components
// and the render settings, headless or not; only Render touches SDL. It keeps its buffers between frames.
class View3D {
public:
    View3D();
    ~View3D();
    View3D(const View3D&) = delete;
    View3D& operator=(const View3D&) = delete;

    RenderSettings& Settings() { return m_Settings; }
    const RenderSettings& Settings() const { return m_Settings; }

    // Draws into the renderer's current target of width x height pixels; the frame calls it before the
    // widgets, which then draw over it. The renderer's draw colour and blend mode are left as they were.
    void Render(SDL_Renderer& renderer, const World& world, int width, int height);

    // Triangles handed to SDL by the last Render, after clipping; for tests and benchmarks.
    std::size_t TrianglesDrawn() const { return m_TrianglesDrawn; }

private:
    struct Item;
    struct Pass;
    struct Face;
    struct Point;
    struct Shine {
        Vector3 direction; // in camera space, where the light travels
        Vector3 color;     // colour times intensity
    };

    void Collect(const GameObject& object);
    void DrawCamera(SDL_Renderer& renderer, const Camera& camera, int width, int height);
    void AddItemFaces(const Item& item, const Pass& pass);

    RenderSettings m_Settings;
    std::vector<const Camera*> m_Cameras;
    std::vector<const Light*> m_Lights;
    std::vector<Item> m_Items;
    std::vector<Shine> m_Shines;
    std::vector<Vector3> m_ViewVertices;
    std::vector<Face> m_Faces;
    std::vector<Point> m_Points;
    std::vector<SDL_Vertex> m_Vertices;
    std::uint32_t m_Order = 0;
    std::size_t m_TrianglesDrawn = 0;
};

} // namespace brumbix::host
