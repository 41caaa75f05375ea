/*
 * Runs the prize wheel and the midnight timer through handlers subscribed from OnEnter to OnExit.
 * A Spin request paid with diamonds or a count draws at once; one paid by advert draws when the
 * finish event comes back naming this control. Spin() keeps the drawn row id in SpinModel as
 * pending, and GrantPending later turns it into an AddItem event and clears it, on the window's
 * request or at the next enter. The timer fires RefreshOnZero, whose handler here refreshes the
 * count and arms the next timer.
 */
#include "game/flow/control/spin/SpinControl.h"

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/item/ItemInfo.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/setting/SettingManagerExtend.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/timer/TimerManager.h"
#include "game/flow/seam/WindowSeams.h"
#include "game/flow/sound/SoundDefine.h"
#include "game/state/account/AccountModel.h"
#include "game/state/event/EventArgs.h"
#include "game/state/event/EventID.h"
#include "game/state/event/LogicError.h"
#include "game/state/event/UIEvent.h"
#include "game/state/item/EItemSource.h"
#include "game/state/item/EItemType.h"
#include "game/state/services/IStateServices.h"
#include "game/state/spin/SpinModel.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/TurntableTable.h"
#include "game/state/table/WeightedDraw.h"
#include "platform/advert/TopScenario.h"
#include "platform/facade/PlatformManager.h"
#include "platform/sdk/PlatformSDK.h"

#include <string>
#include <typeinfo>

namespace brumbix {

namespace {

SpinModel* Spins() {
    return GameEntry::Model().GetModel<SpinModel>();
}

} // namespace

void SpinControl::OnEnter() {
    EventManager& events = GameEntry::Event();
    events.Subscribe(EventID::Spin, EventHandler::Of<&SpinControl::OnSpin>(this));
    events.Subscribe(EventID::GetSpinReward, EventHandler::Of<&SpinControl::OnReward>(this));
    events.Subscribe(EventID::PlayAdvertFinish, EventHandler::Of<&SpinControl::OnPlayAdFinish>(this));
    events.Subscribe(UIEvent::CloseUIGetItemWindow, EventHandler::Of<&SpinControl::OnCheckStar>(this));
    events.Subscribe(EventID::RefreshOnZero, EventHandler::Of<&SpinControl::OnRefreshOnZero>(this));
    // Comes after the subscriptions because it may fire RefreshOnZero itself, which
    // OnRefreshOnZero has to hear.
    ArmMidnight();
    // A prize drawn but not collected before the last exit is still pending; it is paid here
    // without window or sound.
    GrantPending(false);
}

void SpinControl::OnExit() {
    EventManager& events = GameEntry::Event();
    events.Unsubscribe(EventID::Spin, EventHandler::Of<&SpinControl::OnSpin>(this));
    events.Unsubscribe(EventID::GetSpinReward, EventHandler::Of<&SpinControl::OnReward>(this));
    events.Unsubscribe(EventID::PlayAdvertFinish, EventHandler::Of<&SpinControl::OnPlayAdFinish>(this));
    events.Unsubscribe(UIEvent::CloseUIGetItemWindow, EventHandler::Of<&SpinControl::OnCheckStar>(this));
    events.Unsubscribe(EventID::RefreshOnZero, EventHandler::Of<&SpinControl::OnRefreshOnZero>(this));
    // The timer's callback captures this, so it must not stay armed after the exit.
    RemoveMidnight();
}

void SpinControl::OnSpin(ObjectRef, const GameEventArgs& e) {
    const auto* data = EventArgsAs<int>(EventID::Spin, e);
    SpinModel* spins = Spins();
    if (data == nullptr || spins == nullptr) {
        return;
    }
    switch (data->Data) {
    case kWayDiamond: {
        AccountModel* account = GameEntry::Model().GetModel<AccountModel>();
        const std::int32_t price = GameEntry::Table().Define().GetInt(kDefinePrice);
        // A negative price would turn into a huge unsigned cost, so it counts as 0: -5 costs
        // nothing and passes the balance check below.
        const std::uint64_t cost = price > 0 ? static_cast<std::uint64_t>(price) : 0;
        if (account == nullptr || account->GetCurrentDiamond() < cost) {
            GameEntry::Event().Fire(this, UIEvent::LogicError, LogicError::DiamondNotEnough);
            return;
        }
        account->AddDiamondCost(cost);
        Spin();
        return;
    }
    // Nothing is drawn yet. This control goes along as the sender, and OnPlayAdFinish draws when
    // the finish event names it.
    case kWayAdvert:
        GameEntry::Event().Fire(this, EventID::PlayAdvertStart, kAdvertDataId,
                                std::string(TopScenario::FreeTurntable));
        return;
    case kWayCount:
        // With no count left the request is dropped without an event, unlike the diamond case,
        // which reports the shortage.
        if (spins->GetSpinCount() > 0) {
            spins->SpendCount();
            Spin();
        }
        return;
    default:
        return;
    }
}

void SpinControl::OnPlayAdFinish(ObjectRef, const GameEventArgs& e) {
    // The exact type is compared first because the static_cast below has no check of its own.
    if (typeid(e) != typeid(EventData<ObjectRef, int>)) {
        GameEntry::Logger().Error("{0} 事件参数类型", ToEventId(EventID::PlayAdvertFinish));
        return;
    }
    // DayTaskControl's adverts end in the same event; without this test they would spin the wheel
    // too.
    if (static_cast<const EventData<ObjectRef, int>&>(e).DataT == ObjectRef(this)) {
        Spin();
    }
}

void SpinControl::Spin() {
    SpinModel* spins = Spins();
    const Turntable_TableLoader& wheel = GameEntry::Table().Turntable();
    const std::int64_t total = wheel.TotalWeight();
    if (spins == nullptr || total <= 0) {
        GameEntry::Logger().Error("The wheel has no prize to draw");
        return;
    }
    // With weights 10, 30 and 60 the total is 100: a roll of 9 is picked as 10 and lands on the
    // first row, a roll of 10 is picked as 11 and lands on the second.
    const std::int64_t r = m_Roll ? m_Roll(total) : WeightedDraw::Roll(total);
    // A row's range closes at its running total, so 1..total gives every row exactly its weight (0..total-1
    // would give the first row one more and the last one less).
    const Tab_Turntable* row = wheel.Pick(r + 1);
    if (row == nullptr) {
        return;
    }
    // Stored before PlaySpin is fired, so a listener that asks for the reward finds it pending.
    spins->SetReward(row->Id());
    GameEntry::Logger().Info("Spin reward {0}", row->Id());
    GameEntry::Event().Fire(this, UIEvent::PlaySpin, row->Id());
    GameEntry::Event().Fire(this, EventID::Task_Spin);
}

// What is paid depends on the pending id and not on the event, so a repeated request after payment
// finds 0 and pays nothing.
void SpinControl::OnReward(ObjectRef, const GameEventArgs&) {
    GrantPending(true);
}

void SpinControl::GrantPending(bool fromWindow) {
    SpinModel* spins = Spins();
    if (spins == nullptr) {
        return;
    }
    const std::int32_t id = spins->GetRewardId();
    if (id <= 0) {
        return;
    }
    const ItemInfo* prize = GameEntry::Table().Turntable().GetReward(id);
    // The wheel shows ids up to kCellCount, so an id of 17 is dropped even if the table has a
    // reward for it.
    if (prize == nullptr || id > kCellCount) {
        // Nothing to pay: drop it rather than retry it at every start.
        GameEntry::Logger().Error("Spin reward {0} is not a prize of the wheel; dropped", id);
        spins->SetReward(0);
        return;
    }
    // Prize 5 on the second spin leaves the flag alone; from the third spin on it sets the flag
    // unless HasShowedStar is already stored. OnCheckStar acts on it once an item window closes.
    if (id == kStarId && spins->GetTotalSpinCount() >= kStarCount) {
        bShouldStar = !SettingManagerExtend::GetBool(GameEntry::Setting(), EGameConfig::HasShowedStar, false);
    }
    const ItemInfo item = *prize;
    // Paid and saved before the pending prize is cleared, so a quit between the two pays it next time.
    GameEntry::Event().FireNow(this, EventID::AddItem, item, EItemSource::Spin);
    spins->SetReward(0);
    if (!fromWindow) {
        return;
    }
    // A TimeTravel prize is paid like the others but opens no item window; the sound still plays.
    if (item.ItemId() != static_cast<std::int32_t>(EItemType::TimeTravel)) {
        WindowSeams::Get().OpenGetItemWindow(item.ItemId(), item.ItemCount());
    }
    if (IStateServices* services = IStateServices::Current()) {
        services->PlaySound(static_cast<int>(SoundDefine::Get));
    }
}

void SpinControl::OnCheckStar(ObjectRef, const GameEventArgs&) {
    if (!bShouldStar) {
        return;
    }
    // Flag and setting are both changed before the SDK call, so later window closings do not ask
    // again.
    bShouldStar = false;
    SettingManagerExtend::SetBool(GameEntry::Setting(), EGameConfig::HasShowedStar, true);
    if (PlatformSDK* sdk = PlatformManager::GetInstance().GetSDK()) {
        sdk->SDKComment();
    }
}

void SpinControl::OnRefreshOnZero(ObjectRef, const GameEventArgs&) {
    GameEntry::Logger().Info("Midnight: the daily spins start again");
    if (SpinModel* spins = Spins()) {
        spins->RefreshCount();
    }
    // Each timer runs once, so without this call the chain would end after the first midnight.
    ArmMidnight();
}

void SpinControl::ArmMidnight() {
    // Dropping the earlier timer first keeps at most one armed, however often this is called.
    RemoveMidnight();
    const SpinModel* spins = Spins();
    if (spins == nullptr || spins->GetSpinData() == nullptr) {
        return;
    }
    const std::uint32_t delay = spins->GetRefreshDelay();
    GameEntry::Logger().Info("Midnight refresh in {0} ms", delay);
    if (delay == 0) {
        // Entered at or past the refresh time: the day has already turned.
        GameEntry::Event().Fire(this, EventID::RefreshOnZero);
        return;
    }
    m_MidnightDelay = delay;
    m_TimerId = GameEntry::Timer().AddTimer(this, delay, 1, [this] {
        // The single run is used up, so the id is forgotten before ArmMidnight could try to remove
        // it.
        m_TimerId = kNoTimer;
        const SpinModel* model = Spins();
        // If 40 ms are still left when the timer comes, it is armed again for those 40 ms and no
        // refresh is fired yet.
        if (model != nullptr && model->GetRefreshDelay() > 0) {
            ArmMidnight();
            return;
        }
        GameEntry::Logger().Info("Midnight refresh");
        GameEntry::Event().Fire(this, EventID::RefreshOnZero);
    });
}

void SpinControl::RemoveMidnight() {
    if (m_TimerId != kNoTimer) {
        GameEntry::Timer().Remove(m_TimerId);
        m_TimerId = kNoTimer;
    }
}

} // namespace brumbix
