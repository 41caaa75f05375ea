/*
 * A config component replaces the scene's lighting with its own set when it is created, and keeps
 * a snapshot of what it replaced. The fixture puts a day lighting in force and builds an inactive
 * level; Night makes the replacing set, and Show attaches it and activates the level, which
 * triggers the change. Tests then compare the global render settings, the renderers and the
 * terrain with the set, and again with the day values after a restore. Sets that are missing,
 * without textures or of uneven length are covered as well.
 */
#include "framework/services/lightmap/LightmapConfig.h"

#include "framework/services/ScriptedAssets.h"
#include "host/asset/TextAsset.h"
#include "host/render/RenderSettings.h"
#include "host/render/Renderer.h"
#include "host/scene/GameObject.h"
#include "host/scene/World.h"
#include "host/view3d/MeshRenderer.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace brumbix {
namespace {

// Stands in for a texture or a material: only identity matters here.
std::shared_ptr<const host::Asset> Texture(const std::string& name) {
    // Each call makes a new object and comparisons go by pointer, so two textures of the same name
    // differ. Tests therefore compare with the stored pointer instead of building the texture
    // again.
    return std::make_shared<host::TextAsset>(name, "");
}

// A scene root with three mesh renderers (one sampling no lightmap, one on an inactive child) and a
// terrain, under the lighting already in force: two lightmaps, no fog.
class LightmapConfigTest : public test::ScriptedAssetsFixture {
protected:
    void SetUp() override {
        ScriptedAssetsFixture::SetUp();
        host::RenderSettings& render = Host().Render();
        render.skybox = Texture("Day");
        render.ambientLight = {0.1f, 0.1f, 0.1f, 1.0f};
        render.fog = false;
        // The second lightmap has a colour map alone; its null direction and shadow-mask maps
        // still have to take a slot in the snapshot.
        render.lightmaps = {{Texture("C0"), Texture("D0"), Texture("S0")}, {Texture("C1"), nullptr, nullptr}};

        m_Root = &Host().SceneWorld().CreateObject("Level");
        // Kept inactive while it is built, so that a config added later is not created before Show
        // activates the level.
        m_Root->SetActive(false);
        m_Lit = &AddRenderer("Lit", 0, {0.5f, 0.5f, 0.0f, 0.0f});
        m_Unlit = &AddRenderer("Unlit", -1, {1.0f, 1.0f, 0.0f, 0.0f});
        m_Hidden = &AddRenderer("Hidden", 1, {0.25f, 0.25f, 0.5f, 0.5f});
        // Inactive in its own right, so it stays hidden after the root is activated and shows
        // whether the snapshot reaches inactive children.
        m_Hidden->GetGameObject().SetActive(false);
        auto& ground = m_Root->CreateChild("Ground").AddComponent<host::Terrain>();
        ground.SetLightmapIndex(1);
        ground.SetLightmapScaleOffset({2.0f, 2.0f, 0.0f, 0.0f});
        m_Terrain = &ground;
    }

    // Children are added in call order, and the test of the snapshot relies on it: Lit is expected
    // before Hidden.
    host::MeshRenderer& AddRenderer(const std::string& name, int index, host::Vector4 scaleOffset) {
        auto& renderer = m_Root->CreateChild(name).AddComponent<host::MeshRenderer>();
        renderer.SetLightmapIndex(index);
        renderer.SetLightmapScaleOffset(scaleOffset);
        return renderer;
    }

    // The night set: one lightmap, fog, the lit renderer moved to lightmap 0 at another place.
    std::unique_ptr<SettingProperty> Night() {
        auto night = std::make_unique<SettingProperty>();
        night->Skybox = Texture("Night");
        night->AmbientColor = {0.0f, 0.0f, 0.2f, 1.0f};
        night->AmbientMode = host::AmbientMode::Trilight;
        night->SkyColor = {0.0f, 0.0f, 0.3f, 1.0f};
        night->EquatorColor = {0.0f, 0.1f, 0.1f, 1.0f};
        night->GroundColor = {0.1f, 0.0f, 0.0f, 1.0f};
        night->UseFog = true;
        night->FogColor = {0.2f, 0.2f, 0.2f, 1.0f};
        night->FogMode = host::FogMode::Linear;
        night->FogDensity = 0.5f;
        night->LinearFogStartDistance = 10.0f;
        night->LinearFogEndDistance = 90.0f;
        // The three map lists belong together by index and must have equal length. A lightmap
        // without a shadow mask still needs its null entry, or the set is refused.
        night->LightmapsColor = {Texture("NC0")};
        night->LightmapsDir = {Texture("ND0")};
        night->ShadowMask = {nullptr};
        // Names Lit alone, so Unlit and Hidden must keep their values when the set is applied.
        night->RendererInfos = {{m_Lit, 0, {0.1f, 0.1f, 0.9f, 0.9f}}};
        night->TerrainRendererInfo.LightmapIndex = 0;
        night->TerrainRendererInfo.LightmapOffsetScale = {3.0f, 3.0f, 0.0f, 0.0f};
        return night;
    }

    // Attaches a config with the set and lets the object be created.
    LightmapConfig& Show(std::unique_ptr<SettingProperty> setting) {
        auto config = std::make_unique<LightmapConfig>();
        // The set has to be in place before activation, because the component reads it when it is
        // created. A null set is accepted.
        config->SetSetting(std::move(setting));
        // Ownership moves to the level here; from now on the component is reached through the
        // returned pointer.
        auto* added = static_cast<LightmapConfig*>(m_Root->AddComponent(std::move(config)));
        m_Root->SetActive(true);
        return *added;
    }

    host::GameObject* m_Root = nullptr;
    host::MeshRenderer* m_Lit = nullptr;
    host::MeshRenderer* m_Unlit = nullptr;
    host::MeshRenderer* m_Hidden = nullptr;
    host::Terrain* m_Terrain = nullptr;
};

TEST_F(LightmapConfigTest, CreatedWithASetItShowsItAndKeepsWhatWasInForce) {
    // A copy by value, so it keeps the day lighting, while the reference below follows each
    // change.
    const auto day = Host().Render();
    LightmapConfig& config = Show(Night());
    const host::RenderSettings& render = Host().Render();
    EXPECT_EQ(render.skybox, config.Setting()->Skybox);
    EXPECT_EQ(render.ambientLight, (host::Color{0.0f, 0.0f, 0.2f, 1.0f}));
    EXPECT_EQ(render.ambientMode, host::AmbientMode::Trilight);
    EXPECT_EQ(render.ambientSkyColor, (host::Color{0.0f, 0.0f, 0.3f, 1.0f}));
    EXPECT_EQ(render.ambientEquatorColor, (host::Color{0.0f, 0.1f, 0.1f, 1.0f}));
    EXPECT_EQ(render.ambientGroundColor, (host::Color{0.1f, 0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(render.fog);
    EXPECT_EQ(render.fogColor, (host::Color{0.2f, 0.2f, 0.2f, 1.0f}));
    EXPECT_EQ(render.fogMode, host::FogMode::Linear);
    EXPECT_EQ(render.fogDensity, 0.5f);
    EXPECT_EQ(render.fogStartDistance, 10.0f);
    EXPECT_EQ(render.fogEndDistance, 90.0f);
    // The list is replaced, not merged: two day lightmaps give way to one.
    ASSERT_EQ(render.lightmaps.size(), 1u);
    EXPECT_EQ(render.lightmaps[0].lightmapColor, config.Setting()->LightmapsColor[0]);
    EXPECT_EQ(render.lightmaps[0].lightmapDir, config.Setting()->LightmapsDir[0]);
    EXPECT_EQ(render.lightmaps[0].shadowMask, nullptr);
    EXPECT_EQ(m_Lit->LightmapIndex(), 0);
    EXPECT_EQ(m_Lit->LightmapScaleOffset(), (host::Vector4{0.1f, 0.1f, 0.9f, 0.9f}));
    EXPECT_EQ(m_Unlit->LightmapIndex(), -1) << "not in the set: left alone";
    EXPECT_EQ(m_Hidden->LightmapIndex(), 1);
    EXPECT_EQ(m_Terrain->LightmapIndex(), 0);
    EXPECT_EQ(m_Terrain->LightmapScaleOffset(), (host::Vector4{3.0f, 3.0f, 0.0f, 0.0f}));

    // The snapshot holds the lighting from before the set was applied. The two day lightmaps are
    // split into three lists of two entries each, nulls included.
    const SettingProperty* before = config.OriginalSetting();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->Skybox, day.skybox);
    EXPECT_FALSE(before->UseFog);
    ASSERT_EQ(before->LightmapsColor.size(), 2u);
    ASSERT_EQ(before->LightmapsDir.size(), 2u);
    ASSERT_EQ(before->ShadowMask.size(), 2u);
    EXPECT_EQ(before->LightmapsColor[1], day.lightmaps[1].lightmapColor);
    EXPECT_EQ(before->ShadowMask[0], day.lightmaps[0].shadowMask);
    // Of the three renderers, Unlit has index -1 and is left out, which leaves Lit at 0 and Hidden
    // at 1.
    ASSERT_EQ(before->RendererInfos.size(), 2u) << "only renderers that sample a lightmap, inactive ones too";
    EXPECT_EQ(before->RendererInfos[0].renderer.Get(), m_Lit);
    EXPECT_EQ(before->RendererInfos[0].LightmapIndex, 0);
    EXPECT_EQ(before->RendererInfos[0].LightmapOffsetScale, (host::Vector4{0.5f, 0.5f, 0.0f, 0.0f}));
    EXPECT_EQ(before->RendererInfos[1].renderer.Get(), m_Hidden);
    EXPECT_EQ(before->TerrainRendererInfo.LightmapIndex, 1);

    // Restoring applies the snapshot, so render settings, Lit and the terrain go back to their day
    // values.
    config.RestoreLightmapConfig();
    EXPECT_EQ(Host().Render().skybox, day.skybox);
    EXPECT_FALSE(Host().Render().fog);
    EXPECT_EQ(Host().Render().lightmaps.size(), 2u);
    EXPECT_EQ(Host().Render().lightmaps[0].lightmapDir, day.lightmaps[0].lightmapDir);
    EXPECT_EQ(m_Lit->LightmapScaleOffset(), (host::Vector4{0.5f, 0.5f, 0.0f, 0.0f}));
    EXPECT_EQ(m_Terrain->LightmapIndex(), 1);
    EXPECT_EQ(m_Terrain->LightmapScaleOffset(), (host::Vector4{2.0f, 2.0f, 0.0f, 0.0f}));
}

TEST_F(LightmapConfigTest, ASetWithoutLightmapTexturesClearsTheLightmaps) {
    auto bare = Night();
    // All three lists are emptied together: their lengths still agree, so the set is accepted and
    // the two day lightmaps go.
    bare->LightmapsColor.clear();
    bare->LightmapsDir.clear();
    bare->ShadowMask.clear();
    Show(std::move(bare));
    EXPECT_TRUE(Host().Render().lightmaps.empty());
    EXPECT_TRUE(Host().Render().fog) << "the rest of the set still shows";
}

TEST_F(LightmapConfigTest, WithoutATerrainItsInfoIsNeitherReadNorApplied) {
    // Must come before Show, so that the component finds no terrain when it takes its snapshot.
    // m_Terrain dangles from here on and must not be used.
    Host().SceneWorld().DestroyImmediate(&m_Terrain->GetGameObject());
    LightmapConfig& config = Show(Night());
    // The values of an info nobody filled in: index -1, scale 1 and offset 0, not the ground's
    // earlier index 1.
    EXPECT_EQ(config.OriginalSetting()->TerrainRendererInfo.LightmapIndex, -1);
    EXPECT_EQ(config.OriginalSetting()->TerrainRendererInfo.LightmapOffsetScale,
              (host::Vector4{1.0f, 1.0f, 0.0f, 0.0f}));
    config.RestoreLightmapConfig();
    EXPECT_EQ(Host().Render().lightmaps.size(), 2u);
}

TEST_F(LightmapConfigTest, NoSetChangesNothingAndAShortSetIsRefused) {
    const auto day = Host().Render();
    LightmapConfig& none = Show(nullptr);
    EXPECT_EQ(none.OriginalSetting(), nullptr);
    // Without a snapshot there is nothing to put back, so the call leaves the lighting as it is.
    none.RestoreLightmapConfig();
    EXPECT_EQ(Host().Render().skybox, day.skybox);

    // One list is shortened per pass: first 1 colour, 0 direction and 1 shadow-mask maps, then 1,
    // 1 and 0.
    for (const bool shortDirections : {true, false}) {
        auto broken = Night();
        (shortDirections ? broken->LightmapsDir : broken->ShadowMask).clear();
        none.ApplyConfig(*broken);
        // The lengths have to be checked before anything is written; otherwise the night skybox
        // would already show here.
        EXPECT_EQ(Host().Render().skybox, day.skybox) << "refused whole";
        EXPECT_EQ(Host().Render().lightmaps.size(), 2u);
        EXPECT_EQ(m_Lit->LightmapIndex(), 0);
    }
    EXPECT_TRUE(Logged("Lightmap set of 'Level' has 1 colour maps but 0 direction and 1 shadow-mask maps"));
}

} // namespace
} // namespace brumbix
