/*
 * Brings a player's stored records into a running game. OnEnter subscribes to the end of the mesh
 * load and starts loading the game scene. LoadSceneFinish then prepares the models, restores them,
 * releases held commits and enters the controls, in that order, before it asks for the mesh by
 * event. The answer arrives in LoadHumanMeshFinish, which opens the guide window and reports that
 * loading is done.
 */
#include "game/flow/procedure/ProcedureLogin.h"

#include "framework/core/control/ControlManager.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/setting/SettingManager.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "framework/services/resource/ResourceManager.h"
#include "game/flow/control/advert/AdvertControl.h"
#include "game/flow/control/advert/IdleControl.h"
#include "game/flow/control/coin/CoinProduceControl.h"
#include "game/flow/control/energy/EnergyControl.h"
#include "game/flow/control/gift/LimitGiftOpenControl.h"
#include "game/flow/control/item/ItemControl.h"
#include "game/flow/control/offline/OffLineControl.h"
#include "game/flow/control/payment/SDKControl.h"
#include "game/flow/control/shop/ShopControl.h"
#include "game/flow/control/spin/SpinControl.h"
#include "game/flow/control/task/DayTaskControl.h"
#include "game/flow/create/LimitGiftControl.h"
#include "game/flow/seam/WindowSeams.h"
#include "game/state/account/AccountModel.h"
#include "game/state/config/ProcedureDefine.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/GameModel.h"
#include "game/state/gift/GiftModel.h"
#include "game/state/guide/GuideModel.h"
#include "game/state/role/RoleModel.h"
#include "host/asset/AssetKind.h"

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ProcedureBase, ProcedureLogin);

namespace {

// The account's current role when the role model holds it.
const RoleData* CurrentRole() {
    ModelManager& models = GameEntry::Model();
    const AccountModel* account = models.GetModel<AccountModel>();
    const RoleModel* roles = models.GetModel<RoleModel>();
    // Either model may be absent, and the caller treats that the same as a role id the role model
    // does not hold.
    if (account == nullptr || roles == nullptr) {
        return nullptr;
    }
    return roles->Get(account->GetCurrentRoleId());
}

} // namespace

int ProcedureLogin::Id() const {
    return ProcedureDefine::Login;
}

void ProcedureLogin::OnEnter(ObjectRef userData) {
    ProcedureBase::OnEnter(userData);
    // Subscribed before the scene load starts, so the handler is in place by the time
    // LoadSceneFinish fires the request it answers.
    GameEntry::Event().Subscribe(EventID::LoadHumanMeshFinish,
                                 EventHandler::Of<&ProcedureLogin::LoadHumanMeshFinish>(this));
    if (RoleModel* roles = GameEntry::Model().GetModel<RoleModel>()) {
        roles->RegisterUnlock();
    }
    // The rest of the login hangs on this callback; OnEnter itself returns without waiting for the
    // scene.
    GameEntry::Resource().LoadScene("Scene/Game" + std::string(host::kSceneFileExtension), 0, {},
                                    [this](const std::string&, const std::any&) { LoadSceneFinish(); });
}

void ProcedureLogin::LoadSceneFinish() {
    ModelManager& models = GameEntry::Model();
    const GiftModel* gifts = models.GetModel<GiftModel>();
    // Covers an account that reaches login with no gift records. A new player has already been
    // through the same Create call in ProcedureRegister.
    if (gifts == nullptr || gifts->GetAll().empty()) {
        GameEntry::Control().GetControl<LimitGiftControl>().Create();
    }
    const RoleData* role = CurrentRole();
    // Without a role the login stops here: nothing is restored, no control is entered and the mesh
    // is not requested, so the guide window does not open from this path.
    if (role == nullptr) {
        GameEntry::Logger().Error("当前角色信息为空 ... ");
        return;
    }
    // The game model is given the role before the controls are entered, so a control that asks for
    // the current role on Enter can find it.
    if (GameModel* game = models.GetModel<GameModel>()) {
        game->SetCurrentRole(role);
    }
    if (GuideModel* guide = models.GetModel<GuideModel>()) {
        guide->InitGuideGroup();
    }
    // Restoring comes before the controls enter, so they start from the restored records and not
    // from the freshly made ones. It also comes before commits are released, so the restored
    // values belong to the same commit.
    models.Restore();
    // A prestige held the store since its backup; what it cleared, made again and restored lands now, in
    // one commit.
    GameEntry::Setting().HoldCommits(false);
    // The controls of the rules built so far; the spin, task and daily-login controls
    // join them here with their rules.
    ControlManager& controls = GameEntry::Control();
    // From here the controls are entered one after another on the same call, with the models
    // complete and the store no longer held.
    controls.GetControl<CoinProduceControl>().Enter();
    controls.GetControl<ItemControl>().Enter();
    controls.GetControl<AdvertControl>().Enter();
    controls.GetControl<IdleControl>().Enter();
    controls.GetControl<EnergyControl>().Enter();
    controls.GetControl<LimitGiftOpenControl>().Enter();
    controls.GetControl<SDKControl>().Enter();
    controls.GetControl<ShopControl>().Enter();
    controls.GetControl<OffLineControl>().Enter();
    controls.GetControl<SpinControl>().Enter();
    controls.GetControl<DayTaskControl>().Enter();
    // Fired last, so the mesh is requested after every control above has been entered.
    // LoadHumanMeshFinish continues from the answering event.
    GameEntry::Event().Fire(this, EventID::LoadHumanMesh);
}

void ProcedureLogin::LoadHumanMeshFinish(ObjectRef, const GameEventArgs&) {
    // LoadAssetFinish is raised from the window's callback and not straight after the call, so
    // listeners hear of it once the guide window has reported.
    WindowSeams::Get().OpenWindow("UIGuideWindow",
                                  [this] { GameEntry::Event().Fire(this, UIEvent::LoadAssetFinish); });
}

void ProcedureLogin::OnExit() {
    // The handler is bound to this object, so it is removed on exit and a mesh loaded during
    // another procedure does not open the guide window from here.
    GameEntry::Event().Unsubscribe(EventID::LoadHumanMeshFinish,
                                   EventHandler::Of<&ProcedureLogin::LoadHumanMeshFinish>(this));
    ProcedureBase::OnExit();
}

} // namespace brumbix
