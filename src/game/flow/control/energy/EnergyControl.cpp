/*
 * Turns a request for one of the two offers into a rewarded video, and the finished video into the
 * reward. OnGetEnergy checks with AccountModel that the offer is open and fires PlayAdvertStart
 * with the offer kind as its number. OnPlayAdFinish gets that number back and pays by it. The
 * control keeps no state between the two steps: the event carries the requester and the kind, and
 * AccountModel holds whether an offer is open.
 */
#include "game/flow/control/energy/EnergyControl.h"

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/item/ItemInfo.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/utility/Saturate.h"
#include "game/state/account/AccountModel.h"
#include "game/state/event/EventArgs.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/GameModel.h"
#include "game/state/item/EItemSource.h"
#include "game/state/item/EItemType.h"
#include "game/state/table/DefineTable.h"
#include "platform/advert/TopScenario.h"
#include "platform/facade/PlatformManager.h"

#include <string>
#include <typeinfo>

namespace brumbix {

namespace {

AccountModel* Account() {
    return GameEntry::Model().GetModel<AccountModel>();
}

} // namespace

void EnergyControl::OnEnter() {
    EventManager& events = GameEntry::Event();
    events.Subscribe(UIEvent::GetEnergy, EventHandler::Of<&EnergyControl::OnGetEnergy>(this));
    events.Subscribe(EventID::PlayAdvertFinish, EventHandler::Of<&EnergyControl::OnPlayAdFinish>(this));
}

// Each handler has to be removed with the same member and object that OnEnter subscribed; a
// leftover one would still point at this control after it has left.
void EnergyControl::OnExit() {
    EventManager& events = GameEntry::Event();
    events.Unsubscribe(UIEvent::GetEnergy, EventHandler::Of<&EnergyControl::OnGetEnergy>(this));
    events.Unsubscribe(EventID::PlayAdvertFinish, EventHandler::Of<&EnergyControl::OnPlayAdFinish>(this));
}

void EnergyControl::OnGetEnergy(ObjectRef, const GameEventArgs& e) {
    const auto* data = EventArgsAs<int>(UIEvent::GetEnergy, e);
    const AccountModel* account = Account();
    if (data == nullptr || account == nullptr) {
        return;
    }
    // The energy box has its own gate and returns here even when its offer is closed, so it never
    // falls through to the triple speed check below.
    if (data->Data == kEnergyBox) {
        if (account->IsShowEnergy()) {
            GameEntry::Event().Fire(this, EventID::PlayAdvertStart, kEnergyBox,
                                    std::string(TopScenario::RandEnergy));
        }
        return;
    }
    if (account->IsShowThreeSpeed()) {
        GameEntry::Event().Fire(this, EventID::PlayAdvertStart, data->Data,
                                std::string(TopScenario::RandTripleSpeed));
    }
}

void EnergyControl::OnPlayAdFinish(ObjectRef, const GameEventArgs& e) {
    if (typeid(e) != typeid(EventData<ObjectRef, int>)) {
        GameEntry::Logger().Error("{0} 事件参数类型", ToEventId(EventID::PlayAdvertFinish));
        return;
    }
    const auto& data = static_cast<const EventData<ObjectRef, int>&>(e);
    AccountModel* account = Account();
    // Other controls also listen for finished videos. The requester carried in the event must be
    // this control, otherwise the number could be a gift id that merely equals an offer kind.
    if (!(data.DataT == ObjectRef(this)) || account == nullptr) {
        return;
    }
    EventManager& events = GameEntry::Event();
    const Define_TableLoader& define = GameEntry::Table().Define();
    if (data.DataK == kEnergyBox) {
        const std::int32_t seconds = define.GetInt(kDefineEnergySeconds);
        // A negative table value has to become 0 before the cast: -1 as an unsigned 64-bit number
        // would be the largest count there is.
        const std::uint64_t s = seconds > 0 ? static_cast<std::uint64_t>(seconds) : 0;
        ItemInfo item;
        // The item's count is a number of seconds, not coins; ItemControl turns it into coins. The
        // false sent along with the grant keeps its time travel window closed, because
        // GetEnergy_OK below reports the amount.
        item.Init(static_cast<std::int32_t>(EItemType::TimeTravel), s);
        // Granted and saved at once, before the offer closes and the reward is reported.
        events.FireNow(this, EventID::AddItem, item, EItemSource::Energy, false);
        account->ResetEnergy();
        const GameModel* game = GameEntry::Model().GetModel<GameModel>();
        const std::uint64_t speed = game != nullptr ? game->CoinProduceSpeed() : 0;
        // Repeats ItemControl's sum for display and pays nothing: 600 seconds at 50 coins a second
        // are reported as 6000. The product saturates instead of wrapping.
        events.Fire(this, UIEvent::GetEnergy_OK, kEnergyBox, static_cast<double>(Saturate::Mul(s, speed)));
        PlatformManager::GetInstance().LogEventEnergyBoxReward();
        return;
    }
    if (data.DataK == kTripleSpeed) {
        // This reward is time added straight to the account, without an item grant, so the amount
        // reported below is 0.
        account->AddThreeSpeedTime(define.GetInt(kDefineTripleSeconds));
        account->ResetThreeSpeed();
        events.Fire(this, UIEvent::GetEnergy_OK, kTripleSpeed, 0.0);
        PlatformManager::GetInstance().LogEventTripleQuickenReward();
    }
}

} // namespace brumbix
