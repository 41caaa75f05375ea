#pragma once

#include "host/render/Renderer.h"
#include "host/render/Vector4.h"
#include "host/scene/Component.h"
#include "host/view3d/Material.h"

#include <memory>
#include <string>

namespace brumbix::host {

// Draws the mesh of the MeshFilter on the same object with one material. Copies of the object (templates
// instantiated) share the material; GetMaterial gives this renderer a copy of its own first.
class MeshRenderer : public CopyableComponent<MeshRenderer, Renderer> {
public:
    MeshRenderer() = default;
    // The copy shares the material; none of it is the copy's own.
    MeshRenderer(const MeshRenderer& other);

    // Null when none is set (drawn as opaque white).
    Material* GetSharedMaterial() const { return m_Material.get(); }
    const std::shared_ptr<Material>& SharedMaterialPtr() const { return m_Material; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // The renderer's own material: on first use a copy of the shared one (or a new one) takes its place,
    // so that what is set on it shows on this renderer only.
    Material& GetMaterial();
    // Puts a material in place; it counts as this renderer's own.
    void SetMaterial(std::shared_ptr<Material> material);

    // A material a template names by asset path: kept for the asset side to resolve.
    const std::string& MaterialPath() const { return m_MaterialPath; }

    // Settings: "material" (an object in the format of Material.h, or an asset path).
    void ReadSettings(ComponentSettings& settings) override;

private:
    std::shared_ptr<Material> m_Material;
    bool m_OwnMaterial = false;
    std::string m_MaterialPath;
};

} // namespace brumbix::host
