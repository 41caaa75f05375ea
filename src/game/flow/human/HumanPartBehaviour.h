#pragma once

#include "framework/core/event/GameEventArgs.h"
#include "framework/core/event/ObjectRef.h"
#include "game/flow/human/HumanPartMeshData.h"
#include "host/scene/Component.h"
#include "host/scene/Handle.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace brumbix {

namespace host {
class Asset;
class GameObject;
} // namespace host

class PartsData;
class RefitData;

// A part group of a vehicle model: its renderers show the bound part record, hidden while the part is
// locked and drawn up to the build-up value of its level progress, painted with the role's paint or an
// equipped paint refit, and replaced by a refit model when one is fitted. It follows the record through
// the session: a level bought, an unlock, a refit fitted or removed shows at once.
// Settings: "meshData": [{"renderer": path from this object, "startValue": 0, "endValue": 1}, ...].
class HumanPartBehaviour final : public host::CopyableComponent<HumanPartBehaviour> {
public:
    static constexpr const char* kRefitPathFormat = "Entity/Part/{0}.prefab";

    HumanPartBehaviour() = default;
    // The copy binds nothing and has no refit model.
    HumanPartBehaviour(const HumanPartBehaviour& other);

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
    // Paints every renderer with GetColorConfig.
    void RefreshPartColor();
    void SetEquipActive(bool active);
    // The equipped paint refit's paint, else the role's.
    std::string GetColorConfig() const;

    // Handlers of RefreshPartLevel (80018), RefreshPartUnlock (80021), RefreshPartEquipStatus (80023),
    // RefitPartEquip (90036) and RefitPartUnload (90037).
    void RefreshPartLevel(ObjectRef sender, const GameEventArgs& e);
    void RefreshPartUnlock(ObjectRef sender, const GameEventArgs& e);
    void RefreshPartEquipStatus(ObjectRef sender, const GameEventArgs& e);
    void OnRefitPartEquip(ObjectRef sender, const GameEventArgs& e);
    void OnRefitPartUnload(ObjectRef sender, const GameEventArgs& e);
    void OnLoadResourceFinish(const std::shared_ptr<host::Asset>& asset);

    std::vector<HumanPartMeshData>& MeshData() { return m_MeshData; }
    host::GameObject* GetRefitPart() const { return mLoadRefitPart.Get(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe(bool on);
    void LoadRefitModel(const RefitData& refit);
    void DropRefitModel();
    void PaintRefitModel();

    std::int32_t m_PartId = 0;
    const PartsData* m_PartData = nullptr;
    std::vector<HumanPartMeshData> m_MeshData;
    const RefitData* mEquipRefitData = nullptr;
    const RefitData* mEquipColor = nullptr;
    host::Handle<host::GameObject> mLoadRefitPart;
    std::string m_AssetPath;
    bool m_isInit = false;
    bool m_Subscribed = false;
};

} // namespace brumbix
