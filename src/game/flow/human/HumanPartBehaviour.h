#pragma once

#include "game/flow/human/HumanPartMeshData.h"
#include "host/scene/Component.h"

#include <cstdint>
#include <vector>

namespace brumbix {

class PartsData;

// A part group of a vehicle model: its renderers show the bound part record, hidden while the part is
// locked and drawn up to the build-up value of its level progress. Until a record is bound every
// renderer shows the first build-up value.
// Settings: "meshData": [{"renderer": path from this object, "startValue": 0, "endValue": 1}, ...].
class HumanPartBehaviour final : public host::CopyableComponent<HumanPartBehaviour> {
public:
    HumanPartBehaviour() = default;

    void ReadSettings(host::ComponentSettings& settings) override;
    void OnCopied(const host::CopyMap& map) override;

    // Binds the record and shows it. The record must outlive the binding (records live in the parts
    // model, which outlives the game scene's model).
    void SetPartData(const PartsData* partData);
    const PartsData* PartData() const { return m_PartData; }
    std::int32_t PartId() const { return m_PartId; }

    void SetPartActive(bool active);
    // Shows the bound record's level progress through the build-up curve.
    void OnRefreshPartLevel();

    std::vector<HumanPartMeshData>& MeshData() { return m_MeshData; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::int32_t m_PartId = 0;
    const PartsData* m_PartData = nullptr;
    std::vector<HumanPartMeshData> m_MeshData;
};

} // namespace brumbix
