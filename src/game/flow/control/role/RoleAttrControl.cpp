/*
 * Turns role events into changes of the role and account records. Part levels arrive through
 * AddLevel, and the addition that fills a role puts its id into m_RewardOwed, shows a toast and
 * opens the reward window; the reward control later takes that id out again. Both purchase events
 * run through Buy, which checks ownership, price and balance, creates the role and only then
 * charges. A refusal over price, balance or creation is reported as a LogicError event.
 */
#include "game/flow/control/role/RoleAttrControl.h"

#include "framework/core/control/ControlManager.h"
#include "framework/core/event/EventData.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "game/flow/create/RoleCreateControl.h"
#include "game/flow/seam/WindowSeams.h"
#include "game/state/account/AccountModel.h"
#include "game/state/event/EventArgs.h"
#include "game/state/event/EventID.h"
#include "game/state/event/LogicError.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/GameModel.h"
#include "game/state/role/RoleData.h"
#include "game/state/role/RoleModel.h"
#include "game/state/table/LanguageTable.h"

namespace brumbix {

namespace {

RoleModel* Roles() {
    return GameEntry::Model().GetModel<RoleModel>();
}

// Gives null both when there is no roles model and when the model has no record for the id, so
// callers need a single check.
RoleData* FindRole(std::int32_t roleId) {
    RoleModel* roles = Roles();
    return roles != nullptr ? roles->Get(roleId) : nullptr;
}

// Made by a purchase or a new game: unlocked, with the levels of its own parts as its maximum. A role
// waiting for its price only has a placeholder, saved or not.
bool IsOwned(const RoleData& role) {
    // Both tests are needed: an unlocked role that still has the placeholder maximum counts as not
    // owned, so Buy may go on to create it.
    return role.LockType() == ELockType::UnLock && role.MaxLevel() != RoleData::kPlaceholderMaxLevel;
}

// Scans the unlock items for one currency; the first match wins and empty slots are skipped. The
// pooled item keeps ownership, so the pointer must not outlive it.
const ItemInfo* PriceIn(const RoleData& role, std::int32_t itemId) {
    for (const Pooled<ItemInfo>& item : role.GetUnlockItems()) {
        if (item && item->ItemId() == itemId) {
            return item.get();
        }
    }
    return nullptr;
}

} // namespace

void RoleAttrControl::OnEnter() {
    EventManager& events = GameEntry::Event();
    events.Subscribe(EventID::UpdateRoleLevel, EventHandler::Of<&RoleAttrControl::AddLevel>(this));
    events.Subscribe(EventID::BuyRoleByCoin, EventHandler::Of<&RoleAttrControl::BuyRoleByCoin>(this));
    events.Subscribe(EventID::BuyRoleByDiamond, EventHandler::Of<&RoleAttrControl::BuyRoleByDiamond>(this));
    events.Subscribe(EventID::RoleAdvanced, EventHandler::Of<&RoleAttrControl::RoleAdvancedEvent>(this));
}

// Has to stay in step with OnEnter: the same event ids with the same methods on the same object. A
// pair missing here would leave the control subscribed after its exit.
void RoleAttrControl::OnExit() {
    EventManager& events = GameEntry::Event();
    events.Unsubscribe(EventID::UpdateRoleLevel, EventHandler::Of<&RoleAttrControl::AddLevel>(this));
    events.Unsubscribe(EventID::BuyRoleByCoin, EventHandler::Of<&RoleAttrControl::BuyRoleByCoin>(this));
    events.Unsubscribe(EventID::BuyRoleByDiamond, EventHandler::Of<&RoleAttrControl::BuyRoleByDiamond>(this));
    events.Unsubscribe(EventID::RoleAdvanced, EventHandler::Of<&RoleAttrControl::RoleAdvancedEvent>(this));
}

// DataT is the role id and DataK the number of levels to add.
void RoleAttrControl::AddLevel(ObjectRef, const GameEventArgs& e) {
    const auto* data = EventArgsAs<int, int>(EventID::UpdateRoleLevel, e);
    if (data == nullptr) {
        return;
    }
    RoleData* role = FindRole(data->DataT);
    if (role == nullptr) {
        GameEntry::Logger().Error("无效的角色Id {0}", data->DataT);
        return;
    }
    // Only the purchase that completes the role announces it, so the reward is offered once.
    const bool wasFull = role->IsFullLevel();
    role->AddLevel(data->DataK);
    if (!wasFull) {
        UpdateRoleQuality(*role);
    }
}

void RoleAttrControl::UpdateRoleQuality(const RoleData& role) {
    // With a maximum of 30, level 29 returns here and level 30 goes on. A role already at quality
    // Two is past this reward whatever its level.
    if (role.QualityLevel() == EQualityLevel::Two || role.CurrentLevel() < role.MaxLevel()) {
        return;
    }
    // Recorded before the window opens, so that a press there finds the id. The set holds an id
    // once, so a second call before the reward is taken still owes one payment.
    m_RewardOwed.insert(role.Id());
    IWindowSeams& windows = WindowSeams::Get();
    windows.ShowToast(GameEntry::Table().Language().GetString(kTextRoleFull));
    windows.OpenWindow("UIRoleRewardWindow", nullptr);
}

// Nothing is charged or created until the role is found, not owned, priced in this currency and
// affordable; an earlier return leaves the balance as it was.
bool RoleAttrControl::Buy(std::int32_t roleId, std::int32_t itemId) {
    // Whatever is not kCoinItem is handled as diamonds, here and in each choice made from this
    // flag below.
    const bool coins = itemId == kCoinItem;
    const int eventId = ToEventId(coins ? EventID::BuyRoleByCoin : EventID::BuyRoleByDiamond);
    RoleData* role = FindRole(roleId);
    if (role == nullptr) {
        GameEntry::Logger().Error("角色Id {0} 无效", roleId);
        return false;
    }
    // Buying again would make the role's records anew and lose its progress.
    if (IsOwned(*role)) {
        GameEntry::Logger().Warning("角色Id {0} 已拥有 ({1})", roleId, eventId);
        return false;
    }
    EventManager& events = GameEntry::Event();
    const ItemInfo* price = PriceIn(*role, itemId);
    // A price of zero is refused like a missing one: it means the role is not sold in this
    // currency, not that it is free.
    if (price == nullptr || price->ItemCount() == 0) {
        events.Fire(this, UIEvent::LogicError,
                    coins ? LogicError::CoinUnlockInvalid : LogicError::DiamondUnlockInvalid);
        return false;
    }
    AccountModel* account = GameEntry::Model().GetModel<AccountModel>();
    if (account == nullptr) {
        return false;
    }
    // A balance equal to the price is enough: at a price of 500, a balance of 500 buys and 499
    // does not.
    const bool affordable = coins ? account->GetCurrentCoin() >= static_cast<double>(price->ItemCount())
                                  : account->GetCurrentDiamond() >= price->ItemCount();
    if (!affordable) {
        events.Fire(this, UIEvent::LogicError,
                    coins ? LogicError::CoinNotEnough : LogicError::DiamondNotEnough);
        return false;
    }
    // Copied before Create, which makes the role's record anew; role and price belong to the old
    // record and are not read after it.
    const std::uint64_t count = price->ItemCount();
    // Comes before the charge, so a failed creation costs the player nothing.
    if (!GameEntry::Control().GetControl<RoleCreateControl>().Create(roleId)) {
        events.Fire(this, UIEvent::LogicError, LogicError::RoleCreateFailed);
        return false;
    }
    if (coins) {
        account->AddCoinCost(static_cast<double>(count));
    } else {
        account->AddDiamondCost(count);
    }
    // The record was made anew: look it up again.
    if (GameModel* game = GameEntry::Model().GetModel<GameModel>()) {
        game->RefreshCurrentRole(FindRole(roleId));
    }
    events.Fire(this, UIEvent::RoleUnlockSuccess);
    events.Fire(this, UIEvent::ShowRoleUnlockAnim);
    return true;
}

void RoleAttrControl::BuyRoleByCoin(ObjectRef, const GameEventArgs& e) {
    if (const auto* data = EventArgsAs<int>(EventID::BuyRoleByCoin, e)) {
        // RefreshArrows follows only a successful coin purchase; the diamond handler leaves Buy's
        // result unused.
        if (Buy(data->Data, kCoinItem)) {
            GameEntry::Event().Fire(this, UIEvent::RefreshArrows);
        }
    }
}

void RoleAttrControl::BuyRoleByDiamond(ObjectRef, const GameEventArgs& e) {
    if (const auto* data = EventArgsAs<int>(EventID::BuyRoleByDiamond, e)) {
        Buy(data->Data, kDiamondItem);
    }
}

void RoleAttrControl::RoleAdvancedEvent(ObjectRef, const GameEventArgs& e) {
    if (const auto* data = EventArgsAs<int>(EventID::RoleAdvanced, e)) {
        const RoleData* role = FindRole(data->Data);
        // When the role is not found, the id from the event is passed on, so the finish event is
        // sent either way.
        GameEntry::Event().Fire(this, EventID::RoleAdvancedFinsih, role != nullptr ? role->Id() : data->Data);
    }
}

} // namespace brumbix
