/*
 * Watches single conditions, either through one event subscription or, for the locked-role check,
 * through a repeating timer. Init stores the parameters and registers; an event then goes through
 * OnEvent to the subclass's OnMessage, which ends the tracker through Done once its condition
 * holds. ClearData has to undo the registration before the object is reused, since the handler and
 * the timer's lambda both refer to the tracker itself.
 */
#include "game/state/condition/TaskLogicSingle.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/core/utility/Saturate.h"
#include "game/state/account/AccountModel.h"
#include "game/state/daytask/DayTaskModel.h"
#include "game/state/event/EventArgs.h"
#include "game/state/event/UIEvent.h"
#include "game/state/parts/PartsModel.h"
#include "game/state/role/RoleModel.h"

#include <algorithm>
#include <cmath>

namespace brumbix {

namespace {

constexpr int EventNumber(UIEvent id) {
    return static_cast<int>(id);
}

// Can be null; the handlers below then leave the condition unmet until a later event.
AccountModel* Account() {
    return GameEntry::Model().GetModel<AccountModel>();
}

} // namespace

void TaskLogic_EventSingle::Init(std::int32_t roleId, std::int32_t itemId, double needCount,
                                 Callback callback) {
    m_RoleId = roleId;
    m_ItemId = itemId;
    m_NeedCount = needCount;
    m_Callback = std::move(callback);
    m_IsFinish = false;
    // Runs after the parameters are stored, because CarProgress derives its values from
    // m_NeedCount, and before the subscription, so that those values are ready for the first
    // event.
    OnInit();
    // A repeated Init keeps the existing subscription and only swaps the parameters.
    if (m_Subscribed == 0) {
        m_Subscribed = EventId();
        GameEntry::Event().Subscribe(m_Subscribed, EventHandler::Of<&TaskLogic_EventSingle::OnEvent>(this));
    }
}

void TaskLogic_EventSingle::ClearData() {
    if (m_Subscribed != 0) {
        GameEntry::Event().Unsubscribe(m_Subscribed, EventHandler::Of<&TaskLogic_EventSingle::OnEvent>(this));
        m_Subscribed = 0;
    }
    SetId(0);
    m_IsFinish = false;
    m_RoleId = 0;
    m_ItemId = 0;
    m_NeedCount = 0.0;
    m_Callback = nullptr;
}

// The subscription lasts until ClearData, so events that arrive after the tracker has finished are
// dropped here.
void TaskLogic_EventSingle::OnEvent(ObjectRef sender, const GameEventArgs& e) {
    if (!m_IsFinish) {
        OnMessage(sender, e);
    }
}

int TaskLogic_CoinProduce::EventId() const {
    return EventNumber(UIEvent::RefreshCoinProduce);
}

void TaskLogic_CoinProduce::OnMessage(ObjectRef, const GameEventArgs&) {
    AccountModel* account = Account();
    // Compares the present balance, not the coins earned since Init, so spending moves the tracker
    // away from its goal again.
    if (account != nullptr && account->GetCurrentCoin() >= m_NeedCount) {
        Done(1);
    }
}

int TaskLogic_DiamondProduce::EventId() const {
    return EventNumber(UIEvent::RefreshDiamondProduce);
}

void TaskLogic_DiamondProduce::OnMessage(ObjectRef, const GameEventArgs&) {
    AccountModel* account = Account();
    if (account != nullptr && static_cast<double>(account->GetCurrentDiamond()) >= m_NeedCount) {
        Done(2);
    }
}

int TaskLogic_AccountLevel::EventId() const {
    return EventNumber(UIEvent::RefreshPartLevel);
}

void TaskLogic_AccountLevel::OnMessage(ObjectRef, const GameEventArgs&) {
    PartsModel* parts = GameEntry::Model().GetModel<PartsModel>();
    // The event is only the trigger: its payload is ignored and the total is read afresh from the
    // model.
    if (parts != nullptr && static_cast<double>(parts->GetTotalLevel()) >= m_NeedCount) {
        Done(0);
    }
}

int TaskLogic_OnlineTime::EventId() const {
    return EventNumber(UIEvent::OnlineTotalTime);
}

void TaskLogic_OnlineTime::OnMessage(ObjectRef, const GameEventArgs&) {
    AccountModel* account = Account();
    // Uses the account's own total, while FinishGuideAndOnlineTime adds up event payloads.
    if (account != nullptr && static_cast<double>(account->GetOnlineTotalTime()) >= m_NeedCount) {
        Done(0);
    }
}

int TaskLogic_PartUpgrade::EventId() const {
    return EventNumber(UIEvent::RefreshPartLevel);
}

void TaskLogic_PartUpgrade::OnMessage(ObjectRef, const GameEventArgs& e) {
    const auto* args = EventArgsAs<std::int32_t, std::int32_t>(UIEvent::RefreshPartLevel, e);
    // Level events of other parts stop here, before any model lookup.
    if (args == nullptr || args->DataT != m_ItemId) {
        return;
    }
    PartsModel* parts = GameEntry::Model().GetModel<PartsModel>();
    const PartsData* part = parts != nullptr ? parts->Get(m_ItemId) : nullptr;
    if (part == nullptr) {
        GameEntry::Logger().Error("无效的部件Id {0}", m_ItemId);
        return;
    }
    // The level comes from the model and is tested with >=, so a jump from 9 to 12 still meets a
    // need of 10.
    if (static_cast<double>(part->CurrentLevel()) >= m_NeedCount) {
        Done(m_ItemId);
    }
}

int TaskLogic_EnergyNotEnough::EventId() const {
    return EventNumber(UIEvent::EnergyNotEnough);
}

void TaskLogic_EnergyNotEnough::OnMessage(ObjectRef, const GameEventArgs&) {
    // The event itself is the condition; the need count plays no part.
    Done(0);
}

int TaskLogic_FinishGuideAndOnlineTime::EventId() const {
    return EventNumber(UIEvent::OnlineTotalTime);
}

void TaskLogic_FinishGuideAndOnlineTime::ClearData() {
    TaskLogic_EventSingle::ClearData();
    // Init does not reset this sum, so without this line a reused tracker would start with the
    // previous user's seconds.
    m_Count = 0;
}

void TaskLogic_FinishGuideAndOnlineTime::OnMessage(ObjectRef, const GameEventArgs& e) {
    const auto* args = EventArgsAs<std::int64_t>(UIEvent::OnlineTotalTime, e);
    if (args == nullptr) {
        return;
    }
    AccountModel* account = Account();
    const AccountData* data = account != nullptr ? account->GetAccountData() : nullptr;
    if (data == nullptr || !data->IsFinishGuide()) {
        return;
    }
    // Time reported before the guide is finished was dropped above and is not made up later. With
    // a need of 60 and payloads of 25, the sum runs 25, 50, 75 and the third event finishes.
    m_Count += args->Data;
    if (static_cast<double>(m_Count) >= m_NeedCount) {
        Done(0);
    }
}

int TaskLogic_CarProgress::EventId() const {
    return EventNumber(UIEvent::RefreshRoleLevel);
}

void TaskLogic_CarProgress::OnInit() {
    // Truncated to an integer so that / and % can split it: a need of 12080 gives role 12 and
    // percent 80. The percent part has room for 0 to 999.
    const auto need = static_cast<std::int64_t>(std::trunc(m_NeedCount));
    m_CarRoleId = static_cast<std::int32_t>(need / 1000);
    m_Percent = static_cast<std::int32_t>(need % 1000);
}

void TaskLogic_CarProgress::ClearData() {
    TaskLogic_EventSingle::ClearData();
    m_CarRoleId = 0;
    m_Percent = 0;
}

void TaskLogic_CarProgress::OnMessage(ObjectRef, const GameEventArgs& e) {
    const auto* args = EventArgsAs<std::int32_t>(UIEvent::RefreshRoleLevel, e);
    if (args == nullptr || args->Data != m_CarRoleId) {
        return;
    }
    RoleModel* roles = GameEntry::Model().GetModel<RoleModel>();
    const RoleData* role = roles != nullptr ? roles->Get(m_CarRoleId) : nullptr;
    if (role == nullptr) {
        GameEntry::Logger().Error("无效的车辆Id {0}", m_CarRoleId);
        return;
    }
    DayTaskModel* tasks = GameEntry::Model().GetModel<DayTaskModel>();
    if (tasks == nullptr) {
        return;
    }
    // Bounded first: a progress read from a damaged record must not overflow the conversion.
    const auto percent = static_cast<std::int32_t>(std::clamp(role->GetProgress() * 100.0f, -1.0e6f, 1.0e6f));
    // Puts the progress on the same scale as the need: role 12 at 45 percent gives 12045. The
    // 64-bit product and the saturating add keep a large role id from overflowing.
    const std::int32_t value = Saturate::AddInt32(percent, static_cast<std::int64_t>(m_CarRoleId) * 1000);
    // Turns the absolute value into the amount to add. Zero or less means nothing new for the
    // task, so neither the count nor the refresh event follows.
    const std::int32_t add = tasks->GetRealAddProgress(m_ItemId, value);
    if (add <= 0) {
        return;
    }
    const bool done = tasks->CheckFinish(m_ItemId, add);
    // Comes before Done, whose callback may release this tracker.
    GameEntry::Event().Fire(ObjectRef(this), UIEvent::RefreshDayTask);
    if (done) {
        Done(m_ItemId);
    }
}

void TaskLogic_RoleUnlock::Init(std::int32_t roleId, std::int32_t itemId, double needCount,
                                Callback callback) {
    m_RoleId = roleId;
    m_ItemId = itemId;
    m_NeedCount = needCount;
    m_Callback = std::move(callback);
    m_IsFinish = false;
    if (!m_HasTimer) {
        m_HasTimer = true;
        // The lambda captures this, so the timer must be removed before the tracker is reused or
        // destroyed. The m_HasTimer flag tells whether one exists, so no timer id has to stand for
        // "none".
        m_TimerId = GameEntry::Timer().AddTimer(ObjectRef(this), 1000, 0, [this]() { OnTick(); });
    }
}

void TaskLogic_RoleUnlock::ClearData() {
    if (m_HasTimer) {
        GameEntry::Timer().Remove(m_TimerId);
        m_HasTimer = false;
    }
    SetId(0);
    m_IsFinish = false;
    m_RoleId = 0;
    m_ItemId = 0;
    m_NeedCount = 0.0;
    m_Callback = nullptr;
}

void TaskLogic_RoleUnlock::OnTick() {
    RoleModel* roles = GameEntry::Model().GetModel<RoleModel>();
    // Copied first, because the owner may release the tracker inside the call, and ClearData would
    // then empty m_Callback while it is running.
    const Callback call = m_Callback;
    if (call) {
        // Without a role model the answer is 0, the same as when no role can be unlocked.
        call(roles != nullptr && roles->IsHaveLockRole() ? 1 : 0);
    }
}

} // namespace brumbix
