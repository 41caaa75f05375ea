/*
 * Draws a two-good shop row by splitting its picture text into two names and filling an icon and
 * an amount for each good. The base class keeps the row, draws the price and sold-out state and
 * handles the tap. Show does the whole draw; after that, a shop refresh redraws just the buy state
 * while the cell is enabled.
 */
#include "ui/windows/shop/UIShopItemBehaviour_1.h"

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

BRUMBIX_REGISTER_UI(UIShopItemBehaviour_1);

namespace {

constexpr std::int32_t kDescText = 10040;

} // namespace

const WidgetTable<UIShopItemBehaviour_1>& UIShopItemBehaviour_1::Widgets() {
    using W = WidgetTable<UIShopItemBehaviour_1>;
    static const W table{
        W::Bind<BridgeList::Texts, &UIShopItemBehaviour_1::m_NumText>(0),
        W::Bind<BridgeList::Texts, &UIShopItemBehaviour_1::m_Num1Text>(1),
        W::Bind<BridgeList::Texts, &UIShopItemBehaviour_1::m_EcoText>(2),
        W::Bind<BridgeList::Texts, &UIShopItemBehaviour_1::m_DescText>(3),
        W::Bind<BridgeList::Images, &UIShopItemBehaviour_1::m_IconImage>(0),
        W::Bind<BridgeList::Images, &UIShopItemBehaviour_1::m_Icon1Image>(1),
        W::Bind<BridgeList::Images, &UIShopItemBehaviour_1::m_EcoImage>(2),
        W::Bind<BridgeList::Images, &UIShopItemBehaviour_1::m_MaskImage>(3),
        W::Bind<BridgeList::Buttons, &UIShopItemBehaviour_1::m_BtnBtn>(0),
    };
    return table;
}

UIShopItemBase::Widgets UIShopItemBehaviour_1::Bound() const {
    host::GameObject* buy = m_BtnBtn.Get();
    // Filled in the field order of the base's Widgets; a missing buy object gives a null button as
    // well.
    return {m_EcoText.Get(), m_EcoImage.Get(), m_MaskImage.Get(),
            buy != nullptr ? buy->GetComponent<host::Button>() : nullptr, buy};
}

void UIShopItemBehaviour_1::OnActivate() {
    FollowRefresh(true);
}

void UIShopItemBehaviour_1::OnDeactivate() {
    FollowRefresh(false);
}

void UIShopItemBehaviour_1::Show(const Tab_Shop& row, const ItemList& goods, bool canClick) {
    // Kept before the checks below, so a row that fails them has its price flag cleared and cannot
    // be bought by a tap.
    Keep(row, canClick);
    const std::string& images = row.Image();
    const std::size_t cut = images.find(';');
    // Needs two goods and exactly one semicolon: "A.x;B.y" is cut at 3 into "A.x" and "B.y", while
    // "A.x" or "A.x;B.y;C.z" stops the draw here.
    if (goods.size() != 2 || cut == std::string::npos || images.find(';', cut + 1) != std::string::npos) {
        return;
    }
    DrawIcon(m_IconImage.Get(), images.substr(0, cut), goods[0]->ItemId());
    // An empty half falls back on the coin or diamond icon of its item.
    DrawIcon(m_Icon1Image.Get(), images.substr(cut + 1), goods[1]->ItemId());
    const Language_TableLoader& language = GameEntry::Table().Language();
    Utility::VexelAPI::SetText(
        m_NumText.Get(), language.GetString(kCountText, Utility::Common::FormatNumber(
                                                            static_cast<double>(goods[0]->ItemCount()))));
    Utility::VexelAPI::SetText(
        m_Num1Text.Get(), language.GetString(kCountText, Utility::Common::FormatNumber(
                                                             static_cast<double>(goods[1]->ItemCount()))));
    Utility::VexelAPI::SetText(m_DescText.Get(), language.GetString(kDescText));
    const UIShopItemBase::Widgets widgets = Bound();
    // True turns the buy button's image white when the price is in diamonds.
    DrawPrice(widgets, true);
    DrawBuyState(widgets);
}

} // namespace brumbix
