/*
 * Sells refits by the currency named in their table row. Coins and diamonds are charged and
 * counted at once, while a video or a real-money payment finishes later through an event or a
 * callback. These later paths carry the refit's id, look it up again and check that it is still
 * locked, since it may have changed in the meantime. All four end in AddBuyCount, which announces
 * a new production speed when the refit becomes owned.
 */
#include "game/flow/control/refit/RefitAttrControl.h"

#include "framework/core/control/ControlManager.h"
#include "framework/core/event/EventData.h"
#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "game/flow/control/payment/SDKControl.h"
#include "game/state/account/AccountModel.h"
#include "game/state/event/EventArgs.h"
#include "game/state/event/EventID.h"
#include "game/state/event/LogicError.h"
#include "game/state/event/UIEvent.h"
#include "game/state/refit/RefitModel.h"
#include "game/state/table/RemouldTable.h"
#include "game/state/table/ShopTable.h"

#include <cmath>
#include <limits>
#include <string>
#include <typeinfo>

namespace brumbix {

namespace {

enum MoneyType : std::int32_t { kCoin = 1, kDiamond = 2, kVideo = 3, kRealMoney = 4 };

} // namespace

void RefitAttrControl::OnEnter() {
    EventManager& events = GameEntry::Event();
    events.Subscribe(EventID::BuyRefitPart, EventHandler::Of<&RefitAttrControl::OnBuyRefitPart>(this));
    events.Subscribe(EventID::PlayAdvertFinish,
                     EventHandler::Of<&RefitAttrControl::OnPlayAdvertFinish>(this));
}

void RefitAttrControl::OnExit() {
    EventManager& events = GameEntry::Event();
    events.Unsubscribe(EventID::BuyRefitPart, EventHandler::Of<&RefitAttrControl::OnBuyRefitPart>(this));
    events.Unsubscribe(EventID::PlayAdvertFinish,
                       EventHandler::Of<&RefitAttrControl::OnPlayAdvertFinish>(this));
}

// Rounds up to whole diamonds, so 4.2 costs 5. The negated test sends NaN to 0 along with zero and
// negative prices.
std::uint64_t RefitAttrControl::DiamondPrice(float price) {
    if (!(price > 0.0f)) {
        return 0;
    }
    const double whole = std::ceil(static_cast<double>(price));
    // As a double this limit is 2^64, the first value that does not fit. Converting it or anything
    // larger would be undefined, so the price stops at the largest 64-bit number.
    return whole >= 18446744073709551615.0 ? std::numeric_limits<std::uint64_t>::max()
                                           : static_cast<std::uint64_t>(whole);
}

void RefitAttrControl::OnBuyRefitPart(ObjectRef, const GameEventArgs& e) {
    // typeid needs an exact match of the event's type, which makes the static_cast below valid.
    if (typeid(e) != typeid(EventData<int>)) {
        return;
    }
    const int refitId = static_cast<const EventData<int>&>(e).Data;
    RefitModel* refits = LookUpModel<RefitModel>();
    RefitData* refit = refits != nullptr ? refits->Get(refitId) : nullptr;
    const Tab_Remould* row = refit != nullptr ? refit->GetTableData() : nullptr;
    // Owned already: a second tap that arrives before the row redraws buys nothing.
    if (row == nullptr || refit->RefitStatus() != ERefitStatus::Lock) {
        return;
    }
    switch (row->MoneyType()) {
    case kCoin:
        BuyRefitByCoin(*refit, static_cast<double>(row->MoneyCount()));
        break;
    case kDiamond:
        BuyRefitByDiamond(*refit, row->MoneyCount());
        break;
    case kVideo:
        BuyRefitByVideo(*refit);
        break;
    case kRealMoney:
        BuyRefitByRMB(*refit, row->Shop());
        break;
    // A currency outside the four known ones buys nothing and gives no message.
    default:
        break;
    }
}

void RefitAttrControl::BuyRefitByCoin(RefitData& refit, double price) {
    AccountModel* account = LookUpModel<AccountModel>();
    // A missing account is answered like a shortage of coins. A price equal to the balance is
    // accepted.
    if (account == nullptr || price > account->GetCurrentCoin()) {
        GameEntry::Event().Fire(this, UIEvent::LogicError, LogicError::CoinNotEnough);
        return;
    }
    account->AddCoinCost(price);
    AddBuyCount(refit);
}

void RefitAttrControl::BuyRefitByDiamond(RefitData& refit, float price) {
    AccountModel* account = LookUpModel<AccountModel>();
    const std::uint64_t diamonds = DiamondPrice(price);
    // Compares the rounded price, the same number that is charged below, so a balance of 4 cannot
    // buy a refit priced at 4.2.
    if (account == nullptr || diamonds > account->GetCurrentDiamond()) {
        GameEntry::Event().Fire(this, UIEvent::LogicError, LogicError::DiamondNotEnough);
        return;
    }
    account->AddDiamondCost(diamonds);
    AddBuyCount(refit);
}

// Nothing is counted yet. The event carries this control as its sender and the refit's id, the two
// values OnPlayAdvertFinish uses to recognise its own video.
void RefitAttrControl::BuyRefitByVideo(RefitData& refit) {
    GameEntry::Event().FireNow(this, EventID::PlayAdvertStart, refit.Id(), std::string(kRefitVideoScenario));
}

void RefitAttrControl::BuyRefitByRMB(const RefitData& refit, std::int32_t shopId) {
    const Tab_Shop* shop = GameEntry::Table().Shop().Item(shopId);
    if (shop == nullptr) {
        GameEntry::Logger().Error("refit {0}: its Shop row {1} is not in the Shop table", refit.Id(), shopId);
        return;
    }
    RechargeParam request;
    request.shopTable = shop;
    // The refit's id travels in the request because the callback may run much later, when a
    // reference to the refit could be stale. orderID stays 0, so Pay assigns one.
    request.otherTableId = refit.Id();
    // Looked up when the payment ends: a prestige may have made the controls anew in between.
    GameEntry::Control().GetControl<SDKControl>().Pay(
        request, [](const RechargeParam& paid, PaymentOutcome outcome) {
            RefitModel* refits = LookUpModel<RefitModel>();
            RefitData* bought = refits != nullptr ? refits->Get(paid.otherTableId) : nullptr;
            // A failed or cancelled payment changes nothing here, and a refit that was unlocked
            // while the payment waited is not counted again.
            if (outcome == PaymentOutcome::Paid && bought != nullptr &&
                bought->RefitStatus() == ERefitStatus::Lock) {
                GameEntry::Control().GetControl<RefitAttrControl>().AddBuyCount(*bought);
            }
        });
}

void RefitAttrControl::OnPlayAdvertFinish(ObjectRef, const GameEventArgs& e) {
    if (typeid(e) != typeid(EventData<ObjectRef, int>)) {
        GameEntry::Logger().Error("{0} 事件参数类型", ToEventId(EventID::PlayAdvertFinish));
        return;
    }
    const auto& data = static_cast<const EventData<ObjectRef, int>&>(e);
    // Other features also play videos, and their ids could equal a refit's id, so a finish event
    // for another requester is ignored.
    if (!(data.DataT == ObjectRef(this))) {
        return;
    }
    RefitModel* refits = LookUpModel<RefitModel>();
    RefitData* refit = refits != nullptr ? refits->Get(data.DataK) : nullptr;
    if (refit != nullptr && refit->RefitStatus() == ERefitStatus::Lock) {
        AddBuyCount(*refit);
    }
}

// Compares the status before and after the count. If the refit is still locked after this
// purchase, or was owned before it, production has not changed and no event is sent.
void RefitAttrControl::AddBuyCount(RefitData& refit) {
    const bool wasOwned = refit.RefitStatus() != ERefitStatus::Lock;
    refit.AddBuyCount();
    if (!wasOwned && refit.RefitStatus() != ERefitStatus::Lock) {
        GameEntry::Event().Fire(this, EventID::UpdateCoinProduceSpeed);
    }
}

} // namespace brumbix
