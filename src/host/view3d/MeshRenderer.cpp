/*
 * Holds the material a renderer draws with and tracks whether it is shared or the renderer's own.
 * GetMaterial clones a shared material once and then keeps returning that clone, until
 * SetSharedMaterial puts a shared one back.
 */
#include "host/view3d/MeshRenderer.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"

namespace brumbix::host {

BRUMBIX_REGISTER_COMPONENT(MeshRenderer);

// m_OwnMaterial is left out on purpose of the list and starts false, so the copy's first
// GetMaterial clones the material instead of changing the original's.
MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : CopyableComponent(other), m_Material(other.m_Material), m_MaterialPath(other.m_MaterialPath) {}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    m_Material = std::move(material);
    m_OwnMaterial = false;
}

Material& MeshRenderer::GetMaterial() {
    if (!m_OwnMaterial) {
        m_Material = m_Material ? std::make_shared<Material>(*m_Material) : std::make_shared<Material>();
        m_OwnMaterial = true;
    }
    return *m_Material;
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    m_Material = std::move(material);
    // Null does not count as owned: GetMaterial then makes a new material rather than
    // dereferencing null.
    m_OwnMaterial = m_Material != nullptr;
}

void MeshRenderer::ReadSettings(ComponentSettings& settings) {
    if (!settings.Has("material")) {
        return;
    }
    const nlohmann::json& material = settings.Json().find("material").value();
    if (material.is_string()) {
        m_MaterialPath = material.get<std::string>();
        return;
    }
    MaterialLoad load = ReadMaterial(material, "\"material\"");
    if (!load) {
        settings.Fail(load.error());
        return;
    }
    SetSharedMaterial(std::move(load).value());
}

} // namespace brumbix::host
