/*
 * Swaps a stored set of baked lighting into the host's render settings and can put the earlier
 * lighting back. Creation leads to SwichLightmapConfig, which captures what is in force through
 * ReadSettings and then writes the stored set through ApplyConfig. RestoreLightmapConfig feeds
 * that capture to the same ApplyConfig, so it does nothing until a switch has taken place. The
 * render settings are the host's own object, not a copy, so the writes take effect beyond this
 * component.
 */
#include "framework/services/lightmap/LightmapConfig.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "host/HostServices.h"
#include "host/render/RenderSettings.h"
#include "host/render/Renderer.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/GameObject.h"
#include "host/view3d/MeshRenderer.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(LightmapConfig);

// The stored set is held by unique_ptr, so it is copied by value and the two components never
// share one. m_OriginalSetting is left empty: a copy has replaced nothing yet and captures its own
// original when it switches.
LightmapConfig::LightmapConfig(const LightmapConfig& other) : host::Component(other) {
    if (other.m_Setting != nullptr) {
        m_Setting = std::make_unique<SettingProperty>(*other.m_Setting);
    }
}

std::unique_ptr<host::Component> LightmapConfig::Clone() const {
    return std::make_unique<LightmapConfig>(*this);
}

host::RenderSettings& LightmapConfig::Current() {
    return GameEntry::Host().Render();
}

void LightmapConfig::OnCreate() {
    SwichLightmapConfig();
}

void LightmapConfig::SwichLightmapConfig() {
    if (m_Setting == nullptr) {
        return;
    }
    // The capture must come before ApplyConfig, which overwrites the same render settings; in the
    // other order the "original" would be the new set. It goes into a fresh SettingProperty
    // because ReadSettings appends to the renderer list without emptying it.
    m_OriginalSetting = std::make_unique<SettingProperty>();
    ReadSettings(*m_OriginalSetting);
    ApplyConfig(*m_Setting);
}

void LightmapConfig::RestoreLightmapConfig() {
    if (m_OriginalSetting != nullptr) {
        ApplyConfig(*m_OriginalSetting);
    }
}

void LightmapConfig::ApplyConfig(const SettingProperty& prop) {
    // The colour list sets the number of lightmaps. The check stands before the first write, so a
    // refused set leaves the lighting as it was. With 3 colour and 2 direction maps the set is
    // refused; with 2 colour and 3 direction maps it passes and the third direction map is
    // ignored.
    const std::size_t count = prop.LightmapsColor.size();
    if (prop.LightmapsDir.size() < count || prop.ShadowMask.size() < count) {
        GameEntry::Logger().Error("Lightmap set of '{0}' has {1} colour maps but {2} direction and {3} "
                                  "shadow-mask maps; it is not shown",
                                  GetGameObject().Name(), count, prop.LightmapsDir.size(),
                                  prop.ShadowMask.size());
        return;
    }
    host::RenderSettings& render = Current();
    render.skybox = prop.Skybox;
    render.ambientLight = prop.AmbientColor;
    render.fog = prop.UseFog;
    render.fogColor = prop.FogColor;
    render.fogMode = prop.FogMode;
    render.fogDensity = prop.FogDensity;
    render.fogStartDistance = prop.LinearFogStartDistance;
    render.fogEndDistance = prop.LinearFogEndDistance;
    render.ambientMode = prop.AmbientMode;
    render.ambientSkyColor = prop.SkyColor;
    render.ambientEquatorColor = prop.EquatorColor;
    render.ambientGroundColor = prop.GroundColor;

    // The old lightmaps are dropped first, so the indices assigned below count from the start of
    // this set. A set without colour maps leaves the list empty.
    render.lightmaps.clear();
    for (std::size_t i = 0; i < count; ++i) {
        render.lightmaps.push_back({prop.LightmapsColor[i], prop.LightmapsDir[i], prop.ShadowMask[i]});
    }
    for (const RendererInfo& info : prop.RendererInfos) {
        // A handle that gives no renderer is skipped, and the rest of the set is still applied.
        if (host::Renderer* renderer = info.renderer.Get()) {
            renderer->SetLightmapIndex(info.LightmapIndex);
            renderer->SetLightmapScaleOffset(info.LightmapOffsetScale);
        }
    }
    if (auto* terrain = GetGameObject().GetComponentInChildren<host::Terrain>(true)) {
        terrain->SetLightmapIndex(prop.TerrainRendererInfo.LightmapIndex);
        terrain->SetLightmapScaleOffset(prop.TerrainRendererInfo.LightmapOffsetScale);
    }
}

void LightmapConfig::ReadSettings(SettingProperty& prop) {
    const host::RenderSettings& render = Current();
    prop.Skybox = render.skybox;
    prop.AmbientColor = render.ambientLight;
    prop.UseFog = render.fog;
    prop.FogColor = render.fogColor;
    prop.FogMode = render.fogMode;
    prop.FogDensity = render.fogDensity;
    prop.LinearFogStartDistance = render.fogStartDistance;
    prop.LinearFogEndDistance = render.fogEndDistance;
    prop.AmbientMode = render.ambientMode;
    prop.SkyColor = render.ambientSkyColor;
    prop.EquatorColor = render.ambientEquatorColor;
    prop.GroundColor = render.ambientGroundColor;

    // All three lists get the same length, so a set read here passes the length check in
    // ApplyConfig.
    prop.LightmapsColor.resize(render.lightmaps.size());
    prop.LightmapsDir.resize(render.lightmaps.size());
    prop.ShadowMask.resize(render.lightmaps.size());
    for (std::size_t i = 0; i < render.lightmaps.size(); ++i) {
        prop.LightmapsColor[i] = render.lightmaps[i].lightmapColor;
        prop.LightmapsDir[i] = render.lightmaps[i].lightmapDir;
        prop.ShadowMask[i] = render.lightmaps[i].shadowMask;
    }
    for (host::MeshRenderer* renderer : GetGameObject().GetComponentsInChildren<host::MeshRenderer>(true)) {
        // An index of -1 marks a renderer without a lightmap; it gets no entry, so applying this
        // set later does not touch it.
        if (renderer->LightmapIndex() != -1) {
            prop.RendererInfos.push_back(
                {renderer, renderer->LightmapIndex(), renderer->LightmapScaleOffset()});
        }
    }
    if (auto* terrain = GetGameObject().GetComponentInChildren<host::Terrain>(true)) {
        prop.TerrainRendererInfo = {};
        prop.TerrainRendererInfo.LightmapIndex = terrain->LightmapIndex();
        prop.TerrainRendererInfo.LightmapOffsetScale = terrain->LightmapScaleOffset();
    }
}

} // namespace brumbix
