#pragma once

#include "host/scene/Component.h"
#include "host/scene/Routine.h"

#include <memory>
#include <string_view>

namespace brumbix {

namespace host {
class Material;
class MeshRenderer;
} // namespace host

// The renderer of a refit model: its normal look, and a short flash (the grow material's "_TintColor"
// alpha falling from maxGrowLevel to minGrowLevel in about a third of a second) when a refit is fitted.
// Settings: "normalMaterial", "growMaterial" (material objects as Material.h reads them).
class PartFXMaterils final : public host::CopyableComponent<PartFXMaterils> {
public:
    PartFXMaterils() = default;
    // The copy paints and flashes materials of its own.
    PartFXMaterils(const PartFXMaterils& other);

    void ReadSettings(host::ComponentSettings& settings) override;

    void ResetCarColor(std::string_view paint);
    void NormalMaterial();
    void PlayGrowAnim();

    float maxGrowLevel = 0.5f;
    float minGrowLevel = 0.17f;
    float growLevel = 0.0f;

    host::Material* GetNormalMaterial() const { return m_NormalMateril.get(); }
    host::Material* GetGrowMaterial() const { return m_GrowMateril.get(); }

private:
    host::Routine Flash();
    host::MeshRenderer* Renderer() const;

    std::shared_ptr<host::Material> m_NormalMateril;
    std::shared_ptr<host::Material> m_GrowMateril;
};

} // namespace brumbix
