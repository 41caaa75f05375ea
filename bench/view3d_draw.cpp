// A vehicle-sized scene (60 parts, about 3,000 triangles, some half built, some glass) turned a little
// each frame, sorted and drawn into a 540x960 software target, the rasteriser's work included (the
// software renderer draws each call at once). A frame allocates nothing of ours.
#include "CountingAllocator.h"
#include "host/scene/World.h"
#include "host/view3d/Camera.h"
#include "host/view3d/Light.h"
#include "host/view3d/MeshFilter.h"
#include "host/view3d/MeshRenderer.h"
#include "host/view3d/View3D.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace brumbix::host {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kParts = 60;

// Even and odd parts get different shapes of nearly equal weight. Over 60 parts that is 30 x 48 +
// 30 x 52 = 3,000 triangles.
std::shared_ptr<const Mesh> PartMesh(int part) {
    std::vector<Vector3> vertices;
    std::vector<MeshTriangle> triangles;
    if (part % 2 == 0) {
        // Four boxes: 48 triangles.
        for (int i = 0; i < 4; ++i) {
            AppendBox(vertices, triangles, {0.3f * static_cast<float>(i), 0, 0}, {0.25f, 0.4f, 0.6f},
                      {0, 10.0f * static_cast<float>(i), 0});
        }
    } else {
        // A wheel of 13 sides: 52 triangles.
        AppendCylinder(vertices, triangles, {}, 0.35f, 0.25f, 0, 13);
    }
    auto mesh = std::make_shared<Mesh>("Part");
    mesh->AddGroup("Part", vertices, triangles);
    return mesh;
}

struct Scene {
    World world;
    // Parent of every part and owned by world; turning this one transform turns the whole model.
    GameObject* model = nullptr;
    std::size_t triangles = 0;

    Scene() {
        GameObject& eye = world.CreateObject("Main Camera");
        eye.GetTransform().SetLocalPosition({0, 2, -9});
        eye.GetTransform().SetLocalEulerAngles({10, 0, 0});
        Camera& camera = eye.AddComponent<Camera>();
        camera.SetFieldOfView(40);
        camera.SetClearFlags(CameraClearFlags::SolidColor);
        GameObject& sun = world.CreateObject("Sun");
        sun.GetTransform().SetLocalEulerAngles({50, -30, 0});
        sun.AddComponent<Light>();

        model = &world.CreateObject("Car");
        for (int part = 0; part < kParts; ++part) {
            GameObject& object = world.CreateObject("Part", model);
            // The three indices form a grid of 6 x 5 x 2 places, one for each part. Part 47 has
            // column 5, row 7 % 5 = 2 and layer 1, which puts it at x 1.5, y 1.0, z 0.75.
            const float x = static_cast<float>(part % 6) - 2.5f;
            const float y = static_cast<float>((part / 6) % 5) * 0.5f;
            const float z = static_cast<float>(part / 30) * 1.5f - 0.75f;
            object.GetTransform().SetLocalPosition({x * 0.6f, y, z});
            auto mesh = PartMesh(part);
            // Read before the mesh is moved into its filter on the next line, after which the
            // pointer is empty.
            triangles += mesh->Whole().triangleCount;
            object.AddComponent<MeshFilter>().SetMesh(std::move(mesh));
            // Parts 3, 13, 23 and so on to 53: six in all, with their own shader and half alpha.
            const bool glass = part % 10 == 3;
            auto material =
                std::make_shared<Material>(glass ? "VorsketShader/UNLIT/carglass" : "RuziZazi/mesh_specular");
            material->SetColor({0.2f + 0.01f * static_cast<float>(part), 0.5f, 0.8f, glass ? 0.5f : 1.0f});
            // Fifteen parts, 1, 5, 9 up to 57. Parts 13, 33 and 53 are glass as well, so both
            // cases also occur together.
            if (part % 4 == 1) {
                material->SetFloat("_Progress", 0.6f);
            }
            object.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
        }
    }
};

// The renderer draws into the surface, so surface is declared and made first and freed last. If
// the surface fails the renderer stays null, so testing the renderer covers both; SDL_FreeSurface
// accepts null.
struct Target {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    ~Target() {
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        SDL_FreeSurface(surface);
    }
};

void BM_View3DVehicle(benchmark::State& state) {
    Scene scene;
    Target target;
    if (target.renderer == nullptr) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    View3D view;
    float angle = 0;
    // Turns the model one more degree on each call, so no frame repeats the angle of the one
    // before. The flush makes SDL carry out whatever it has queued, which keeps that drawing
    // inside the frame being timed.
    const auto frame = [&] {
        angle += 1.0f;
        scene.model->GetTransform().SetLocalEulerAngles({0, angle, 0});
        view.Render(*target.renderer, scene.world, kWidth, kHeight);
        SDL_RenderFlush(target.renderer);
    };
    // One frame before the count starts, so that buffers made on first use are not charged to the
    // measured frames.
    frame();
    const long before = bench::Allocations();
    for (auto _ : state) {
        frame();
    }
    // kAvgIterations divides the total by the number of iterations: 50 allocations over 1,000
    // frames would show as 0.05, so even a rare one is visible.
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(bench::Allocations() - before),
                                                        benchmark::Counter::kAvgIterations);
    state.counters["triangles"] = static_cast<double>(scene.triangles);
    state.counters["drawn"] = static_cast<double>(view.TrianglesDrawn());
    // Empties the world while view and target still exist; left to the destructors, those two
    // would go first, as they were declared later.
    scene.world.Clear();
}
BENCHMARK(BM_View3DVehicle)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace brumbix::host
