#pragma once

#include "framework/services/lightmap/RendererInfo.h"
#include "host/render/Color.h"
#include "host/render/RenderSettings.h"

#include <memory>
#include <vector>

namespace brumbix {

// One complete set of baked lighting. The three texture lists are parallel: element i of each belongs to
// lightmap i.
struct SettingProperty {
    std::shared_ptr<const host::Asset> Skybox;
    host::LightmapsMode Mode = host::LightmapsMode::NonDirectional;
    std::vector<std::shared_ptr<const host::Asset>> LightmapsColor;
    std::vector<std::shared_ptr<const host::Asset>> LightmapsDir;
    std::vector<std::shared_ptr<const host::Asset>> ShadowMask;
    std::shared_ptr<const host::Asset> Probes;
    host::Color AmbientColor;
    host::AmbientMode AmbientMode = host::AmbientMode::Skybox;
    host::Color SkyColor;
    host::Color EquatorColor;
    host::Color GroundColor;
    bool UseFog = false;
    host::Color FogColor;
    host::FogMode FogMode = host::FogMode::Linear;
    float FogDensity = 0.0f;
    float LinearFogStartDistance = 0.0f;
    float LinearFogEndDistance = 300.0f;
    std::vector<RendererInfo> RendererInfos;
    RendererInfo TerrainRendererInfo;
};

} // namespace brumbix
