#include "game/flow/seam/FlowGame.h"

#include "framework/core/control/ControlManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "game/flow/control/daylogin/EveryDayRewardControl.h"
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

template <class M>
M* Model() {
    return GameEntry::Model().GetModel<M>();
}

// A question with no control behind it yet keeps its answer and says so once.
void NotBuilt(bool& warned, std::string_view what) {
    if (!warned && GameEntry::Exists()) {
        warned = true;
        GameEntry::Logger().Warning("{0} is not built yet: the flow goes on as if none were on offer", what);
    }
}

} // namespace

IFlowGame& FlowGame::Get() {
    return s_Installed != nullptr ? *s_Installed : s_Game;
}

void FlowGame::Set(IFlowGame* game) {
    s_Installed = game;
}

void FlowGame::SDKLogin(std::function<void(const std::string& reply)> callback) {
    PlatformManager::GetInstance().SDKLogin(nullptr, std::move(callback));
}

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
        platform.LogEventNewUser(value == "1" ? 1 : value == "2" ? 2 : 0);
        break;
    }
}

int FlowGame::AccountCount() {
    const AccountModel* account = Model<AccountModel>();
    return account != nullptr ? static_cast<int>(account->GetAll().size()) : 0;
}

bool FlowGame::HasLimitTimeGift() {
    GiftModel* gifts = Model<GiftModel>();
    return gifts != nullptr && gifts->IsShowLimitGift();
}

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
    return {ids.begin(), ids.end()};
}

bool FlowGame::OffLineControlLive() {
    NotBuilt(m_OffLineWarned, "The offline-reward control");
    return true;
}

void FlowGame::OffLineTakeAndCheck() {
    NotBuilt(m_OffLineWarned, "The offline-reward control");
}

bool FlowGame::OffLineGetReward() {
    NotBuilt(m_OffLineWarned, "The offline-reward control");
    return false;
}

void FlowGame::EveryDayEnter() {
    GameEntry::Control().GetControl<EveryDayRewardControl>().Enter();
}

bool FlowGame::EveryDayGetReward() {
    return GameEntry::Control().GetControl<EveryDayRewardControl>().GetReward();
}

std::string FlowGame::HumanLoggerSnapshot(int) {
    NotBuilt(m_SnapshotWarned, "The start-of-day snapshot");
    return {};
}

} // namespace brumbix
