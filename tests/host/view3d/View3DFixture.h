#pragma once

#include "host/scene/World.h"
#include "host/view3d/Camera.h"
#include "host/view3d/Light.h"
#include "host/view3d/Material.h"
#include "host/view3d/MeshFilter.h"
#include "host/view3d/MeshRenderer.h"
#include "host/view3d/View3D.h"

#include <SDL.h>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace brumbix::host {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Within two steps per channel: rounding differs between blend paths.
inline bool Near(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

// A world drawn headless by the software renderer into an ARGB8888 surface, read back by pixels. The
// camera sits at the origin looking along +z over a black background, with full ambient light and no
// lamp, so that a lit surface shows its colour as it is.
class View3DFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 64;

    void SetUp() override {
        m_Surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(m_Surface, nullptr) << SDL_GetError();
        m_Renderer = SDL_CreateSoftwareRenderer(m_Surface);
        ASSERT_NE(m_Renderer, nullptr) << SDL_GetError();
        Reset();
    }

    // An empty world but for the camera, and the settings as at the start.
    void Reset() {
        world.Clear();
        view.Settings() = RenderSettings();
        view.Settings().ambientLight = {1, 1, 1, 1};
        GameObject& eye = world.CreateObject("Main Camera");
        eye.SetTag(Camera::kMainCameraTag);
        camera = &eye.AddComponent<Camera>();
        camera->SetFieldOfView(90.0f);
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor({0, 0, 0, 1});
    }

    void TearDown() override {
        world.Clear();
        if (m_Renderer != nullptr) {
            SDL_DestroyRenderer(m_Renderer);
        }
        if (m_Surface != nullptr) {
            SDL_FreeSurface(m_Surface);
        }
    }

    static std::shared_ptr<Material> MakeMaterial(Vector4 color, std::string shader = "Test/Unlit/Flat") {
        auto material = std::make_shared<Material>(std::move(shader));
        material->SetColor(color);
        return material;
    }

    static std::shared_ptr<const Mesh> BoxMesh(Vector3 size = {1, 1, 1}) {
        std::vector<Vector3> vertices;
        std::vector<MeshTriangle> triangles;
        AppendBox(vertices, triangles, {}, size);
        auto mesh = std::make_shared<Mesh>("Box");
        mesh->AddGroup("Box", vertices, triangles);
        return mesh;
    }

    // A box object with its own material; size is given by the mesh, placement by the transform.
    GameObject& AddBox(const std::string& name, Vector3 position, Vector3 size,
                       std::shared_ptr<Material> material, GameObject* parent = nullptr) {
        GameObject& object = world.CreateObject(name, parent);
        object.GetTransform().SetLocalPosition(position);
        object.AddComponent<MeshFilter>().SetMesh(BoxMesh(size));
        object.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
        return object;
    }

    void Draw() {
        // Something that is not the background, to see whether the camera cleared.
        SDL_SetRenderDrawColor(m_Renderer, 9, 9, 9, 255);
        SDL_RenderClear(m_Renderer);
        view.Render(*m_Renderer, world, kWidth, kHeight);
        SDL_RenderFlush(m_Renderer);
    }

    // x from the left, y from the top.
    Rgb Pixel(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(m_Surface->pixels) + y * m_Surface->pitch;
        Uint32 value = 0;
        std::memcpy(&value, row + x * 4, sizeof value);
        Uint8 r = 0, g = 0, b = 0, a = 0;
        SDL_GetRGBA(value, m_Surface->format, &r, &g, &b, &a);
        return {r, g, b};
    }
    Rgb Center() const { return Pixel(kWidth / 2, kHeight / 2); }
    SDL_Renderer* Renderer() const { return m_Renderer; }

    World world;
    View3D view;
    Camera* camera = nullptr;

private:
    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
};

} // namespace brumbix::host
