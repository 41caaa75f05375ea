/*
 * Shows a part's build-up through its grow material and swaps in the normal material once the part
 * is finished. Take caches the renderer, the grow material and the kind of shader on first use,
 * and the methods that need them call it first. SetProgress then chooses by ShareType and those
 * shader flags how a value becomes visible.
 */
#include "game/flow/human/ReplaceMaterils.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/GameObject.h"
#include "host/view3d/Material.h"
#include "host/view3d/MeshRenderer.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(ReplaceMaterils);

// The renderer, the grow material and m_Taken are not copied, so the copy's first Take looks them
// up on its own object.
ReplaceMaterils::ReplaceMaterils(const ReplaceMaterils& other)
    : CopyableComponent(other), ShareType(other.ShareType) {
    if (other.m_NormalMateril) {
        m_NormalMateril = std::make_shared<host::Material>(*other.m_NormalMateril);
    }
}

void ReplaceMaterils::ReadSettings(host::ComponentSettings& settings) {
    // Checked before the cast, so that no number outside the enum reaches ShareType.
    const int share = settings.Int("shareType", 0);
    if (share < 0 || share > 2) {
        settings.Fail("\"shareType\" must be 0, 1 or 2");
        return;
    }
    ShareType = static_cast<EShareType>(share);
    if (!settings.Has("normalMaterial")) {
        return;
    }
    host::MaterialLoad load = host::ReadMaterial(settings.Json()["normalMaterial"], "\"normalMaterial\"");
    if (!load) {
        settings.Fail(load.error());
        return;
    }
    m_NormalMateril = std::move(load).value();
}

void ReplaceMaterils::Take() {
    if (m_Taken) {
        return;
    }
    // Set before the lookup, so an object without a renderer is searched just once.
    m_Taken = true;
    m_MeshRenderer = GetGameObject().GetComponent<host::MeshRenderer>();
    if (m_MeshRenderer == nullptr) {
        return;
    }
    if (!m_GrowMateril) {
        const host::Material* shared = m_MeshRenderer->GetSharedMaterial();
        // The pointer kept below is read after GetMaterial, so it is whatever material that call
        // leaves on the renderer.
        if (shared != nullptr && shared->ShaderName() == kGrowShader) {
            m_MeshRenderer->GetMaterial();
        }
        m_GrowMateril = m_MeshRenderer->SharedMaterialPtr();
    }
    const std::string shader = m_GrowMateril ? m_GrowMateril->ShaderName() : std::string();
    m_IsGrowShader = shader == kGrowShader;
    m_IsLight = !m_IsGrowShader && shader == kGlowShader;
}

host::Material* ReplaceMaterils::GrowMaterial() {
    Take();
    return m_GrowMateril.get();
}

void ReplaceMaterils::SetProgress(float value) {
    Take();
    if (!m_GrowMateril) {
        return;
    }
    // Alpha wins over the shader kind, while None and Specular act alike here. A glow shader has
    // no partial state: at 0.4 its object is off, at 1 it is on.
    if (ShareType == EShareType::Alpha) {
        m_GrowMateril->SetColor(host::Material::kColor, {1.0f, 1.0f, 1.0f, value});
    } else if (m_IsGrowShader) {
        m_GrowMateril->SetFloat("_Progress", value);
    } else if (m_IsLight) {
        GetGameObject().SetActive(value >= 1.0f);
    }
}

void ReplaceMaterils::ReplaceNormalMateril() {
    Take();
    if (m_MeshRenderer != nullptr && m_NormalMateril) {
        m_MeshRenderer->SetMaterial(m_NormalMateril);
    }
}

void ReplaceMaterils::ReplaceMateril(std::shared_ptr<host::Material> grow,
                                     std::shared_ptr<host::Material> normal) {
    // Comes first because it finds the renderer that the new grow material is put on.
    Take();
    m_GrowMateril = std::move(grow);
    m_NormalMateril = std::move(normal);
    if (m_MeshRenderer != nullptr && m_GrowMateril) {
        m_MeshRenderer->SetMaterial(m_GrowMateril);
    }
    // The flags from Take describe the previous grow material, and SetProgress branches on them. A
    // null grow material clears both.
    const std::string shader = m_GrowMateril ? m_GrowMateril->ShaderName() : std::string();
    m_IsGrowShader = shader == kGrowShader;
    m_IsLight = !m_IsGrowShader && shader == kGlowShader;
}

} // namespace brumbix
