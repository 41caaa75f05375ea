/*
 * Both ways of buying end in AddBlock, which extends the account's double-speed time by one fixed
 * block. The diamond path checks, charges and adds within one click, while the video path checks
 * for room first and adds the block when the finish event returns. Price, block length and ceiling
 * are read once in OnInit and reused from then on.
 */
#include "game/flow/control/doublespeed/DoubleSpeedControl.h"

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "game/state/account/AccountModel.h"
#include "game/state/event/EventArgs.h"
#include "game/state/event/EventID.h"
#include "game/state/event/LogicError.h"
#include "game/state/event/UIEvent.h"
#include "game/state/guide/GuideModel.h"
#include "game/state/table/DefineTable.h"
#include "platform/advert/TopScenario.h"

#include <string>
#include <typeinfo>

namespace brumbix {

namespace {

AccountModel* Account() {
    return GameEntry::Model().GetModel<AccountModel>();
}

} // namespace

void DoubleSpeedControl::OnInit() {
    const Define_TableLoader& define = GameEntry::Table().Define();
    const std::int32_t cost = define.GetInt(kDefineCost);
    // A negative table value becomes zero before the conversion; cast directly, -1 would turn into
    // an enormous unsigned price.
    costDiamond = cost > 0 ? static_cast<std::uint64_t>(cost) : 0;
    doubleSpeedTime = define.GetInt(kDefineBlock);
    maxSpeedTime = define.GetInt(kDefineCeiling);
}

void DoubleSpeedControl::OnEnter() {
    EventManager& events = GameEntry::Event();
    events.Subscribe(UIEvent::ClickDoubleSpeedVideo,
                     EventHandler::Of<&DoubleSpeedControl::OnClickVideoBtn>(this));
    events.Subscribe(UIEvent::ClickDoubleSpeedDiamond,
                     EventHandler::Of<&DoubleSpeedControl::OnClickDiamondBtn>(this));
    events.Subscribe(EventID::PlayAdvertFinish,
                     EventHandler::Of<&DoubleSpeedControl::OnPlayAdvertFinish>(this));
}

void DoubleSpeedControl::OnExit() {
    EventManager& events = GameEntry::Event();
    events.Unsubscribe(UIEvent::ClickDoubleSpeedVideo,
                       EventHandler::Of<&DoubleSpeedControl::OnClickVideoBtn>(this));
    events.Unsubscribe(UIEvent::ClickDoubleSpeedDiamond,
                       EventHandler::Of<&DoubleSpeedControl::OnClickDiamondBtn>(this));
    events.Unsubscribe(EventID::PlayAdvertFinish,
                       EventHandler::Of<&DoubleSpeedControl::OnPlayAdvertFinish>(this));
}

bool DoubleSpeedControl::HasRoom() const {
    const AccountModel* account = Account();
    if (account == nullptr) {
        return false;
    }
    // The whole block must fit. With a ceiling of 7200 and a block of 600, for example, 6600
    // stored seconds are accepted and end exactly at the ceiling, while 6601 are refused.
    if (account->GetDoubleSpeedTime() <= maxSpeedTime - doubleSpeedTime) {
        return true;
    }
    GameEntry::Event().Fire(this, UIEvent::LogicError, LogicError::DoubleSpeedTimeFull);
    return false;
}

// Does not look at the ceiling itself; callers that must respect it ask HasRoom first.
void DoubleSpeedControl::AddBlock() {
    if (AccountModel* account = Account()) {
        account->AddDoubleSpeedTime(doubleSpeedTime);
        GameEntry::Event().Fire(this, EventID::Task_Double);
    }
}

void DoubleSpeedControl::OnClickVideoBtn(ObjectRef, const GameEventArgs&) {
    // Room is settled before the video starts, because the finish handler adds the earned block
    // without asking again.
    if (!HasRoom()) {
        return;
    }
    // The request id is a plain 0, as there is only one thing to grant and the finish handler
    // looks at the sender alone.
    GameEntry::Event().Fire(this, EventID::PlayAdvertStart, 0, std::string(TopScenario::FreeDoubleSpeed));
}

void DoubleSpeedControl::OnClickDiamondBtn(ObjectRef, const GameEventArgs& e) {
    // Only the argument's type is checked; the number it carries is not used for the charge, which
    // relies on costDiamond.
    if (EventArgsAs<int>(UIEvent::ClickDoubleSpeedDiamond, e) == nullptr) {
        return;
    }
    GuideModel* guide = GameEntry::Model().GetModel<GuideModel>();
    // Comes before the room and balance checks, so the guided block is neither refused nor
    // charged.
    if (guide != nullptr && guide->IsGuiding(kWindowName)) {
        AddBlock();
        return;
    }
    AccountModel* account = Account();
    if (account == nullptr || !HasRoom()) {
        return;
    }
    // The balance of the moment the block is charged, not the one the button was drawn with.
    if (account->GetCurrentDiamond() < costDiamond) {
        GameEntry::Event().Fire(this, UIEvent::LogicError, LogicError::DiamondNotEnough);
        return;
    }
    // Charged only after room and balance have both passed, so a refusal never costs diamonds.
    account->AddDiamondCost(costDiamond);
    AddBlock();
}

void DoubleSpeedControl::OnPlayAdvertFinish(ObjectRef, const GameEventArgs& e) {
    if (typeid(e) != typeid(EventData<ObjectRef, int>)) {
        GameEntry::Logger().Error("{0} 事件参数类型", ToEventId(EventID::PlayAdvertFinish));
        return;
    }
    const auto& data = static_cast<const EventData<ObjectRef, int>&>(e);
    // Finishes of videos requested by other controls arrive here as well and must not add a block.
    if (data.DataT == ObjectRef(this)) {
        AddBlock();
    }
}

} // namespace brumbix
