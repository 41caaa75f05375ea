/*
 * Looks up again, by name, the shader of each listed renderer's shared material. Paths read from
 * the settings are kept until OnCreate turns them into renderer handles, and OnStart walks those
 * handles once. LoadRender can swap the list, which affects the shaders only if it is called
 * between those two steps.
 */
#include "game/flow/visual/ResetShader.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/GameObject.h"
#include "host/view3d/Material.h"
#include "host/view3d/MeshRenderer.h"
#include "host/view3d/ShaderLibrary.h"

#include <string>

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(ResetShader);

namespace {

void Rebind(host::MeshRenderer* renderer) {
    host::Material* material = renderer != nullptr ? renderer->GetSharedMaterial() : nullptr;
    if (material == nullptr) {
        return;
    }
    // The logger is optional here: without it a failed lookup still leaves the material untouched,
    // just silently.
    const bool logs = GameEntry::Exists() && GameEntry::HasSlot(ModuleSlot::Logger);
    if (material->ShaderName().empty()) {
        if (logs) {
            GameEntry::Logger().Error("Shader文件丢失");
        }
        return;
    }
    const std::string_view found = host::FindShader(material->ShaderName());
    if (found.empty()) {
        if (logs) {
            GameEntry::Logger().Error("Shader {0} 文件加载失败", material->ShaderName());
        }
        return;
    }
    material->SetShaderName(std::string(found));
}

} // namespace

void ResetShader::ReadSettings(host::ComponentSettings& settings) {
    for (std::string& path : settings.Strings("renderers")) {
        m_Paths.emplace_back(std::move(path));
    }
}

// Each path is remapped so that a copy of the component finds the renderers of its own copy.
void ResetShader::OnCopied(const host::CopyMap& map) {
    for (host::ObjectRef& path : m_Paths) {
        path.OnCopied(map);
    }
}

void ResetShader::OnCreate() {
    for (const host::ObjectRef& path : m_Paths) {
        // A path that leads to no MeshRenderer is dropped without a log.
        if (auto* renderer = path.GetComponent<host::MeshRenderer>(GetGameObject())) {
            renderList.emplace_back(renderer);
        }
    }
}

void ResetShader::LoadRender() {
    renderList.clear();
    for (host::MeshRenderer* renderer : GetGameObject().GetComponentsInChildren<host::MeshRenderer>(true)) {
        renderList.emplace_back(renderer);
    }
}

void ResetShader::OnStart() {
    for (const host::Handle<host::MeshRenderer>& renderer : renderList) {
        // A renderer destroyed since it was listed comes back from its handle as null, which
        // Rebind skips.
        Rebind(renderer.Get());
    }
}

} // namespace brumbix
