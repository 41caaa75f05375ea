/*
 * Keeps the live values of the running game and passes some of them on to the account and to event
 * listeners. The current role is held as an id and resolved through RoleModel on each call. The
 * grow level moves both ways: setting a role reads it from the account, refreshing the level
 * writes it there.
 */
#include "game/state/game/GameModel.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "framework/core/utility/Common.h"
#include "game/state/account/AccountModel.h"
#include "game/state/event/UIEvent.h"
#include "game/state/role/RoleData.h"
#include "game/state/role/RoleModel.h"
#include "game/state/services/IStateServices.h"

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ModelBase, GameModel);

RoleData* GameModel::CurrentRole() const {
    if (m_CurrentRoleId == 0) {
        return nullptr;
    }
    RoleModel* roles = GameEntry::Model().GetModel<RoleModel>();
    return roles != nullptr ? roles->Get(m_CurrentRoleId) : nullptr;
}

// Defined here because the game model holds the pointer; null without the model or before
// SetServices, so callers must check.
IStateServices* IStateServices::Current() {
    GameModel* game = GameEntry::Model().GetModel<GameModel>();
    return game != nullptr ? game->Services() : nullptr;
}

void GameModel::SetCurrentRole(const RoleData* roleData) {
    m_CurrentRoleId = roleData != nullptr ? roleData->Id() : 0;
    AccountModel* account = GameEntry::Model().GetModel<AccountModel>();
    // The level is read again at each role change, and also when the role is cleared; without an
    // account it falls back to Ten.
    m_GrowLevel = account != nullptr ? account->GetGrowLevel() : EGrowLevel::Ten;
}

void GameModel::RefreshCurrentRole(const RoleData* roleData) {
    AccountModel* account = GameEntry::Model().GetModel<AccountModel>();
    // Checked before anything changes, so the live role and the id in the account move together or
    // not at all.
    if (account == nullptr || account->IsMissing() || roleData == nullptr) {
        return;
    }
    SetCurrentRole(roleData);
    account->SetCurrentRoleId(roleData->Id());
}

bool GameModel::IsCurrentRoleFinish() const {
    const RoleData* role = CurrentRole();
    return role != nullptr && role->IsFullLevel();
}

void GameModel::RefreshCoinProduceSpeed(std::uint64_t value) {
    // Stored before the event is queued, so listeners read the new speed.
    m_CoinProduceSpeed = value;
    GameEntry::Event().Fire(ObjectRef(this), UIEvent::RefreshCoinProduceSpeed);
}

void GameModel::SetCoinProduceSpeed(std::int32_t value) {
    // Negative input becomes 0, since the unsigned cast would wrap it to a huge speed.
    m_CoinProduceSpeed = value > 0 ? static_cast<std::uint64_t>(value) : 0;
}

std::string GameModel::GetCoinProduceSpeedStr() const {
    return Utility::Common::FormatNumber(static_cast<double>(m_CoinProduceSpeed));
}

void GameModel::RefreshRoleGrowLevel(EGrowLevel growLevel) {
    m_GrowLevel = growLevel;
    if (AccountModel* account = GameEntry::Model().GetModel<AccountModel>()) {
        account->UpdateGrowLevel(growLevel);
    }
}

} // namespace brumbix
