/*
 * Draws the wide one-good cell and keeps its amount in step with the daily doubles. Show stores
 * the row, item id and amount, and DrawDouble redraws from those stored values when a doubles
 * event arrives or the cell is enabled again. Two subscriptions run side by side: the doubles one
 * lasts from OnInit to OnTeardown, the shop refresh one only while the cell is enabled.
 */
#include "ui/windows/shop/UIShopItemBehaviour_0.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/utility/Common.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/state/doublead/DoubleFromADModel.h"
#include "game/state/event/UIEvent.h"
#include "game/state/table/LanguageTable.h"
#include "game/state/table/ShopTable.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace brumbix {

BRUMBIX_REGISTER_UI(UIShopItemBehaviour_0);

namespace {

constexpr std::int32_t kVideo = 3;
// "#00D8FF" single, "#FFB400" doubled.
constexpr host::Color kSingleColour{0.0f, 216.0f / 255.0f, 1.0f, 1.0f};
constexpr host::Color kDoubleColour{1.0f, 180.0f / 255.0f, 0.0f, 1.0f};

} // namespace

const WidgetTable<UIShopItemBehaviour_0>& UIShopItemBehaviour_0::Widgets() {
    using W = WidgetTable<UIShopItemBehaviour_0>;
    static const W table{
        W::Bind<BridgeList::Texts, &UIShopItemBehaviour_0::m_NumText>(0),
        W::Bind<BridgeList::Texts, &UIShopItemBehaviour_0::m_EcoText>(1),
        W::Bind<BridgeList::Texts, &UIShopItemBehaviour_0::m_OldText>(2),
        W::Bind<BridgeList::Images, &UIShopItemBehaviour_0::m_IconImage>(0),
        W::Bind<BridgeList::Images, &UIShopItemBehaviour_0::m_EcoImage>(1),
        W::Bind<BridgeList::Images, &UIShopItemBehaviour_0::m_MaskImage>(2),
        W::Bind<BridgeList::Images, &UIShopItemBehaviour_0::m_VideoImage>(3),
        W::Bind<BridgeList::Buttons, &UIShopItemBehaviour_0::m_BtnBtn>(0),
    };
    return table;
}

UIShopItemBase::Widgets UIShopItemBehaviour_0::Bound() const {
    host::GameObject* buy = m_BtnBtn.Get();
    // The order follows the fields of the base's Widgets: price, currency, mask, buy, buyObject.
    // The button is looked up on the bound object, which may be null.
    return {m_EcoText.Get(), m_EcoImage.Get(), m_MaskImage.Get(),
            buy != nullptr ? buy->GetComponent<host::Button>() : nullptr, buy};
}

void UIShopItemBehaviour_0::OnInit() {
    // The doubled amount follows the daily reset even while the shop is closed.
    GameEntry::Event().Subscribe(UIEvent::RefreshDoubleAD,
                                 EventHandler::Of<&UIShopItemBehaviour_0::OnRefreshDouble>(this));
}

void UIShopItemBehaviour_0::OnTeardown() {
    // GameEntry may already be gone when the cell is torn down; while it exists, the subscriptions
    // owned by this cell are dropped together.
    if (GameEntry::Exists()) {
        GameEntry::Event().UnsubscribeOwner(ObjectRef(this));
    }
}

void UIShopItemBehaviour_0::OnActivate() {
    FollowRefresh(true);
    // A cell enabled before its first Show has no amount to draw yet.
    if (m_Showed) {
        DrawDouble();
    }
}

void UIShopItemBehaviour_0::OnDeactivate() {
    FollowRefresh(false);
}

void UIShopItemBehaviour_0::Show(const Tab_Shop& row, const ItemList& goods, bool canClick) {
    Keep(row, canClick);
    if (goods.size() != 1) {
        return;
    }
    // The good's id and amount are copied out because later redraws get no list. m_HasGood must be
    // set before DrawDouble, which returns without it.
    m_ItemId = goods[0]->ItemId();
    m_Count = goods[0]->ItemCount();
    m_HasGood = true;
    DrawDouble();
    const UIShopItemBase::Widgets widgets = Bound();
    if (row.Currency() == kVideo) {
        if (m_VideoImage.Get() != nullptr) {
            m_VideoImage->GetGameObject().SetActive(true);
        }
        if (m_EcoImage.Get() != nullptr) {
            m_EcoImage->GetGameObject().SetActive(false);
        }
        Utility::VexelAPI::SetText(m_EcoText.Get(), GameEntry::Table().Language().GetString(kVideoPriceText));
        // DrawPrice is skipped for video rows, so the flag is set here; without it OnClick would
        // ignore the tap.
        m_PriceShown = true;
    } else {
        DrawPrice(widgets, false);
        if (m_VideoImage.Get() != nullptr) {
            m_VideoImage->GetGameObject().SetActive(false);
        }
    }
    DrawBuyState(widgets);
}

void UIShopItemBehaviour_0::OnRefreshDouble(ObjectRef, const GameEventArgs&) {
    DrawDouble();
}

void UIShopItemBehaviour_0::DrawDouble() {
    // The doubles event can come before Show, when there is no row to read.
    if (!m_HasGood || m_Row == nullptr) {
        return;
    }
    const DoubleFromADModel* doubles = GameEntry::Model().GetModel<DoubleFromADModel>();
    const DoubleFromADData* record = doubles != nullptr ? doubles->Get(m_Row->Id()) : nullptr;
    // A missing model, a missing record or no remaining doubles all give 1. With an amount of 500
    // and one double left, the main label shows the formatted 1000 and the old label 500.
    m_Multiplier = record != nullptr && record->CountRemain() >= 1 ? 2 : 1;
    if (m_OldText.Get() != nullptr) {
        m_OldText->GetGameObject().SetActive(m_Multiplier == 2);
    }
    DrawIcon(m_IconImage.Get(), m_Row->Image(), m_ItemId);
    const Language_TableLoader& language = GameEntry::Table().Language();
    Utility::VexelAPI::SetText(
        m_NumText.Get(), language.GetString(kCountText, Utility::Common::FormatNumber(
                                                            static_cast<double>(m_Count) * m_Multiplier)));
    Utility::VexelAPI::SetText(
        m_OldText.Get(),
        language.GetString(kCountText, Utility::Common::FormatNumber(static_cast<double>(m_Count))));
    Utility::VexelAPI::SetColor(m_NumText.Get(), m_Multiplier == 1 ? kSingleColour : kDoubleColour);
    // Set only after a full draw; OnActivate checks it before redrawing.
    m_Showed = true;
}

} // namespace brumbix
