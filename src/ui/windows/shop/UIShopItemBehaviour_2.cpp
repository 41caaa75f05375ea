/*
 * Fills the small cell of a row with one good: icon, amount, a description for some rows, then
 * price and buy state. Show first hands the row to the base, which reads it again for shop
 * refreshes and taps, and Bound passes the base this cell's widgets. The refresh subscription is
 * held only between OnActivate and OnDeactivate.
 */
#include "ui/windows/shop/UIShopItemBehaviour_2.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/utility/Common.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/state/table/LanguageTable.h"
#include "game/state/table/ShopTable.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace brumbix {

BRUMBIX_REGISTER_UI(UIShopItemBehaviour_2);

namespace {

constexpr std::int32_t kTapPowerRow = 10013;
constexpr std::int32_t kBestValueRow = 10018;
constexpr std::int32_t kTapPowerText = 402006;
constexpr std::int32_t kBestValueText = 402007;

} // namespace

const WidgetTable<UIShopItemBehaviour_2>& UIShopItemBehaviour_2::Widgets() {
    using W = WidgetTable<UIShopItemBehaviour_2>;
    static const W table{
        W::Bind<BridgeList::Texts, &UIShopItemBehaviour_2::m_NumText>(0),
        W::Bind<BridgeList::Texts, &UIShopItemBehaviour_2::m_EcoText>(1),
        W::Bind<BridgeList::Texts, &UIShopItemBehaviour_2::m_DesText>(2),
        W::Bind<BridgeList::Images, &UIShopItemBehaviour_2::m_IconImage>(0),
        W::Bind<BridgeList::Images, &UIShopItemBehaviour_2::m_EcoImage>(1),
        W::Bind<BridgeList::Images, &UIShopItemBehaviour_2::m_MaskImage>(2),
        W::Bind<BridgeList::Buttons, &UIShopItemBehaviour_2::m_BtnBtn>(0),
    };
    return table;
}

UIShopItemBase::Widgets UIShopItemBehaviour_2::Bound() const {
    host::GameObject* buy = m_BtnBtn.Get();
    // The button component is looked up on the bound object, so with nothing bound both are null.
    return {m_EcoText.Get(), m_EcoImage.Get(), m_MaskImage.Get(),
            buy != nullptr ? buy->GetComponent<host::Button>() : nullptr, buy};
}

void UIShopItemBehaviour_2::OnActivate() {
    FollowRefresh(true);
}

void UIShopItemBehaviour_2::OnDeactivate() {
    FollowRefresh(false);
}

void UIShopItemBehaviour_2::Show(const Tab_Shop& row, const ItemList& goods, bool canClick) {
    Keep(row, canClick);
    // Another number of goods stops here with the price flag cleared by Keep, so the cell ignores
    // buy taps.
    if (goods.size() != 1) {
        return;
    }
    // The row's picture name is used when it has a dot, else coin or diamond by item id.
    DrawIcon(m_IconImage.Get(), row.Image(), goods[0]->ItemId());
    const Language_TableLoader& language = GameEntry::Table().Language();
    Utility::VexelAPI::SetText(
        m_NumText.Get(), language.GetString(kCountText, Utility::Common::FormatNumber(
                                                            static_cast<double>(goods[0]->ItemCount()))));
    // Only rows 10013 and 10018 set a description; for other rows the label is not touched.
    if (row.Id() == kTapPowerRow) {
        Utility::VexelAPI::SetText(m_DesText.Get(), language.GetString(kTapPowerText));
    } else if (row.Id() == kBestValueRow) {
        Utility::VexelAPI::SetText(m_DesText.Get(), language.GetString(kBestValueText));
    }
    const UIShopItemBase::Widgets widgets = Bound();
    // False leaves the button's image colour alone, even for diamond prices.
    DrawPrice(widgets, false);
    DrawBuyState(widgets);
}

} // namespace brumbix
