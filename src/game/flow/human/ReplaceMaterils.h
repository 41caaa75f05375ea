#pragma once

#include "host/scene/Component.h"

#include <memory>

namespace brumbix {

namespace host {
class Material;
class MeshRenderer;
} // namespace host

// How a grow material shows its build-up.
enum class EShareType : int { None = 0, Specular = 1, Alpha = 2 };

// The two looks of one renderer of a part group: the grow material, which shows the build-up, and the
// normal material, which the finished part wears (and which paint is written to).
// Settings: "normalMaterial" (a material object as Material.h reads it), "shareType" (0, 1 or 2).
class ReplaceMaterils final : public host::CopyableComponent<ReplaceMaterils> {
public:
    static constexpr const char* kGrowShader = "RuziZazi/mesh_specular";
    static constexpr const char* kGlowShader = "VorsketShader/UNLIT/fx_glows";

    ReplaceMaterils() = default;
    // The copy gets a normal material of its own, so that painting one model paints no other.
    ReplaceMaterils(const ReplaceMaterils& other);

    void ReadSettings(host::ComponentSettings& settings) override;

    void SetProgress(float value);
    // Puts the normal material on the renderer, when there is one.
    void ReplaceNormalMateril();
    void ReplaceMateril(std::shared_ptr<host::Material> grow, std::shared_ptr<host::Material> normal);

    host::Material* GrowMaterial();
    host::Material* NormalMaterial() const { return m_NormalMateril.get(); }
    bool IsGrowShader() { return (Take(), m_IsGrowShader); }
    bool IsLight() { return (Take(), m_IsLight); }

    EShareType ShareType = EShareType::None;

protected:
    void OnCreate() override { Take(); }

private:
    // Takes the renderer and its grow material once; safe to call before OnCreate has run.
    void Take();

    std::shared_ptr<host::Material> m_GrowMateril;
    std::shared_ptr<host::Material> m_NormalMateril;
    host::MeshRenderer* m_MeshRenderer = nullptr;
    bool m_Taken = false;
    bool m_IsGrowShader = false;
    bool m_IsLight = false;
};

} // namespace brumbix
