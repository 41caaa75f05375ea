/*
 * Translates the flow's plain requests, made with names, ids and callbacks, into calls on the UI
 * manager, the platform facade, the models and the controls. Window requests first resolve the
 * name through UIInfo, and game queries first look up their model. When either lookup finds
 * nothing, the method returns a neutral answer or does nothing, so the flow can ask before all
 * models exist. The class keeps no state of its own; each answer is read afresh.
 */
#include "ui/main/seam/GameFlowSeams.h"

#include "framework/core/control/ControlManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/ui/UIManager.h"
#include "game/flow/control/coin/CoinProduceControl.h"
#include "game/flow/control/logicerror/LogicErrorControl.h"
#include "game/state/account/AccountModel.h"
#include "game/state/enums/EQualityLevel.h"
#include "game/state/game/GameModel.h"
#include "game/state/gift/GiftModel.h"
#include "game/state/guide/GuideModel.h"
#include "game/state/parts/PartsModel.h"
#include "game/state/parts/SystemModel.h"
#include "game/state/role/RoleModel.h"
#include "host/HostServices.h"
#include "platform/advert/AD.h"
#include "platform/facade/PlatformManager.h"
#include "ui/main/dialog/UIManagerExtend.h"
#include "ui/main/widget/WidgetSound.h"
#include "ui/main/window/UIInfo.h"

namespace brumbix {

namespace {

// Looks up a window by name and logs an unknown one. Callers must still test for null, since the
// error is only reported, not raised.
const UIPathData* Window(std::string_view name) {
    const UIPathData* data = UIInfo::Find(name);
    if (data == nullptr) {
        GameEntry::Logger().Error("The window {0} is not in the window table", std::string(name));
    }
    return data;
}

// The result may be null, and each caller picks its own fallback: 0, false, an empty list, or true
// in IsGuideFinish.
template <class M>
M* Model() {
    return GameEntry::Model().GetModel<M>();
}

} // namespace

void GameFlowSeams::OpenWindow(std::string_view name, std::function<void()> onShown) {
    // For an unknown name onShown is dropped without being called, unlike the callback of
    // PreloadWindow.
    if (const UIPathData* data = Window(name)) {
        GameEntry::UI().OpenWindow(*data, nullptr, std::move(onShown));
    }
}

void GameFlowSeams::CloseWindow(std::string_view name) {
    if (const UIPathData* data = Window(name)) {
        GameEntry::UI().CloseWindow(*data);
    }
}

bool GameFlowSeams::IsUIShow(std::string_view name) const {
    // Asks the table directly instead of through Window, so a mere query about an unknown name
    // answers false without logging an error.
    const UIPathData* data = UIInfo::Find(name);
    return data != nullptr && GameEntry::UI().IsUIShow(*data);
}

bool GameFlowSeams::IsShowPop() const {
    return GameEntry::UI().IsShowPop();
}

void GameFlowSeams::CloseLayer(int layerType) {
    // The flow passes the layer as a plain int, and it is cast without a range check, so it must
    // be the number of a LayerType value.
    GameEntry::UI().HandleLayerFunction(static_cast<LayerType>(layerType), LayerFunctionType::CloseAllUI,
                                        nullptr);
}

void GameFlowSeams::PreloadWindow(std::string_view name, std::function<void()> done) {
    if (const UIPathData* data = Window(name)) {
        GameEntry::UI().PreloadWindow(*data, std::move(done));
    } else if (done) {
        // An unknown window still reports completion, so a flow that counts finished preloads does
        // not wait forever. An empty callback is skipped, because calling an empty std::function
        // throws.
        done();
    }
}

void GameFlowSeams::WarnWithOkOnlyWithoutClose(int titleId, int contentId, std::function<void()> onOk) {
    UIManagerExtend::WarnWithOkOnlyWithoutClose(GameEntry::UI(), titleId, contentId, std::move(onOk));
}

void GameFlowSeams::InitAD() {
    AD::InitAD();
}

void GameFlowSeams::InitPlatform() {
    PlatformManager::GetInstance().Init();
}

void GameFlowSeams::SDKLogin(std::function<void(const std::string& reply)> callback) {
    PlatformManager::GetInstance().SDKLogin(nullptr, std::move(callback));
}

// Routes one flow event to its platform call. The value matters only for Login, Register and
// NewUser; the two enter events ignore it.
void GameFlowSeams::LogEvent(FlowAnalytics kind, std::string_view value) {
    PlatformManager& platform = PlatformManager::GetInstance();
    switch (kind) {
    case FlowAnalytics::EnterLoadingUI:
        platform.LogEventEnterLoadingUI();
        break;
    case FlowAnalytics::EnterMainUI:
        platform.LogEventEnterMainUI();
        break;
    case FlowAnalytics::Login:
        platform.LogEventLogin(std::string(value));
        break;
    case FlowAnalytics::Register:
        platform.LogEventRegister(std::string(value));
        break;
    case FlowAnalytics::NewUser:
        // Only the exact texts "1" and "2" give 1 and 2; anything else, such as "3" or "01", gives
        // 0.
        platform.LogEventNewUser(value == "1" ? 1 : value == "2" ? 2 : 0);
        break;
    }
}

std::string GameFlowSeams::DeviceName() const {
    return GameEntry::Host().System().DeviceName();
}

void GameFlowSeams::PlaySound(int soundId) {
    PlayTableSound(soundId);
}

void GameFlowSeams::EnterLogicErrorControl() {
    GameEntry::Control().GetControl<LogicErrorControl>().Enter();
}

int GameFlowSeams::AccountCount() {
    const AccountModel* account = Model<AccountModel>();
    return account != nullptr ? static_cast<int>(account->GetAll().size()) : 0;
}

// Returns the account's current role id only if the role model holds a record for it. With a
// stored id of 5 and no record 5, the answer is 0, the same as when either model is absent.
int GameFlowSeams::CurrentRoleRecordId() {
    const AccountModel* account = Model<AccountModel>();
    const RoleModel* roles = Model<RoleModel>();
    if (account == nullptr || roles == nullptr) {
        return 0;
    }
    const int roleId = account->GetCurrentRoleId();
    return roles->Get(roleId) != nullptr ? roleId : 0;
}

void GameFlowSeams::SetCurrentRole(int roleId) {
    GameModel* game = Model<GameModel>();
    const RoleModel* roles = Model<RoleModel>();
    if (game != nullptr && roles != nullptr) {
        // An id without a record hands the game model the null that Get returned; there is no
        // fallback to another role here.
        game->SetCurrentRole(roles->Get(roleId));
    }
}

void GameFlowSeams::RegisterUnlock() {
    if (RoleModel* roles = Model<RoleModel>()) {
        roles->RegisterUnlock();
    }
}

int GameFlowSeams::GiftCount() {
    const GiftModel* gifts = Model<GiftModel>();
    return gifts != nullptr ? static_cast<int>(gifts->GetAll().size()) : 0;
}

bool GameFlowSeams::HasLimitTimeGift() {
    GiftModel* gifts = Model<GiftModel>();
    return gifts != nullptr && gifts->IsShowLimitGift();
}

void GameFlowSeams::InitGuideGroup() {
    if (GuideModel* guide = Model<GuideModel>()) {
        guide->InitGuideGroup();
    }
}

bool GameFlowSeams::IsGuideFinish() {
    const GuideModel* guide = Model<GuideModel>();
    // An absent guide model counts as finished, while HasGuideStep answers false for it, so both
    // tell the flow that there is no tutorial to run.
    return guide == nullptr || guide->IsFinish();
}

bool GameFlowSeams::HasGuideStep() {
    GuideModel* guide = Model<GuideModel>();
    // A model alone is not enough: there must also be guide data at this moment.
    return guide != nullptr && guide->GetGuideData() != nullptr;
}

void GameFlowSeams::EnterLoginControls() {
    // The controls of the other rules (items, shop, spin, offline, adverts, tasks, gifts, energy,
    // idle pacing) join this list with those rules.
    GameEntry::Control().GetControl<CoinProduceControl>().Enter();
}

int GameFlowSeams::GetTotalLevel(int roleId) {
    const PartsModel* parts = Model<PartsModel>();
    // The total is asked for with EQualityLevel::One, the same level GetSystemIdsByRoleId uses, so
    // both answers cover the same quality.
    return parts != nullptr ? parts->GetTotalLevel(roleId, EQualityLevel::One) : 0;
}

std::vector<int> GameFlowSeams::GetSystemIdsByRoleId(int roleId) {
    const SystemModel* systems = Model<SystemModel>();
    if (systems == nullptr) {
        return {};
    }
    const std::vector<std::int32_t> ids = systems->GetSystemIdsByRoleId(roleId, EQualityLevel::One);
    // Copies the ids into the int vector the interface promises. The braces choose the
    // iterator-range constructor, because iterators do not convert to int elements.
    return {ids.begin(), ids.end()};
}

} // namespace brumbix
