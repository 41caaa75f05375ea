/*
 * Answers the flow's questions by forwarding them to the platform facade, the models and the
 * controls. Callers go through Get, which hands out the installed replacement or the one built-in
 * instance. The models and controls are looked up anew on each call, so nothing here holds on to
 * one that has been replaced; the single piece of state is the address of the last checked offline
 * control. Questions to a model have a fallback answer for when the model is absent.
 */
#include "game/flow/seam/FlowGame.h"

#include "framework/core/control/ControlManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "game/flow/control/daylogin/EveryDayRewardControl.h"
#include "game/flow/control/offline/OffLineControl.h"
#include "game/flow/human/HumanLogger.h"
#include "game/state/account/AccountModel.h"
#include "game/state/enums/EQualityLevel.h"
#include "game/state/gift/GiftModel.h"
#include "game/state/guide/GuideModel.h"
#include "game/state/parts/PartsModel.h"
#include "game/state/parts/SystemModel.h"
#include "platform/facade/PlatformManager.h"

namespace brumbix {

namespace {

FlowGame s_Game;
IFlowGame* s_Installed = nullptr;

// May return null, so each caller checks the pointer and picks its own fallback.
template <class M>
M* Model() {
    return GameEntry::Model().GetModel<M>();
}

} // namespace

// The choice is made at each call. A reference kept across a Set still points to the earlier
// object, so fetch it again instead of storing it.
IFlowGame& FlowGame::Get() {
    return s_Installed != nullptr ? *s_Installed : s_Game;
}

// Only the pointer is kept: the object must stay alive until another one or null is set.
void FlowGame::Set(IFlowGame* game) {
    s_Installed = game;
}

void FlowGame::SDKLogin(std::function<void(const std::string& reply)> callback) {
    PlatformManager::GetInstance().SDKLogin(nullptr, std::move(callback));
}

// The value matters only to some kinds; the two EnterUI events ignore it. The switch has no
// default, so a new kind sends nothing until it gets a case, and compilers can warn about the gap.
void FlowGame::LogEvent(FlowAnalytics kind, std::string_view value) {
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
        // The kind of new user travels as text: "1" gives 1, "2" gives 2, and anything else, such
        // as "" or "3", gives 0.
        platform.LogEventNewUser(value == "1" ? 1 : value == "2" ? 2 : 0);
        break;
    case FlowAnalytics::QueryFinishRole:
        platform.LogEventQueryFinishRole(std::string(value));
        break;
    case FlowAnalytics::QueryUnFinishRole:
        platform.LogEventQueryUnFinishRole(std::string(value));
        break;
    case FlowAnalytics::QueryAllSkill:
        platform.LogEventQueryAllSkill(std::string(value));
        break;
    }
}

// A missing model counts as no accounts, which sends LoadUserData in the login scene on to its
// check for a saved but unreadable record.
int FlowGame::AccountCount() {
    const AccountModel* account = Model<AccountModel>();
    return account != nullptr ? static_cast<int>(account->GetAll().size()) : 0;
}

bool FlowGame::HasLimitTimeGift() {
    GiftModel* gifts = Model<GiftModel>();
    return gifts != nullptr && gifts->IsShowLimitGift();
}

// Unlike the other model questions, a missing model answers true here: with no guide to run,
// nothing should wait for one. HasGuideStep agrees by answering false.
bool FlowGame::IsGuideFinish() {
    const GuideModel* guide = Model<GuideModel>();
    return guide == nullptr || guide->IsFinish();
}

bool FlowGame::HasGuideStep() {
    GuideModel* guide = Model<GuideModel>();
    return guide != nullptr && guide->GetGuideData() != nullptr;
}

int FlowGame::GetTotalLevel(int roleId) {
    const PartsModel* parts = Model<PartsModel>();
    return parts != nullptr ? parts->GetTotalLevel(roleId, EQualityLevel::One) : 0;
}

std::vector<int> FlowGame::GetSystemIdsByRoleId(int roleId) {
    const SystemModel* systems = Model<SystemModel>();
    if (systems == nullptr) {
        return {};
    }
    const std::vector<std::int32_t> ids = systems->GetSystemIdsByRoleId(roleId, EQualityLevel::One);
    // Built from iterators, so each id is converted on its own and the code holds even where
    // std::int32_t is not int.
    return {ids.begin(), ids.end()};
}

// False until OffLineTakeAndCheck has run once, because the kept address starts as null, and false
// again once the checked control has exited.
bool FlowGame::OffLineControlLive() {
    // Compared by address only: a prestige drops the checked control, and its successor is not live.
    const OffLineControl& control = GameEntry::Control().GetControl<OffLineControl>();
    return m_OffLineChecked == &control && !control.bExited();
}

void FlowGame::OffLineTakeAndCheck() {
    OffLineControl& control = GameEntry::Control().GetControl<OffLineControl>();
    // Recorded before the check, so a question asked while Check runs already finds this control
    // as the checked one.
    m_OffLineChecked = &control;
    control.Check();
}

// Asks the control registered now, whether or not it is the one whose address was kept.
bool FlowGame::OffLineGetReward() {
    return GameEntry::Control().GetControl<OffLineControl>().GetReward();
}

void FlowGame::EveryDayEnter() {
    GameEntry::Control().GetControl<EveryDayRewardControl>().Enter();
}

bool FlowGame::EveryDayGetReward() {
    return GameEntry::Control().GetControl<EveryDayRewardControl>().GetReward();
}

// The kinds are plain numbers of their own and not FlowAnalytics values: 0 selects the finished
// roles, while QueryFinishRole is 5 in the enum. Casting the enum would give the empty string.
std::string FlowGame::HumanLoggerSnapshot(int kind) {
    switch (kind) {
    case 0:
        return HumanLogger::QueryFinishRole();
    case 1:
        return HumanLogger::QueryUnFinishRole();
    case 2:
        return HumanLogger::QueryAllSkill();
    default:
        return {};
    }
}

} // namespace brumbix
