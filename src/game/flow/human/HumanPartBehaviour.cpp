/*
 * Shows one part of the character, either by its own meshes with build-up progress and paint or by
 * a refit model loaded in their place. SetPartData supplies the record, and events then bring
 * changes of level, lock, equipment and refit, which the handlers filter by the ids in the event.
 * The paint comes from the equipped colour refit or else from the role's table row, and it goes to
 * the part's own materials and to the refit model alike. m_AssetPath names the refit asset wanted
 * or held, and so decides whether a load answer is accepted and what to unload on a change. A
 * refit load opens the loading screen, and its answer closes it on every route.
 */
#include "game/flow/human/HumanPartBehaviour.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/services/pool/PoolTemplate.h"
#include "framework/services/resource/ResourceManager.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "game/flow/human/CarPaint.h"
#include "game/flow/human/HumanManager.h"
#include "game/flow/human/PartFXMaterils.h"
#include "game/flow/human/ReplaceMaterils.h"
#include "game/flow/sound/SoundDefine.h"
#include "game/flow/sound/SoundManagerExtend.h"
#include "game/state/event/EventArgs.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/parts/PartsData.h"
#include "game/state/refit/RefitData.h"
#include "game/state/refit/RefitModel.h"
#include "game/state/table/RemouldTable.h"
#include "game/state/table/RoleTable.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/GameObject.h"

#include <nlohmann/json.hpp>
#include <string>

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(HumanPartBehaviour);

namespace {

bool EventsReachable() {
    return GameEntry::Exists() && GameEntry::HasSlot(ModuleSlot::Event);
}

// Gives null while the entry or its model module is not up, so callers treat that like having no
// refits.
RefitModel* Refits() {
    return GameEntry::Exists() && GameEntry::HasSlot(ModuleSlot::Model)
               ? GameEntry::Model().GetModel<RefitModel>()
               : nullptr;
}

} // namespace

// Only the mesh entries are taken from the source. The part record, the refit and its asset path
// are not, so a copy needs its own SetPartData call.
HumanPartBehaviour::HumanPartBehaviour(const HumanPartBehaviour& other)
    : CopyableComponent(other), m_MeshData(other.m_MeshData) {}

// Reading stops at the first bad entry, with a message that carries its zero-based index: a second
// entry without a renderer reports "meshData"[1]. Entries before it have already been added to the
// list.
void HumanPartBehaviour::ReadSettings(host::ComponentSettings& settings) {
    if (!settings.Has("meshData")) {
        return;
    }
    const nlohmann::json& list = settings.Json()["meshData"];
    if (!list.is_array()) {
        settings.Fail("\"meshData\" must be a list");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        const std::string where = "\"meshData\"[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            settings.Fail(where + " must be an object");
            return;
        }
        const auto renderer = entry.find("renderer");
        if (renderer == entry.end() || !renderer->is_string() || renderer->get<std::string>().empty()) {
            settings.Fail(where + " needs a \"renderer\" path");
            return;
        }
        // The two values default to 0 and 1 separately, so an entry that gives only an endValue of
        // 0.5 runs from 0 to 0.5.
        float values[2] = {0.0f, 1.0f};
        const char* keys[2] = {"startValue", "endValue"};
        for (int k = 0; k < 2; ++k) {
            const auto value = entry.find(keys[k]);
            if (value == entry.end()) {
                continue;
            }
            if (!value->is_number()) {
                settings.Fail(where + " \"" + keys[k] + "\" must be a number");
                return;
            }
            values[k] = value->get<float>();
        }
        // Unknown keys are refused so that a misspelt one, such as "endvalue", is reported instead
        // of quietly leaving the default in force.
        for (const auto& item : entry.items()) {
            if (item.key() != "renderer" && item.key() != "startValue" && item.key() != "endValue") {
                settings.Fail(where + " has an unknown key \"" + item.key() + "\"");
                return;
            }
        }
        m_MeshData.emplace_back(renderer->get<std::string>(), values[0], values[1]);
    }
}

void HumanPartBehaviour::OnCopied(const host::CopyMap& map) {
    for (HumanPartMeshData& entry : m_MeshData) {
        entry.OnCopied(map);
    }
}

void HumanPartBehaviour::OnCreate() {
    for (HumanPartMeshData& entry : m_MeshData) {
        // Entries start at 0; the real value comes with SetPartData, or with the unlock event for
        // a part that is still locked.
        entry.Init(GetGameObject(), 0.0f);
    }
}

void HumanPartBehaviour::OnEnable() {
    Subscribe(true);
}

void HumanPartBehaviour::OnDisable() {
    Subscribe(false);
}

void HumanPartBehaviour::OnDestroy() {
    // Does nothing if OnDisable has already unsubscribed, because m_Subscribed is then false.
    Subscribe(false);
    if (!m_AssetPath.empty() && GameEntry::Exists() && GameEntry::HasSlot(ModuleSlot::Resource)) {
        GameEntry::Resource().UnloadAsset(m_AssetPath);
    }
    m_AssetPath.clear();
    m_PartData = nullptr;
    m_PartId = 0;
    mEquipRefitData = nullptr;
    mEquipColor = nullptr;
}

void HumanPartBehaviour::Subscribe(bool on) {
    // The flag keeps a repeated call from subscribing twice. It changes only when the event module
    // is reachable, so a call that came too early can be made again.
    if (on == m_Subscribed || !EventsReachable()) {
        return;
    }
    m_Subscribed = on;
    EventManager& events = GameEntry::Event();
    events.SetSubscribed(UIEvent::RefreshPartLevel,
                         EventHandler::Of<&HumanPartBehaviour::RefreshPartLevel>(this), on);
    events.SetSubscribed(UIEvent::RefreshPartUnlock,
                         EventHandler::Of<&HumanPartBehaviour::RefreshPartUnlock>(this), on);
    events.SetSubscribed(UIEvent::RefreshPartEquipStatus,
                         EventHandler::Of<&HumanPartBehaviour::RefreshPartEquipStatus>(this), on);
    events.SetSubscribed(EventID::RefitPartEquip,
                         EventHandler::Of<&HumanPartBehaviour::OnRefitPartEquip>(this), on);
    events.SetSubscribed(EventID::RefitPartUnload,
                         EventHandler::Of<&HumanPartBehaviour::OnRefitPartUnload>(this), on);
}

// Binds the record and brings the meshes to its state: visibility first, then progress, then paint
// or refit. Refits are looked up for full-level parts only. A null record clears the binding and
// leaves the meshes as they are.
void HumanPartBehaviour::SetPartData(const PartsData* partData) {
    m_PartData = partData;
    m_PartId = partData != nullptr ? partData->Id() : 0;
    if (partData == nullptr) {
        return;
    }
    SetPartActive(!partData->IsLock());
    OnRefreshPartLevel();
    if (partData->IsFullLevel()) {
        RefitModel* refits = Refits();
        if (refits != nullptr && partData->GetIsColor()) {
            // Id 0 in place of a part id asks for the role's colour refit. The paint is applied
            // here because the refit branch below returns before the common repaint, and the
            // colour has to be known before a refit model arrives.
            if (const RefitData* paint = refits->TryGetRefitData(partData->RoleId(), 0)) {
                mEquipColor = paint;
                RefreshPartColor();
            }
        }
        if (const RefitData* refit =
                refits != nullptr ? refits->TryGetRefitData(partData->RoleId(), m_PartId) : nullptr) {
            mEquipRefitData = refit;
            LoadRefitModel(*refit);
            // m_isInit is left alone on this route: OnLoadResourceFinish sets it after the first
            // refit model is in place, so that model appears without the grow animation.
            return;
        }
    }
    RefreshPartColor();
    m_isInit = true;
}

void HumanPartBehaviour::SetPartActive(bool active) {
    const bool full = m_PartData != nullptr && m_PartData->IsFullLevel();
    for (HumanPartMeshData& entry : m_MeshData) {
        entry.SetActive(GetGameObject(), active, full);
    }
}

// Called with false when a refit model takes the place of the part's own meshes, and with true
// when they come back.
void HumanPartBehaviour::SetEquipActive(bool active) {
    for (HumanPartMeshData& entry : m_MeshData) {
        entry.SetEquipActive(GetGameObject(), active);
    }
}

// An equipped colour refit that has a table row wins. Without one the role's table colour is used,
// and if there is no record, table module or role row, the result is an empty string.
std::string HumanPartBehaviour::GetColorConfig() const {
    if (mEquipColor != nullptr && mEquipColor->GetTableData() != nullptr) {
        return mEquipColor->GetTableData()->Colour();
    }
    if (m_PartData == nullptr || !GameEntry::Exists() || !GameEntry::HasSlot(ModuleSlot::Table)) {
        return {};
    }
    const Tab_Role* role = GameEntry::Table().Role().Item(m_PartData->RoleId());
    return role != nullptr ? role->Colour() : std::string();
}

void HumanPartBehaviour::RefreshPartColor() {
    if (m_PartData == nullptr || !m_PartData->GetIsColor()) {
        return;
    }
    const std::string paint = GetColorConfig();
    const std::string owner = GetGameObject().Name();
    for (HumanPartMeshData& entry : m_MeshData) {
        if (ReplaceMaterils* look = entry.GetReplaceMaterils(GetGameObject())) {
            CarPaint::DeserializeCarPaintSetting(look->NormalMaterial(), paint, owner);
        }
    }
}

void HumanPartBehaviour::RefreshPartLevel(ObjectRef, const GameEventArgs& e) {
    const auto* data = EventArgsAs<int, int>(UIEvent::RefreshPartLevel, e);
    // In this event the first value is the part id. In the unlock and equip-status events the
    // first is the role id and the part id comes second.
    if (data == nullptr || m_PartData == nullptr || data->DataT != m_PartId) {
        return;
    }
    OnRefreshPartLevel();
    if (m_PartData->IsFullLevel()) {
        RefreshPartColor();
    }
}

void HumanPartBehaviour::RefreshPartUnlock(ObjectRef, const GameEventArgs& e) {
    const auto* data = EventArgsAs<int, int>(UIEvent::RefreshPartUnlock, e);
    if (data == nullptr || m_PartData == nullptr || data->DataT != m_PartData->RoleId() ||
        data->DataK != m_PartId) {
        return;
    }
    // The event carries only ids; the lock state is read from the record, which must therefore be
    // up to date before the event is fired. Progress follows because OnRefreshPartLevel skips a
    // locked part.
    SetPartActive(!m_PartData->IsLock());
    OnRefreshPartLevel();
}

void HumanPartBehaviour::RefreshPartEquipStatus(ObjectRef, const GameEventArgs& e) {
    if (m_PartData == nullptr) {
        return;
    }
    const auto* data = dynamic_cast<const EventData<int, int>*>(&e);
    if (data == nullptr) {
        GameEntry::Logger().Error("{0} 事件参数类型错误", ToEventId(UIEvent::RefreshPartEquipStatus));
        return;
    }
    if (data->DataT == m_PartData->RoleId() && data->DataK == m_PartId) {
        SetEquipActive(m_PartData->IsEquip());
    }
}

// The first value is the refit id, and the second is the part id or 0 for a colour. With 7 and
// 2101, only the group bound to part 2101 changes its model; with 7 and 0, every bound group whose
// part takes colour is repainted.
void HumanPartBehaviour::OnRefitPartEquip(ObjectRef, const GameEventArgs& e) {
    const auto* data = dynamic_cast<const EventData<int, int>*>(&e);
    RefitModel* refits = Refits();
    if (data == nullptr || m_PartData == nullptr || refits == nullptr) {
        return;
    }
    const RefitData* refit = refits->Get(data->DataT);
    // The test for 0 keeps a colour event from matching a group whose own id is 0.
    if (data->DataK != 0 && data->DataK == m_PartId) {
        // The old refit goes first, because LoadRefitModel overwrites m_AssetPath and the old path
        // could then no longer be unloaded. The drop also clears mEquipRefitData, so the new refit
        // is stored after it and before the load, whose answer is discarded while that field is
        // null.
        DropRefitModel();
        if (refit != nullptr) {
            mEquipRefitData = refit;
            LoadRefitModel(*refit);
        }
    } else if (data->DataK == 0 && m_PartData->GetIsColor()) {
        // An id the model does not know gives null here, and the paint falls back to the role's
        // colour.
        mEquipColor = refit;
        RefreshPartColor();
        PaintRefitModel();
    }
}

void HumanPartBehaviour::OnRefitPartUnload(ObjectRef, const GameEventArgs& e) {
    const auto* data = dynamic_cast<const EventData<int, int>*>(&e);
    if (data == nullptr || m_PartData == nullptr) {
        return;
    }
    if (data->DataK != 0 && data->DataK == m_PartId) {
        // The refit model is removed before the part's own meshes return, so the two are not shown
        // together.
        DropRefitModel();
        SetEquipActive(true);
    } else if (data->DataK == 0) {
        mEquipColor = nullptr;
        RefreshPartColor();
        PaintRefitModel();
    }
}

void HumanPartBehaviour::LoadRefitModel(const RefitData& refit) {
    const Tab_Remould* row = refit.GetTableData();
    // Returning before OpenLoading matters: without a row no load starts, so no answer would come
    // to close the loading screen.
    if (row == nullptr) {
        return;
    }
    std::string path = kRefitPathFormat;
    path.replace(path.find("{0}"), 3, row->PrefabPath());
    // Stored before the request because the callback compares its path with this field. After a
    // switch from A to B the field holds B, so a late answer for A fails the comparison and is not
    // shown.
    m_AssetPath = path;
    GameEntry::UI().OpenLoading();
    host::Handle<HumanPartBehaviour> self(this);
    GameEntry::Resource().LoadAsset(
        path, std::any(path), [self](const std::shared_ptr<host::Asset>& asset, const std::any& userData) {
            HumanPartBehaviour* part = self.Get();
            const auto* loaded = std::any_cast<std::string>(&userData);
            if (part != nullptr && !part->IsDestroyed() && loaded != nullptr &&
                *loaded == part->m_AssetPath) {
                part->OnLoadResourceFinish(asset);
                return;
            }
            // Replaced or gone while loading: the answer is given back.
            if (asset && loaded != nullptr) {
                GameEntry::Resource().UnloadAsset(*loaded);
            }
            GameEntry::UI().CloseLoading();
        });
}

// The model is destroyed before its asset is unloaded, and the path is cleared last because the
// unload needs it. The empty path also makes an answer still on its way fail the comparison in
// LoadRefitModel. Bringing the part's own meshes back is left to the caller.
void HumanPartBehaviour::DropRefitModel() {
    if (host::GameObject* model = mLoadRefitPart.Get()) {
        Utility::HostkitAPI::DestoryImmediate(model);
    }
    if (!m_AssetPath.empty()) {
        GameEntry::Resource().UnloadAsset(m_AssetPath);
    }
    mLoadRefitPart.Reset();
    mEquipRefitData = nullptr;
    m_AssetPath.clear();
}

void HumanPartBehaviour::PaintRefitModel() {
    host::GameObject* model = mLoadRefitPart.Get();
    // While a refit is still loading there is no model to paint. A colour event then only changes
    // mEquipColor, and OnLoadResourceFinish paints with it when the model arrives.
    if (model == nullptr || m_PartData == nullptr || !m_PartData->GetIsColor()) {
        return;
    }
    // A refit of several pieces paints each; pieces of another shader keep their look.
    const std::string paint = GetColorConfig();
    for (PartFXMaterils* fx : model->GetComponentsInChildren<PartFXMaterils>(true)) {
        fx->ResetCarColor(paint);
    }
}

void HumanPartBehaviour::OnLoadResourceFinish(const std::shared_ptr<host::Asset>& asset) {
    // No refit is wanted any more, so the asset is given back without touching the meshes.
    if (mEquipRefitData == nullptr) {
        if (asset && !m_AssetPath.empty()) {
            GameEntry::Resource().UnloadAsset(m_AssetPath);
        }
        m_AssetPath.clear();
        GameEntry::UI().CloseLoading();
        return;
    }
    SetEquipActive(false);
    const std::shared_ptr<const host::Template> model = asset ? PoolTemplate(asset) : nullptr;
    host::GameObject* instance =
        model != nullptr ? Utility::HostkitAPI::AddChild(&GetGameObject(), model.get()) : nullptr;
    GameEntry::UI().CloseLoading();
    if (instance == nullptr) {
        // Nothing came: the part's own meshes come back rather than leave a hole.
        GameEntry::Logger().Error("{0} 加载失败", m_AssetPath);
        // An asset that arrived but could not be turned into an instance still has to be released;
        // after a failed load there is none.
        if (asset) {
            GameEntry::Resource().UnloadAsset(m_AssetPath);
        }
        m_AssetPath.clear();
        mEquipRefitData = nullptr;
        SetEquipActive(true);
        return;
    }
    mLoadRefitPart = instance;
    const std::vector<PartFXMaterils*> pieces = instance->GetComponentsInChildren<PartFXMaterils>(true);
    // A model without PartFXMaterils stays as it was built, with no paint, animation or sound.
    if (pieces.empty()) {
        return;
    }
    PaintRefitModel();
    // Read before it is set: the first refit of a group set up with one takes its normal look
    // silently, while later ones play the grow animation.
    const bool flash = m_isInit;
    m_isInit = true;
    for (PartFXMaterils* fx : pieces) {
        if (flash) {
            fx->PlayGrowAnim();
        } else {
            fx->NormalMaterial();
        }
    }
    // Outside the loop, so a refit of several pieces plays the sound once.
    if (flash && GameEntry::HasSlot(ModuleSlot::Sound)) {
        SoundManagerExtend::PlaySound(GameEntry::Sound(), SoundDefine::RobotAction2);
    }
}

// Passes the part's progress through the manager's shared curve and gives every mesh entry the
// same result. A locked part keeps its last value, and without a manager the result is 0.
void HumanPartBehaviour::OnRefreshPartLevel() {
    if (m_PartData == nullptr || m_PartData->IsLock()) {
        return;
    }
    const float value = HumanManager::GetAnimCurve(m_PartData->GetProgress());
    for (HumanPartMeshData& entry : m_MeshData) {
        entry.UpdateProgress(GetGameObject(), value);
    }
}

} // namespace brumbix
