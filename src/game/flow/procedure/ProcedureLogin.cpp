#include "game/flow/procedure/ProcedureLogin.h"

#include "framework/core/control/ControlManager.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "framework/services/resource/ResourceManager.h"
#include "game/flow/control/advert/AdvertControl.h"
#include "game/flow/control/advert/IdleControl.h"
#include "game/flow/control/energy/EnergyControl.h"
#include "game/flow/control/item/ItemControl.h"
#include "game/flow/create/LimitGiftControl.h"
#include "game/flow/seam/FlowSeams.h"
#include "game/state/config/ProcedureDefine.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "host/asset/AssetKind.h"

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ProcedureBase, ProcedureLogin);

int ProcedureLogin::Id() const {
    return ProcedureDefine::Login;
}

void ProcedureLogin::OnEnter(ObjectRef userData) {
    ProcedureBase::OnEnter(userData);
    GameEntry::Event().Subscribe(EventID::LoadHumanMeshFinish,
                                 EventHandler::Of<&ProcedureLogin::LoadHumanMeshFinish>(this));
    FlowSeams::Get().RegisterUnlock();
    GameEntry::Resource().LoadScene("Scene/Game" + std::string(host::kSceneFileExtension), 0, {},
                                    [this](const std::string&, const std::any&) { LoadSceneFinish(); });
}

void ProcedureLogin::LoadSceneFinish() {
    IFlowSeams& seams = FlowSeams::Get();
    if (seams.GiftCount() == 0) {
        GameEntry::Control().GetControl<LimitGiftControl>().Create();
    }
    const int roleId = seams.CurrentRoleRecordId();
    if (roleId == 0) {
        GameEntry::Logger().Error("当前角色信息为空 ... ");
        return;
    }
    seams.SetCurrentRole(roleId);
    seams.InitGuideGroup();
    GameEntry::Model().Restore();
    seams.EnterLoginControls();
    ControlManager& controls = GameEntry::Control();
    controls.GetControl<ItemControl>().Enter();
    controls.GetControl<AdvertControl>().Enter();
    controls.GetControl<IdleControl>().Enter();
    controls.GetControl<EnergyControl>().Enter();
    GameEntry::Event().Fire(this, EventID::LoadHumanMesh);
}

void ProcedureLogin::LoadHumanMeshFinish(ObjectRef, const GameEventArgs&) {
    FlowSeams::Get().OpenWindow("UIGuideWindow",
                                [this] { GameEntry::Event().Fire(this, UIEvent::LoadAssetFinish); });
}

void ProcedureLogin::OnExit() {
    GameEntry::Event().Unsubscribe(EventID::LoadHumanMeshFinish,
                                   EventHandler::Of<&ProcedureLogin::LoadHumanMeshFinish>(this));
    ProcedureBase::OnExit();
}

} // namespace brumbix
