/*
 * Receives AddItem grants, records them in ItemModel and then applies their effect to the account,
 * the spins or the click multiplier. OnAddItem unpacks the two accepted forms of the event and
 * rejects ids the Item table does not hold. DealTheAddItem then chooses the effect by item id. The
 * order matters, since one of the effects is recalculated from what ItemModel has already
 * recorded.
 */
#include "game/flow/control/item/ItemControl.h"

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/item/ItemInfo.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/utility/Saturate.h"
#include "game/flow/seam/WindowSeams.h"
#include "game/state/account/AccountModel.h"
#include "game/state/event/EventID.h"
#include "game/state/game/GameModel.h"
#include "game/state/item/EItemType.h"
#include "game/state/item/ItemModel.h"
#include "game/state/spin/SpinModel.h"
#include "game/state/table/ItemTable.h"

#include <climits>
#include <typeinfo>

namespace brumbix {

namespace {

template <class M>
M* Model() {
    return GameEntry::Model().GetModel<M>();
}

// Cuts a 64-bit count to the int range: 3000000000 becomes 2147483647, where a plain cast would
// give a negative number.
std::int32_t ClampToInt(std::uint64_t n) {
    return n > static_cast<std::uint64_t>(INT_MAX) ? INT_MAX : static_cast<std::int32_t>(n);
}

} // namespace

void ItemControl::OnEnter() {
    GameEntry::Event().Subscribe(EventID::AddItem, EventHandler::Of<&ItemControl::OnAddItem>(this));
}

void ItemControl::OnExit() {
    GameEntry::Event().Unsubscribe(EventID::AddItem, EventHandler::Of<&ItemControl::OnAddItem>(this));
}

void ItemControl::OnAddItem(ObjectRef, const GameEventArgs& e) {
    const ItemInfo* item = nullptr;
    EItemSource source = EItemSource::None;
    bool show = true;
    // The type test is exact, so a sender must use precisely ItemInfo and EItemSource, with or
    // without a bool; other payloads are dropped silently. Without the bool the result is shown.
    // The item pointer leads into the event and must not be kept after this handler returns.
    if (typeid(e) == typeid(EventData<ItemInfo, EItemSource>)) {
        const auto& data = static_cast<const EventData<ItemInfo, EItemSource>&>(e);
        item = &data.DataT;
        source = data.DataK;
    } else if (typeid(e) == typeid(EventData<ItemInfo, EItemSource, bool>)) {
        const auto& data = static_cast<const EventData<ItemInfo, EItemSource, bool>&>(e);
        item = &data.DataT;
        source = data.DataK;
        show = data.DataM;
    } else {
        return;
    }
    // Checked before anything is recorded, so an unknown id leaves no trace in ItemModel.
    // DealTheAddItem makes no such lookup itself.
    if (!GameEntry::Table().Item().Contains(item->ItemId())) {
        GameEntry::Logger().Warning("未知的道具 Id: {0}, 数量 {1}, 来源 {2}", item->ItemId(),
                                    item->ItemCount(), static_cast<int>(source));
        return;
    }
    if (ItemModel* items = Model<ItemModel>()) {
        items->AddItem(*item, source);
    }
    DealTheAddItem(*item, source, show);
}

// Coins and diamonds are matched first by their own id constants, and the remaining ids are read
// as EItemType. An id without a case, or one whose model is missing, changes nothing here.
void ItemControl::DealTheAddItem(const ItemInfo& item, EItemSource source, bool show) {
    AccountModel* account = Model<AccountModel>();
    const std::uint64_t n = item.ItemCount();
    switch (item.ItemId()) {
    case kItemIdCoin:
        if (account != nullptr) {
            account->AddCoinProduce(static_cast<double>(n));
        }
        return;
    case kItemIdDiamond:
        if (account != nullptr) {
            // Diamonds bought in the shop are booked through their own account call, apart from
            // those earned in play.
            source == EItemSource::Shop_RMB ? account->AddDiamondFromShopProduce(n)
                                            : account->AddDiamondProduce(n);
        }
        return;
    default:
        break;
    }
    switch (static_cast<EItemType>(item.ItemId())) {
    case EItemType::TimeTravel:
        if (const GameModel* game = Model<GameModel>(); game != nullptr && account != nullptr) {
            // The count is seconds of production: 120 seconds at 30 coins a second add 3600 coins.
            // The window gets both numbers, and it stays closed if the sender asked for a silent
            // grant.
            const std::uint64_t coins = Saturate::Mul(game->CoinProduceSpeed(), n);
            account->AddCoinProduce(static_cast<double>(coins));
            if (show) {
                WindowSeams::Get().ShowTimeTravelResult(n, coins);
            }
        }
        return;
    case EItemType::CellProduceMultipleOnClick:
        if (ItemModel* items = Model<ItemModel>()) {
            // The call takes no count, so the new item must already be in ItemModel; OnAddItem
            // records it first for that reason.
            items->ReCalCellProduceMultipleOnClick();
        }
        return;
    case EItemType::SpinNumLimit:
        if (SpinModel* spin = Model<SpinModel>()) {
            spin->ModifyAddCount(static_cast<std::int64_t>(ClampToInt(n)));
        }
        return;
    case EItemType::DoubleBuf:
        if (account != nullptr) {
            account->AddDoubleSpeedTime(ClampToInt(n));
        }
        return;
    default:
        return;
    }
}

} // namespace brumbix
