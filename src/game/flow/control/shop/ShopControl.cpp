/*
 * Sells shop rows along three paths that meet in WarnGetItems. OnBuy checks the buy limit and
 * DealCost picks the path by the row's currency: a video is granted when its close follows its
 * finish, diamonds are charged in PayWithDiamond, and real money waits for the recharge success
 * event. WarnGetItems records the purchase under a free id, applies a daily double, sends out the
 * items and shows the result. OnRestore grants in a loop of its own, without doubling. m_IsFinish
 * links the two video events.
 */
#include "game/flow/control/shop/ShopControl.h"

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/item/ItemInfo.h"
#include "framework/core/json/DateTime.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/utility/Common.h"
#include "game/flow/control/payment/RechargeParam.h"
#include "game/flow/seam/WindowSeams.h"
#include "game/flow/sound/SoundDefine.h"
#include "game/flow/sound/TableSound.h"
#include "game/state/account/AccountModel.h"
#include "game/state/doublead/DoubleFromADModel.h"
#include "game/state/event/EventArgs.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/item/EItemType.h"
#include "game/state/shop/ShopModel.h"
#include "game/state/table/ItemTable.h"
#include "game/state/table/LanguageTable.h"
#include "game/state/table/ShopTable.h"
#include "platform/device/DeviceUniqueId.h"

#include <fmt/format.h>
#include <string>
#include <typeinfo>

namespace brumbix {

namespace {

// Matched against a row's Currency in DealCost; a row with a value outside these three does
// nothing when bought.
constexpr std::int32_t kMoney = 1;
constexpr std::int32_t kDiamonds = 2;
constexpr std::int32_t kVideo = 3;

AccountModel* Account() {
    return GameEntry::Model().GetModel<AccountModel>();
}

ShopModel* Shop() {
    return GameEntry::Model().GetModel<ShopModel>();
}

const Tab_Shop* Row(std::int32_t id) {
    return GameEntry::Table().Shop().Item(id);
}

// Used as purchase id and order id. The lower bound of 1 comes before the cast, because a negative
// tick count would turn into a huge unsigned number.
std::uint64_t NowTicks() {
    return static_cast<std::uint64_t>(std::max<std::int64_t>(DateTime::Now().Ticks(), 1));
}

// Fires with a null sender, so that dialog callbacks can call it without capturing the control.
void RefreshShop() {
    GameEntry::Event().Fire(ObjectRef(nullptr), UIEvent::RefreshShop);
}

// Replaces each occurrence in place. The search goes on behind the inserted value, so a value that
// itself contains the key is not expanded again and the loop ends. The key must not be empty.
void Replace(std::string& text, std::string_view key, const std::string& value) {
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
        text.replace(at, key.size(), value);
    }
}

// An id without an item row gives an empty name, which leaves a gap in the dialog text.
std::string ItemName(std::int32_t itemId) {
    const Tab_Item* item = GameEntry::Table().Item().Item(itemId);
    return item != nullptr ? GameEntry::Table().Language().GetString(item->Name()) : std::string();
}

} // namespace

void ShopControl::OnInit() {
    m_IsFinish = false;
}

void ShopControl::OnEnter() {
    EventManager& events = GameEntry::Event();
    events.Subscribe(UIEvent::ClickBuyInShop, EventHandler::Of<&ShopControl::OnBuy>(this));
    // The finish and the close of a video are separate events and both are needed: the first marks
    // it as earned, the second grants the goods.
    events.Subscribe(EventID::PlayAdvertFinish, EventHandler::Of<&ShopControl::OnPlayAdFinish>(this));
    events.Subscribe(EventID::RechargeSuccess, EventHandler::Of<&ShopControl::OnRechargeSuccess>(this));
    events.Subscribe(UIEvent::ClickRestoreInShop, EventHandler::Of<&ShopControl::OnRestore>(this));
    events.Subscribe(EventID::RefreshOnZero, EventHandler::Of<&ShopControl::OnZeroRefresh>(this));
    events.Subscribe(EventID::PlayAdvertClose, EventHandler::Of<&ShopControl::OnPlayAdClose>(this));
}

// Lists the same six pairs of event and method as OnEnter; a new subscription there needs its line
// here too.
void ShopControl::OnExit() {
    EventManager& events = GameEntry::Event();
    events.Unsubscribe(UIEvent::ClickBuyInShop, EventHandler::Of<&ShopControl::OnBuy>(this));
    events.Unsubscribe(EventID::PlayAdvertFinish, EventHandler::Of<&ShopControl::OnPlayAdFinish>(this));
    events.Unsubscribe(EventID::RechargeSuccess, EventHandler::Of<&ShopControl::OnRechargeSuccess>(this));
    events.Unsubscribe(UIEvent::ClickRestoreInShop, EventHandler::Of<&ShopControl::OnRestore>(this));
    events.Unsubscribe(EventID::RefreshOnZero, EventHandler::Of<&ShopControl::OnZeroRefresh>(this));
    events.Unsubscribe(EventID::PlayAdvertClose, EventHandler::Of<&ShopControl::OnPlayAdClose>(this));
}

void ShopControl::OnBuy(ObjectRef, const GameEventArgs& e) {
    // Compares the exact dynamic type, which is what makes the static_cast below valid; any other
    // payload is ignored.
    if (typeid(e) != typeid(EventData<int>)) {
        return;
    }
    const Tab_Shop* row = Row(static_cast<const EventData<int>&>(e).Data);
    if (row == nullptr) {
        return;
    }
    // A sold-out cell draws its button off; a tap that comes anyway buys nothing.
    const ShopModel* shop = Shop();
    if (shop == nullptr || !shop->HasBuyTimes(row->Id())) {
        GameEntry::Logger().Info("Shop row {0} cannot be bought again", row->Id());
        return;
    }
    DealCost(*row);
}

// For a video or real money this only sends the request, and the goods follow in OnPlayAdClose or
// OnRechargeSuccess. The diamond path can finish within the call.
void ShopControl::DealCost(const Tab_Shop& row) {
    switch (row.Currency()) {
    case kVideo:
        GameEntry::Event().Fire(this, EventID::PlayAdvertStart, static_cast<int>(row.Id()),
                                std::string(kShopAdvertScenario));
        // Forgets an earlier video that was earned but not granted, so that its mark does not
        // count for this request.
        m_IsFinish = false;
        return;
    case kDiamonds:
        DealCostWithDiamond(row);
        return;
    case kMoney: {
        RechargeParam request;
        request.shopTable = &row;
        // Comes back with the success event and serves there as the purchase id, unless that id is
        // already taken.
        request.orderID = NowTicks();
        // Joins device id, order id, row id and price with underscores: order 900 for row 12 gives
        // the device id, then _900_12_ and the price.
        request.adjustOrderID = DeviceUniqueId::Get() + "_" + std::to_string(request.orderID) + "_" +
                                std::to_string(row.Id()) + "_" + fmt::format("{}", row.Count());
        GameEntry::Event().Fire(this, EventID::Recharge, request);
        return;
    }
    default:
        return;
    }
}

void ShopControl::DealCostWithDiamond(const Tab_Shop& row) {
    const AccountModel* account = Account();
    // A count of zero or less is priced at 0; a negative value must not reach the unsigned cast.
    const std::uint64_t price = row.Count() > 0 ? static_cast<std::uint64_t>(row.Count()) : 0;
    // Checked before the dialog, so that the player is not asked to confirm a price the balance
    // cannot cover. Nothing is charged in this method itself.
    if (account == nullptr || account->GetCurrentDiamond() < price) {
        WindowSeams::Get().WarnDiamondNotEnough();
        RefreshShop();
        return;
    }
    // The dialog's callback carries this id and not the row, which PayWithDiamond looks up again.
    const std::int32_t shopId = row.Id();
    // ConfirmBuy is both switch and text id: zero or less buys at once, a positive value names the
    // text of the dialog.
    if (row.ConfirmBuy() <= 0) {
        PayWithDiamond(shopId);
        return;
    }
    std::string text = GameEntry::Table().Language().GetString(row.ConfirmBuy());
    const ShopModel* shop = Shop();
    const ItemList* goods = shop != nullptr ? shop->GetItemInfos(shopId) : nullptr;
    Replace(text, "[Count]", fmt::format("{}", row.Count()));
    // Shows the count of the first item only; an unknown or empty goods list leaves the place
    // blank.
    Replace(text, "[Goods]",
            goods != nullptr && !goods->empty()
                ? Utility::Common::FormatNumber(static_cast<double>((*goods)[0]->ItemCount()))
                : std::string());
    // The control may be replaced before OK; the dialog goes back to whichever one is entered then.
    ShopControl* self = this;
    WindowSeams::Get().WarnWithOkAndCancel(text, [self, shopId] { self->PayWithDiamond(shopId); });
}

void ShopControl::PayWithDiamond(std::int32_t shopId) {
    const Tab_Shop* row = Row(shopId);
    AccountModel* account = Account();
    const ShopModel* shop = Shop();
    if (row == nullptr || account == nullptr || shop == nullptr) {
        return;
    }
    // Balances and limits may have changed while the dialog was up.
    const std::uint64_t price = row->Count() > 0 ? static_cast<std::uint64_t>(row->Count()) : 0;
    if (account->GetCurrentDiamond() < price) {
        WindowSeams::Get().WarnDiamondNotEnough();
        RefreshShop();
        return;
    }
    // Tested before the charge, so a row that has reached its limit takes no diamonds.
    if (!shop->HasBuyTimes(shopId)) {
        RefreshShop();
        return;
    }
    account->AddDiamondCost(price);
    WarnGetItems(*row, NowTicks(), EItemSource::Shop);
}

void ShopControl::OnPlayAdFinish(ObjectRef, const GameEventArgs& e) {
    // Only a video this control asked for counts.
    const auto* data = dynamic_cast<const EventData<ObjectRef, int>*>(&e);
    // DataT names the control that asked for the video. Only the mark is set here; the grant waits
    // for the close.
    if (data != nullptr && data->DataT == ObjectRef(this)) {
        m_IsFinish = true;
    }
}

void ShopControl::OnPlayAdClose(ObjectRef, const GameEventArgs& e) {
    // A video closed before it was earned ends here and grants nothing.
    if (!m_IsFinish) {
        return;
    }
    const auto* data = EventArgsAs<ObjectRef, int>(EventID::PlayAdvertClose, e);
    // A close meant for another requester returns before the mark is cleared, so a video earned
    // here still waits for its own close.
    if (data == nullptr || !(data->DataT == ObjectRef(this))) {
        return;
    }
    // Cleared before the grant, so a repeated close event for the same video gives nothing more.
    m_IsFinish = false;
    if (const Tab_Shop* row = Row(data->DataK)) {
        WarnGetItems(*row, NowTicks(), EItemSource::Shop);
    }
}

void ShopControl::OnRechargeSuccess(ObjectRef, const GameEventArgs& e) {
    const auto* data = EventArgsAs<ObjectRef, RechargeParam>(EventID::RechargeSuccess, e);
    // Skips payments requested by another control and those that carry no shop row.
    if (data == nullptr || !(data->DataT == ObjectRef(this)) || data->DataK.shopTable == nullptr) {
        return;
    }
    WarnGetItems(*data->DataK.shopTable, data->DataK.orderID, EItemSource::Shop_RMB);
}

bool ShopControl::WarnGetItems(const Tab_Shop& row, std::uint64_t purchaseId, EItemSource source) {
    ShopModel* shop = Shop();
    if (shop == nullptr) {
        return false;
    }
    // A purchase id already used would overwrite that purchase; take the next free one.
    while (shop->Get(purchaseId) != nullptr) {
        // With ids 100 and 101 taken, a purchase that arrives as 100 is stored as 102.
        ++purchaseId;
    }
    ItemList goods;
    // Buy fills goods. A missing record or an empty list returns before a daily double is used up.
    if (shop->Buy(purchaseId, row.Id(), goods) == nullptr || goods.empty()) {
        return false;
    }
    std::uint64_t factor = 1;
    DoubleFromADModel* doubles = GameEntry::Model().GetModel<DoubleFromADModel>();
    if (DoubleFromADData* record = doubles != nullptr ? doubles->Get(row.Id()) : nullptr;
        record != nullptr && record->CountRemain() > 0) {
        // Spent once per purchase, not per item: a row with two items gets both doubled for one
        // use.
        record->CostCount();
        doubles->SaveData(record);
        GameEntry::Event().Fire(this, UIEvent::RefreshDoubleAD);
        factor = 2;
    }
    EventManager& events = GameEntry::Event();
    const bool single = goods.size() == 1;
    for (const Pooled<ItemInfo>& good : goods) {
        // A separate item carries the multiplied count, and goods keeps the base amounts. That is
        // why the texts below apply the factor again: 50 with factor 2 is granted as 100, stays 50
        // in goods and is shown as 100.
        ItemInfo item;
        item.Init(good->ItemId(), good->ItemCount() * factor);
        // At once: a real-money grant is saved before its purchase is consumed.
        events.FireNow(this, EventID::AddItem, item, source, single);
    }
    // A single TimeTravel item matches neither branch, so it is granted without a window from
    // here.
    if (single && goods[0]->ItemId() != static_cast<std::int32_t>(EItemType::TimeTravel)) {
        WindowSeams::Get().ShowGetItem(goods[0]->ItemId(), goods[0]->ItemCount() * factor,
                                       [] { RefreshShop(); });
    } else if (!single) {
        // The list is neither empty nor of size one here, so goods[1] exists. The text names the
        // first two items, while the loop above has granted all of them.
        std::string text = GameEntry::Table().Language().GetString(kTwoItemsText);
        Replace(text, "[Count1]",
                Utility::Common::FormatNumber(static_cast<double>(goods[0]->ItemCount() * factor)));
        Replace(text, "[Name1]", ItemName(goods[0]->ItemId()));
        Replace(text, "[Count2]",
                Utility::Common::FormatNumber(static_cast<double>(goods[1]->ItemCount() * factor)));
        Replace(text, "[Name2]", ItemName(goods[1]->ItemId()));
        WindowSeams::Get().WarnWithOkOnly(text, [] { RefreshShop(); });
    }
    PlayTableSound(static_cast<std::int32_t>(SoundDefine::Get));
    return true;
}

void ShopControl::OnRestore(ObjectRef, const GameEventArgs&) {
    ShopModel* shop = Shop();
    if (shop == nullptr) {
        return;
    }
    std::uint64_t purchaseId = NowTicks();
    EventManager& events = GameEntry::Event();
    // Each restorable row is recorded under an id of its own: the counter skips ids already taken
    // and moves on after each row.
    for (const std::int32_t id : shop->GetIdsCanRestore()) {
        while (shop->Get(purchaseId) != nullptr) {
            ++purchaseId;
        }
        ItemList goods;
        // A row that is no longer in the table is skipped without calling Buy.
        const ShopData* record = Row(id) != nullptr ? shop->Buy(purchaseId, id, goods) : nullptr;
        ++purchaseId;
        if (record == nullptr || goods.empty()) {
            continue;
        }
        GameEntry::Logger().Info("OnRestore : shop row {0}", id);
        for (const Pooled<ItemInfo>& good : goods) {
            ItemInfo item;
            // Uses the base count: a restore neither doubles the goods nor spends a daily double.
            item.Init(good->ItemId(), good->ItemCount());
            events.FireNow(this, EventID::AddItem, item, EItemSource::Shop);
        }
    }
    // The refresh and the message follow even when no row was granted.
    RefreshShop();
    WindowSeams::Get().WarnWithOkOnly(GameEntry::Table().Language().GetString(kRestoredText), nullptr);
}

void ShopControl::OnZeroRefresh(ObjectRef, const GameEventArgs&) {
    if (DoubleFromADModel* doubles = GameEntry::Model().GetModel<DoubleFromADModel>()) {
        // Both resets come before the two refresh events, so that listeners redraw from the new
        // day's counts.
        doubles->ResetOnZero();
    }
    // A new day: yesterday's purchases no longer count against the daily limits.
    if (ShopModel* shop = Shop()) {
        shop->RecountBuyTimes();
    }
    GameEntry::Event().Fire(this, UIEvent::RefreshDoubleAD);
    RefreshShop();
}

} // namespace brumbix
