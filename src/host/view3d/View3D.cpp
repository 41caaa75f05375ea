/*
 * Turns the object tree into flat 2D triangles for SDL. Render has Collect gather cameras, lights
 * and mesh ranges, orders the cameras and passes each to DrawCamera. That moves the lights into
 * camera space, lets AddItemFaces cull, clip, shade and project every item's triangles, then sorts
 * the resulting faces and sends them off in runs. Faces index into m_Points, and both are rebuilt
 * for each camera, so filling, sorting and sending must keep that order. The gathered lists hold
 * plain pointers into the world, which must not change while Render runs.
 */
#include "host/view3d/View3D.h"

#include "host/scene/GameObject.h"
#include "host/scene/World.h"
#include "host/view3d/Camera.h"
#include "host/view3d/Light.h"
#include "host/view3d/MeshFilter.h"
#include "host/view3d/MeshRenderer.h"
#include "host/view3d/SurfaceLook.h"
#include "host/view3d/ViewProjection.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace brumbix::host {

// One mesh range to draw. The pointers are borrowed from the object's components; only the matrix
// is a copy.
struct View3D::Item {
    const Mesh* mesh = nullptr;
    const MeshGroup* range = nullptr;
    const Material* material = nullptr;
    Matrix4x4 toWorld;
    // A mirroring placement turns the winding over.
    bool mirrored = false;
};

// What stays the same for all items while one camera draws.
struct View3D::Pass {
    Matrix4x4 view;
    ViewProjection projection;
    float nearClip = 0.0f;
    float farClip = 0.0f;
    Vector3 ambient;
};

struct View3D::Point {
    float x = 0.0f;
    float y = 0.0f;
};

// A shaded convex polygon whose corners are m_Points[first] to m_Points[first + count - 1].
// Indexes are used because m_Points may reallocate while faces are still being added.
struct View3D::Face {
    float depth = 0.0f;
    std::uint32_t order = 0;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    SDL_Color color{};
};

namespace {

// A polygon corner while clipping: its camera-space place and its height in the mesh's own space.
struct Corner {
    Vector3 view;
    // Carried along through every clip, since the build-up cut is level in mesh space but
    // generally not in camera space.
    float height = 0.0f;
};

// Seven planes (near, far, four sides, build-up) each add at most one corner to a triangle.
constexpr int kMaxCorners = 10;

// Pixels beyond the target's edges that a polygon may reach: clipping at the sides keeps the
// rasteriser's coordinates small however close a triangle comes.
constexpr float kGuardPixels = 2.0f;

struct Polygon {
    Corner corners[kMaxCorners];
    int count = 0;
};

// Keeps the part of the polygon where distance(corner) >= 0 (Sutherland-Hodgman).
template <class Distance>
void Clip(Polygon& polygon, Distance distance) {
    // Built in a second polygon because each step still reads the next corner of the old one. A
    // polygon wholly outside ends with count 0, and later clips then do nothing.
    Polygon kept;
    for (int i = 0; i < polygon.count; ++i) {
        const Corner& a = polygon.corners[i];
        const Corner& b = polygon.corners[(i + 1) % polygon.count];
        const float da = distance(a);
        const float db = distance(b);
        if (da >= 0.0f) {
            kept.corners[kept.count++] = a;
        }
        if ((da >= 0.0f) != (db >= 0.0f)) {
            // The share of the edge from a to b at which the distance reaches 0: da = 3 and db =
            // -1 give 0.75. The signs differ here, so the divisor is never 0.
            const float t = da / (da - db);
            kept.corners[kept.count++] = {a.view + (b.view - a.view) * t,
                                          a.height + (b.height - a.height) * t};
        }
    }
    polygon = kept;
}

// Determinant of the upper 3x3 part, so translation has no say. Its sign tells whether the matrix
// mirrors.
float Determinant3(const Matrix4x4& m) {
    return m.m[0][0] * (m.m[1][1] * m.m[2][2] - m.m[1][2] * m.m[2][1]) -
           m.m[0][1] * (m.m[1][0] * m.m[2][2] - m.m[1][2] * m.m[2][0]) +
           m.m[0][2] * (m.m[1][0] * m.m[2][1] - m.m[1][1] * m.m[2][0]);
}

Vector3 Normalized(Vector3 v) {
    const float length = v.Length();
    // A zero vector comes back unchanged instead of being divided by zero.
    return length > 0.0f ? v * (1.0f / length) : v;
}

// Clamps before rounding so the result always fits a byte: 0.5 becomes 128, and anything below
// about 0.002 becomes 0.
Uint8 ToByte(float unit) {
    return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

// The share of the surface's own colour that survives the fog: 1 is clear, 0 is fog colour alone.
// Linear fog from 0 to 300 gives 0.75 at distance 75; exponential fog of density 0.01 gives about
// 0.37 at distance 100.
float FogFactor(const RenderSettings& settings, float distance) {
    switch (settings.fogMode) {
    case FogMode::Linear: {
        const float span = settings.fogEndDistance - settings.fogStartDistance;
        // With no span to divide by, the fog becomes a hard step at the end distance.
        if (span <= 0.0f) {
            return distance < settings.fogEndDistance ? 1.0f : 0.0f;
        }
        return std::clamp((settings.fogEndDistance - distance) / span, 0.0f, 1.0f);
    }
    case FogMode::Exponential:
        return std::exp(-settings.fogDensity * distance);
    case FogMode::ExponentialSquared: {
        const float d = settings.fogDensity * distance;
        return std::exp(-d * d);
    }
    }
    return 1.0f;
}

} // namespace

// Defined here, where Item, Face, Point and SDL_Vertex are complete; the header only declares
// them, and the vectors need the full types to destroy their elements.
View3D::View3D() = default;
View3D::~View3D() = default;

// Walks depth first, parent before children, so m_Items follows the tree order that later settles
// ties in depth. Returning at an inactive object skips its whole subtree.
void View3D::Collect(const GameObject& object) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    const MeshRenderer* renderer = nullptr;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component* component = object.GetComponentAt(i);
        if (!component->IsActiveAndEnabled()) {
            continue;
        }
        if (const auto* camera = dynamic_cast<const Camera*>(component)) {
            m_Cameras.push_back(camera);
        } else if (const auto* light = dynamic_cast<const Light*>(component)) {
            m_Lights.push_back(light);
        } else if (const auto* found = dynamic_cast<const MeshRenderer*>(component); found && !renderer) {
            // Only the first enabled renderer of an object counts; the loop goes on for cameras
            // and lights.
            renderer = found;
        }
    }
    if (renderer != nullptr) {
        const MeshFilter* filter = object.GetComponent<MeshFilter>();
        const MeshGroup* range = filter != nullptr ? filter->Range() : nullptr;
        if (range != nullptr && range->triangleCount > 0) {
            Item item;
            item.mesh = filter->GetMesh().get();
            item.range = range;
            item.material = renderer->GetSharedMaterial();
            item.toWorld = object.GetTransform().LocalToWorldMatrix();
            // A scale of (-1, 1, 1) has determinant -1 and is mirrored; (-1, -1, 1) has 1 and is
            // merely a turn.
            item.mirrored = Determinant3(item.toWorld) < 0.0f;
            m_Items.push_back(item);
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Collect(*object.GetChild(i));
    }
}

void View3D::Render(SDL_Renderer& renderer, const World& world, int width, int height) {
    // Reset ahead of the early returns, so a call that draws nothing reports 0 triangles and
    // leaves no stale pointers in the lists.
    m_TrianglesDrawn = 0;
    m_Cameras.clear();
    m_Lights.clear();
    m_Items.clear();
    if (width <= 0 || height <= 0) {
        return;
    }
    for (const auto& root : world.RootObjects()) {
        Collect(*root);
    }
    if (m_Cameras.empty()) {
        return;
    }
    // Insertion sort: stable (equal depths keep the object order) and without a buffer.
    for (std::size_t i = 1; i < m_Cameras.size(); ++i) {
        // The strict comparison stops at equals: depths 1, 0, 0 become 0, 0, 1 with both zeros in
        // their old order, and the 1 is drawn last, over them.
        for (std::size_t j = i; j > 0 && m_Cameras[j]->Depth() < m_Cameras[j - 1]->Depth(); --j) {
            std::swap(m_Cameras[j], m_Cameras[j - 1]);
        }
    }

    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    // Saved here because DrawCamera changes both for its background and its triangles.
    SDL_GetRenderDrawColor(&renderer, &r, &g, &b, &a);
    SDL_GetRenderDrawBlendMode(&renderer, &blend);
    for (const Camera* camera : m_Cameras) {
        DrawCamera(renderer, *camera, width, height);
    }
    SDL_SetRenderDrawColor(&renderer, r, g, b, a);
    SDL_SetRenderDrawBlendMode(&renderer, blend);
}

void View3D::DrawCamera(SDL_Renderer& renderer, const Camera& camera, int width, int height) {
    // A skybox camera is filled with its background colour as well. Under other flags the pixels
    // stay, so this camera draws over what is already there.
    if (camera.ClearFlags() == CameraClearFlags::Skybox ||
        camera.ClearFlags() == CameraClearFlags::SolidColor) {
        const Vector4 background = camera.BackgroundColor();
        SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(&renderer, ToByte(background.x), ToByte(background.y), ToByte(background.z),
                               255);
        // A clear costs a software rasteriser next to nothing, a fill as much as any other drawing; they
        // colour the same pixels when the view is the whole target and nothing cuts it.
        SDL_Rect viewport{};
        SDL_RenderGetViewport(&renderer, &viewport);
        int targetWidth = 0;
        int targetHeight = 0;
        SDL_GetRendererOutputSize(&renderer, &targetWidth, &targetHeight);
        // SDL_RenderClear ignores viewport and clip rectangle, so it may stand in for the fill
        // only when neither would limit it.
        if (SDL_GetRenderTarget(&renderer) == nullptr && viewport.x == 0 && viewport.y == 0 &&
            viewport.w == targetWidth && viewport.h == targetHeight && width == viewport.w &&
            height == viewport.h && SDL_RenderIsClipEnabled(&renderer) == SDL_FALSE) {
            SDL_RenderClear(&renderer);
        } else {
            const SDL_Rect all{0, 0, width, height};
            SDL_RenderFillRect(&renderer, &all);
        }
    }

    // The far plane is kept just beyond the near one: near 0.3 with far 0.1 gives 0.3003, which
    // leaves a thin slice and not two crossed planes.
    const Pass pass{camera.WorldToCameraMatrix(),
                    ViewProjection(camera, width, height),
                    camera.NearClipPlane(),
                    std::max(camera.FarClipPlane(), camera.NearClipPlane() * 1.001f),
                    {m_Settings.ambientLight.r, m_Settings.ambientLight.g, m_Settings.ambientLight.b}};
    m_Shines.clear();
    for (const Light* light : m_Lights) {
        const Vector4 color = light->Color();
        const float intensity = light->Intensity();
        // Brought into camera space because the face normals are computed there. Unit length makes
        // the later dot product a plain cosine.
        m_Shines.push_back({Normalized(pass.view.MultiplyVector(light->GetTransform().Forward())),
                            {color.x * intensity, color.y * intensity, color.z * intensity}});
    }

    m_Faces.clear();
    m_Points.clear();
    m_Order = 0;
    // Every item goes into one list before sorting, so triangles of different meshes can
    // interleave by depth.
    for (const Item& item : m_Items) {
        AddItemFaces(item, pass);
    }
    // Farthest first; among equals, in the order they were made.
    std::sort(m_Faces.begin(), m_Faces.end(), [](const Face& x, const Face& y) {
        // std::sort is not stable by itself. The order number is unique within a camera's pass, so
        // faces of equal depth do not swap from frame to frame.
        return x.depth != y.depth ? x.depth > y.depth : x.order < y.order;
    });

    // Opaque runs are drawn without blending, which the software rasteriser does about twice as fast.
    std::size_t runStart = 0;
    bool runOpaque = true;
    // Sends the vertices added since runStart as one call, or nothing when there are none. Sent
    // vertices stay in the buffer, so its final size still counts every triangle.
    const auto flush = [&] {
        const auto count = static_cast<int>(m_Vertices.size() - runStart);
        if (count > 0) {
            SDL_SetRenderDrawBlendMode(&renderer, runOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(&renderer, nullptr, m_Vertices.data() + runStart, count, nullptr, 0);
        }
        runStart = m_Vertices.size();
    };
    m_Vertices.clear();
    for (const Face& face : m_Faces) {
        const bool opaque = face.color.a == 255;
        if (opaque != runOpaque) {
            // The pending run must go out before runOpaque changes, as flush picks the blend mode
            // from it. Opaque, opaque, see-through, opaque makes three runs; merging across the
            // see-through face would break the back-to-front order.
            flush();
            runOpaque = opaque;
        }
        const Point* corner = &m_Points[face.first];
        // A fan around the first corner, valid because clipping a triangle leaves it convex: five
        // corners give (0,1,2), (0,2,3) and (0,3,4).
        for (std::uint32_t i = 1; i + 1 < face.count; ++i) {
            for (const Point* p : {&corner[0], &corner[i], &corner[i + 1]}) {
                m_Vertices.push_back({{p->x, p->y}, face.color, {0.0f, 0.0f}});
            }
        }
    }
    flush();
    // Added up, not assigned: Render zeroes the count once and each camera contributes.
    m_TrianglesDrawn += m_Vertices.size() / 3;
}

// Rejects whole items first, then whole triangles, and clips only what straddles a plane. Each
// surviving triangle appends its corners to m_Points and one Face to m_Faces.
void View3D::AddItemFaces(const Item& item, const Pass& pass) {
    const SurfaceLook look = LookOf(item.material);
    const Uint8 alpha = ToByte(look.color.w);
    // Written as a negated comparison so that a NaN progress is dropped too.
    if (alpha == 0 || !(look.progress > 0.0f)) {
        return;
    }
    const MeshGroup& range = *item.range;
    const std::vector<Vector3>& vertices = item.mesh->Vertices();
    const Matrix4x4 toView = pass.view * item.toWorld;
    // Holds this range only: slot i is mesh vertex firstVertex + i. With firstVertex 100, triangle
    // index 103 reads slot 3, so a range's triangles must use its own vertices.
    m_ViewVertices.resize(range.vertexCount);
    for (std::uint32_t i = 0; i < range.vertexCount; ++i) {
        m_ViewVertices[i] = toView.MultiplyPoint(vertices[range.firstVertex + i]);
    }
    const bool cutting = look.progress < 1.0f;
    // Bounds from 1 to 3 and progress 0.25 put the cut at height 1.5.
    const float cut = range.boundsMin.y + look.progress * (range.boundsMax.y - range.boundsMin.y);
    const Vector3 base{look.color.x, look.color.y, look.color.z};

    const std::vector<MeshTriangle>& triangles = item.mesh->Triangles();
    for (std::uint32_t t = range.firstTriangle; t < range.firstTriangle + range.triangleCount; ++t) {
        std::uint32_t ia = triangles[t].a, ib = triangles[t].b, ic = triangles[t].c;
        if (item.mirrored) {
            // Undoes the flip from mirroring, so the normal below again points out of the front
            // side.
            std::swap(ib, ic);
        }
        const Vector3& va = m_ViewVertices[ia - range.firstVertex];
        const Vector3& vb = m_ViewVertices[ib - range.firstVertex];
        const Vector3& vc = m_ViewVertices[ic - range.firstVertex];
        // The camera sits at the origin here, so va is also the line of sight to the face, and a
        // front face has a normal pointing against it. The normal is left unnormalised, as the
        // test needs only its sign.
        const Vector3 normal = Vector3::Cross(vb - va, vc - va);
        // Facing away from the camera, or seen edge on.
        if (!(Vector3::Dot(normal, va) < 0.0f)) {
            continue;
        }
        // Wholly outside one plane, so clipping would leave nothing.
        if ((va.z < pass.nearClip && vb.z < pass.nearClip && vc.z < pass.nearClip) ||
            (va.z > pass.farClip && vb.z > pass.farClip && vc.z > pass.farClip)) {
            continue;
        }
        const float ha = vertices[ia].y, hb = vertices[ib].y, hc = vertices[ic].y;
        if (cutting && ha > cut && hb > cut && hc > cut) {
            continue;
        }
        Polygon polygon;
        polygon.corners[0] = {va, ha};
        polygon.corners[1] = {vb, hb};
        polygon.corners[2] = {vc, hc};
        polygon.count = 3;
        // Near comes before the sides and the projection: those reason about x / z and y / z,
        // which turn over for points behind the camera.
        if (va.z < pass.nearClip || vb.z < pass.nearClip || vc.z < pass.nearClip) {
            Clip(polygon, [&](const Corner& c) { return c.view.z - pass.nearClip; });
        }
        if (va.z > pass.farClip || vb.z > pass.farClip || vc.z > pass.farClip) {
            Clip(polygon, [&](const Corner& c) { return pass.farClip - c.view.z; });
        }
        if (cutting && (ha > cut || hb > cut || hc > cut)) {
            Clip(polygon, [&](const Corner& c) { return cut - c.height; });
        }
        // The sides, each only when some corner lies beyond it.
        const float s = pass.projection.Scale();
        const float w = pass.projection.HalfWidth() + kGuardPixels;
        const float h = pass.projection.HalfHeight() + kGuardPixels;
        // Clips once at the first corner found outside and then returns, since Clip has already
        // dealt with all corners. Polygons inside the plane avoid the copy.
        const auto side = [&](auto distance) {
            for (int i = 0; i < polygon.count; ++i) {
                if (distance(polygon.corners[i]) < 0.0f) {
                    Clip(polygon, distance);
                    return;
                }
            }
        };
        // The test x * s / z >= -w multiplied by z, which avoids the division. With s = 100, w =
        // 402 and z = 1, x = -5 gives -98 and is cut off.
        side([&](const Corner& c) { return c.view.x * s + w * c.view.z; });
        side([&](const Corner& c) { return w * c.view.z - c.view.x * s; });
        side([&](const Corner& c) { return c.view.y * s + h * c.view.z; });
        side([&](const Corner& c) { return h * c.view.z - c.view.y * s; });
        if (polygon.count < 3) {
            continue;
        }

        Vector3 color = base;
        if (look.lit) {
            // Taken from the unclipped triangle, so cutting it does not change its shade.
            const Vector3 n = Normalized(normal);
            Vector3 light = pass.ambient;
            for (const Shine& shine : m_Shines) {
                // Negated because the direction is the way the light travels: 1 when it hits head
                // on, 0 or less from behind. Ambient 0.2 plus a light of 0.5 at 60 degrees gives
                // 0.45.
                const float facing = -Vector3::Dot(n, shine.direction);
                if (facing > 0.0f) {
                    light += shine.color * facing;
                }
            }
            color = Vector3::Scale(color, light);
        }
        // One mean depth of the clipped corners serves both the sorting and the fog.
        float depth = 0.0f;
        for (int i = 0; i < polygon.count; ++i) {
            depth += polygon.corners[i].view.z;
        }
        depth /= static_cast<float>(polygon.count);
        if (m_Settings.fog) {
            const float f = FogFactor(m_Settings, depth);
            const Vector3 fog{m_Settings.fogColor.r, m_Settings.fogColor.g, m_Settings.fogColor.b};
            // Unlit surfaces are fogged too; alpha is not. Lighting may have pushed channels above
            // 1, and they are clamped only in ToByte below.
            color = fog + (color - fog) * f;
        }

        const auto first = static_cast<std::uint32_t>(m_Points.size());
        for (int i = 0; i < polygon.count; ++i) {
            const Vector3 pixel = pass.projection.ToPixel(polygon.corners[i].view);
            m_Points.push_back({pixel.x, pixel.y});
        }
        Face face;
        face.depth = depth;
        face.order = m_Order++;
        face.first = first;
        face.count = static_cast<std::uint32_t>(polygon.count);
        face.color = {ToByte(color.x), ToByte(color.y), ToByte(color.z), alpha};
        m_Faces.push_back(face);
    }
}

} // namespace brumbix::host
