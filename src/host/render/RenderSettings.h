#pragma once

#include "host/render/Color.h"

#include <memory>
#include <vector>

namespace brumbix::host {

class Asset;

enum class AmbientMode { Skybox, Trilight, Flat, Custom };
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
enum class LightmapsMode { NonDirectional, CombinedDirectional };

// One baked lightmap: its colour, direction and shadow-mask textures (each may be none).
struct LightmapData {
    std::shared_ptr<const Asset> lightmapColor;
    std::shared_ptr<const Asset> lightmapDir;
    std::shared_ptr<const Asset> shadowMask;
};

// The lighting of what is shown: skybox, ambient light, fog and the baked lightmaps that renderers sample
// by index. Scene data sets it; the renderer reads it.
struct RenderSettings {
    std::shared_ptr<const Asset> skybox; // a material
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1.0f};
    Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
    Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;

    std::vector<LightmapData> lightmaps;
    LightmapsMode lightmapsMode = LightmapsMode::NonDirectional;
    std::shared_ptr<const Asset> lightProbes; // baked probe set
};

} // namespace brumbix::host
