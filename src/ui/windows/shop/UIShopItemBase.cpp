/*
 * Carries the price, sold-out and tap logic that the shop cells have in common. A cell's Show
 * calls Keep first, then draws its goods, its price and its buy state with the widgets from its
 * own Bound. The kept row and the price flag link that drawing to OnClick, which fires a buy event
 * with the row id and leaves the purchase to its listeners.
 */
#include "ui/windows/shop/UIShopItemBase.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/state/event/UIEvent.h"
#include "game/state/shop/ShopModel.h"
#include "game/state/table/LanguageTable.h"
#include "game/state/table/ShopTable.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "platform/bridge/EPlatformChannel.h"
#include "platform/facade/PlatformManager.h"
#include "platform/sdk/PlatformSDK.h"

#include <fmt/format.h>

namespace brumbix {

namespace {

constexpr std::int32_t kMoney = 1;
constexpr std::int32_t kDiamonds = 2;
constexpr std::int32_t kItemCoin = 1;
constexpr std::int32_t kItemDiamond = 2;

} // namespace

std::string UIShopItemBase::MoneyPrice(const Tab_Shop& row) {
    PlatformManager& platform = PlatformManager::GetInstance();
    const int channel = platform.GetCurrentChannl();
    if (channel == static_cast<int>(EPlatformChannel::GOOGLE) ||
        channel == static_cast<int>(EPlatformChannel::APPLESTORE)) {
        if (const PlatformSDK* sdk = platform.GetSDK()) {
            if (std::optional<std::string> price = sdk->GetSkuPrice(std::to_string(row.Id()))) {
                return *price;
            }
        }
    }
    // Reached on other channels, without an SDK or when the store has no price; a count of 5 gives
    // "$5.00".
    return fmt::format("${:.2f}", row.Count());
}

void UIShopItemBase::DrawIcon(host::Image* image, const std::string& atlasDotSprite, std::int32_t itemId) {
    if (image == nullptr) {
        return;
    }
    // The Shop table's pictures are drawn from the atlases made from content/Art.
    if (const std::size_t dot = atlasDotSprite.find('.'); dot != std::string::npos) {
        // Splits at the first dot, so "Shop.pack" gives atlas "Shop" and sprite "pack"; a dotted
        // name wins over the item id.
        image->SetSpriteName(atlasDotSprite.substr(0, dot), atlasDotSprite.substr(dot + 1));
    } else if (itemId == kItemCoin) {
        image->SetSpriteName("UI", "coin");
    } else if (itemId == kItemDiamond) {
        image->SetSpriteName("UI", "diamond");
    } else {
        // Leaves before the colour is set, so an item with no known picture keeps the clear icon
        // of the template.
        return;
    }
    // The template's icon is clear until a picture is set.
    Utility::VexelAPI::SetColor(image, host::Color{1, 1, 1, 1});
}

void UIShopItemBase::Keep(const Tab_Shop& row, bool canClick) {
    // Only the pointer is kept, so the row must outlive its use by later refreshes and taps.
    m_Row = &row;
    m_CanClick = canClick;
    // Cleared for each new row, so taps stay dead until its price is drawn, even if Show returns
    // early.
    m_PriceShown = false;
}

void UIShopItemBase::DrawPrice(const Widgets& widgets, bool whiteButtonForDiamonds) {
    if (m_Row == nullptr) {
        return;
    }
    const Language_TableLoader& language = GameEntry::Table().Language();
    std::string text;
    bool currencyIcon = false;
    if (m_Row->Currency() == kMoney) {
        text = MoneyPrice(*m_Row);
    } else if (m_Row->Currency() == kDiamonds) {
        currencyIcon = true;
        text = language.GetString(kCountText, fmt::format("{}", m_Row->Count()));
        if (widgets.currency != nullptr) {
            Utility::VexelAPI::SetColor(widgets.currency, host::Color{1, 1, 1, 1});
            widgets.currency->SetSpriteName("UI", "diamond");
        }
        if (whiteButtonForDiamonds && widgets.buyObject != nullptr) {
            if (auto* image = widgets.buyObject->GetComponent<host::Image>()) {
                Utility::VexelAPI::SetColor(image, host::Color{1, 1, 1, 1});
            }
        }
    } else {
        // Other currencies show the bare count, with the currency icon hidden below.
        text = language.GetString(kCountText, fmt::format("{}", m_Row->Count()));
    }
    Utility::VexelAPI::SetText(widgets.price, text);
    if (widgets.currency != nullptr) {
        widgets.currency->GetGameObject().SetActive(currencyIcon);
    }
    m_PriceShown = true;
}

// Without a row or a shop model the cell counts as sold out: button off, mask on.
void UIShopItemBase::DrawBuyState(const Widgets& widgets) {
    const ShopModel* shop = GameEntry::Model().GetModel<ShopModel>();
    const bool canBuy = m_Row != nullptr && shop != nullptr && shop->HasBuyTimes(m_Row->Id());
    if (widgets.buy != nullptr) {
        widgets.buy->SetInteractable(canBuy);
    }
    if (widgets.mask != nullptr) {
        widgets.mask->GetGameObject().SetActive(!canBuy);
    }
}

void UIShopItemBase::OnRefresh(ObjectRef, const GameEventArgs&) {
    DrawBuyState(Bound());
}

// The handler is built from the same method and object both times, so that false removes what true
// added.
void UIShopItemBase::FollowRefresh(bool on) {
    GameEntry::Event().SetSubscribed(UIEvent::RefreshShop, EventHandler::Of<&UIShopItemBase::OnRefresh>(this),
                                     on);
}

void UIShopItemBase::OnClick(host::GameObject* clicked) {
    const Widgets widgets = Bound();
    // The tap is matched against the bound buy object, so taps on other objects are ignored.
    if (clicked == nullptr || clicked != widgets.buyObject || m_Row == nullptr) {
        return;
    }
    if (m_CanClick && m_PriceShown) {
        GameEntry::Event().Fire(this, UIEvent::ClickBuyInShop, static_cast<int>(m_Row->Id()));
    }
}

} // namespace brumbix
