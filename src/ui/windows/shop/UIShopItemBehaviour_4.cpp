/*
 * Fills one shop cell from the first good of a row: icon, price, buy state and a reward text. Show
 * stores the item id and count and sets m_HasGood, and the base class draws the price and buy
 * state on the widgets that Bound hands it. RefreshReward works only from those stored values, so
 * it can run again on each activation without a new Show. While the cell is active, a successful
 * recharge also reaches the base's OnRefresh.
 */
#include "ui/windows/shop/UIShopItemBehaviour_4.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/utility/Common.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/state/event/EventID.h"
#include "game/state/game/GameModel.h"
#include "game/state/table/LanguageTable.h"
#include "game/state/table/ShopTable.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

#include <cstdlib>

namespace brumbix {

BRUMBIX_REGISTER_UI(UIShopItemBehaviour_4);

namespace {

constexpr std::int32_t kItemCoin = 1;
constexpr std::int32_t kItemTimeTravel = 101;
constexpr std::int32_t kTimeTravelText = 10044;
constexpr std::int32_t kCoinsText = 500001;

} // namespace

const WidgetTable<UIShopItemBehaviour_4>& UIShopItemBehaviour_4::Widgets() {
    using W = WidgetTable<UIShopItemBehaviour_4>;
    static const W table{
        W::Bind<BridgeList::Texts, &UIShopItemBehaviour_4::m_NumText>(0),
        W::Bind<BridgeList::Texts, &UIShopItemBehaviour_4::m_EcoText>(1),
        W::Bind<BridgeList::Texts, &UIShopItemBehaviour_4::m_DescText>(2),
        W::Bind<BridgeList::Texts, &UIShopItemBehaviour_4::m_NameText>(3),
        W::Bind<BridgeList::Images, &UIShopItemBehaviour_4::m_IconImage>(0),
        W::Bind<BridgeList::Images, &UIShopItemBehaviour_4::m_EcoImage>(1),
        W::Bind<BridgeList::Images, &UIShopItemBehaviour_4::m_MaskImage>(2),
        W::Bind<BridgeList::Buttons, &UIShopItemBehaviour_4::m_BtnBtn>(0),
    };
    return table;
}

// The base draws through these pointers. m_BtnBtn is bound as a GameObject, so its Button has to
// be looked up, and an unbound widget gives null for both the object and the Button.
UIShopItemBase::Widgets UIShopItemBehaviour_4::Bound() const {
    host::GameObject* buy = m_BtnBtn.Get();
    return {m_EcoText.Get(), m_EcoImage.Get(), m_MaskImage.Get(),
            buy != nullptr ? buy->GetComponent<host::Button>() : nullptr, buy};
}

void UIShopItemBehaviour_4::OnActivate() {
    // A gift pack is sold for money: its buy state follows the payments.
    GameEntry::Event().SetSubscribed(EventID::RechargeSuccess,
                                     EventHandler::Of<&UIShopItemBase::OnRefresh>(this), true);
    // The coin speed may have changed while the cell was inactive, so the text is worked out again
    // here.
    RefreshReward();
}

void UIShopItemBehaviour_4::OnDeactivate() {
    GameEntry::Event().SetSubscribed(EventID::RechargeSuccess,
                                     EventHandler::Of<&UIShopItemBase::OnRefresh>(this), false);
}

// Only goods[0] is shown; further goods in the list are ignored.
void UIShopItemBehaviour_4::Show(const Tab_Shop& row, const ItemList& goods, bool canClick) {
    // The row is kept before the empty check, so even a row without goods reaches the base.
    Keep(row, canClick);
    if (goods.empty()) {
        return;
    }
    m_ItemId = goods[0]->ItemId();
    m_Count = goods[0]->ItemCount();
    m_HasGood = true;
    DrawIcon(m_IconImage.Get(), row.Image(), m_ItemId);
    const UIShopItemBase::Widgets widgets = Bound();
    DrawPrice(widgets, true);
    DrawBuyState(widgets);
    RefreshReward();
}

// Can run from OnActivate before any Show, hence the guard on both the good and the row. Items
// other than the two handled here leave the texts as they are.
void UIShopItemBehaviour_4::RefreshReward() {
    if (!m_HasGood || m_Row == nullptr) {
        return;
    }
    const Language_TableLoader& language = GameEntry::Table().Language();
    if (m_ItemId == kItemTimeTravel) {
        const GameModel* game = GameEntry::Model().GetModel<GameModel>();
        const double speed = game != nullptr ? static_cast<double>(game->CoinProduceSpeed()) : 0.0;
        Utility::VexelAPI::SetText(m_NumText.Get(), "X" + std::to_string(m_Count));
        // The count multiplies the coin speed: at speed 50 and count 3600 the text gets 180000,
        // formatted. Without a GameModel the speed is 0. The sign of CanBuyMultiples is dropped,
        // so -3 reads as 3.
        Utility::VexelAPI::SetText(
            m_DescText.Get(),
            language.GetString(kTimeTravelText,
                               Utility::Common::FormatNumber(speed * static_cast<double>(m_Count)),
                               std::abs(m_Row->CanBuyMultiples())));
    } else if (m_ItemId == kItemCoin) {
        Utility::VexelAPI::SetText(m_DescText.Get(), language.GetString(kCoinsText));
        Utility::VexelAPI::SetText(m_NumText.Get(),
                                   "X" + Utility::Common::FormatNumber(static_cast<double>(m_Count)));
    }
}

} // namespace brumbix
