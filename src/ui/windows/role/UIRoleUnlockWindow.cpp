/*
 * Shows a role with a single price and turns a press on the buy button into a purchase attempt in
 * that price's currency. Opening copies the currency and amount from the role's first unlock item
 * and records whether the player can pay. That flag then steers the timer's checks, while the
 * press itself goes through the base class, which reads the balance afresh. InitWidget must have
 * bound the widgets and atlas names before opening.
 */
#include "ui/windows/role/UIRoleUnlockWindow.h"

#include "framework/core/item/ItemInfo.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/utility/Common.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBridge.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/state/role/RoleData.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace brumbix {

BRUMBIX_REGISTER_UI(UIRoleUnlockWindow);

const WidgetTable<UIRoleUnlockWindow>& UIRoleUnlockWindow::Widgets() {
    using W = WidgetTable<UIRoleUnlockWindow>;
    // The positions follow this window's own bridge lists and differ from those of the two-price
    // window: the price text is at 0 here and the coin text at 4 there.
    static const W table{
        W::Bind<BridgeList::Texts, &UIRoleUnlockWindow::m_CoinText>(0),
        W::Bind<BridgeList::Texts, &UIRoleUnlockWindow::m_TitleText>(1),
        W::Bind<BridgeList::Texts, &UIRoleUnlockWindow::m_NameText>(2),
        W::Bind<BridgeList::Texts, &UIRoleUnlockWindow::m_DescText>(3),
        W::Bind<BridgeList::Texts, &UIRoleUnlockWindow::m_NameSText>(4),
        W::Bind<BridgeList::Images, &UIRoleUnlockWindow::m_RoleImage>(0),
        W::Bind<BridgeList::Images, &UIRoleUnlockWindow::m_CoinImage>(1),
        W::Bind<BridgeList::Buttons, &UIRoleUnlockWindow::m_BackBtn>(0),
        W::Bind<BridgeList::Buttons, &UIRoleUnlockWindow::m_CloseBtn>(1),
        W::Bind<BridgeList::Buttons, &UIRoleUnlockWindow::m_CoinBtn>(2),
        W::Bind<BridgeList::SpriteAtlas, &UIRoleUnlockWindow::m_MainAtlas>(0),
        W::Bind<BridgeList::SpriteAtlas, &UIRoleUnlockWindow::m_CarAtlas>(1),
    };
    return table;
}

void UIRoleUnlockWindow::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UIRoleUnlockWindow::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UIRoleUnlockWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    const RoleData* role =
        TakeRole(userData, m_RoleImage.Get(), m_NameText.Get(), m_NameSText.Get(), m_CarAtlas);
    if (role == nullptr) {
        return;
    }
    // Only the first item counts as the price, and both the list and that entry are checked before
    // use. A first item of id 2 and count 30 gives a price of 30 diamonds.
    if (!role->GetUnlockItems().empty() && role->GetUnlockItems().front()) {
        const ItemInfo& price = *role->GetUnlockItems().front();
        m_MoneyType = price.ItemId();
        NeedCountValue = static_cast<double>(price.ItemCount());
    }
    SetMoneyIcon(m_CoinImage.Get(), m_MainAtlas, m_MoneyType);
    Utility::VexelAPI::SetText(m_CoinText.Get(), Utility::Common::FormatNumber(NeedCountValue));
    // HasEnough answers true for currencies it does not know, so the type is checked here before
    // its answer is believed.
    if (m_MoneyType == kCoin || m_MoneyType == kDiamond) {
        m_IsHaveMoney = HasEnough(m_MoneyType, NeedCountValue);
    }
    SetLook(m_CoinBtn.Get(), m_CoinImage.Get(), m_IsHaveMoney);
}

void UIRoleUnlockWindow::UpdateSecond() {
    // Once the flag is set there is nothing left to wait for, and the balance is not read again.
    // The change goes one way: coins spent elsewhere do not bring the short look back.
    if (m_IsHaveMoney || !HasEnough(m_MoneyType, NeedCountValue)) {
        return;
    }
    m_IsHaveMoney = true;
    StopTimer();
    SetLook(m_CoinBtn.Get(), m_CoinImage.Get(), true);
}

void UIRoleUnlockWindow::OnClick(host::GameObject* clicked) {
    const auto is = [clicked](const BoundWidget<host::Button>& button) {
        return button && &button->GetGameObject() == clicked;
    };
    if (is(m_BackBtn) || is(m_CloseBtn)) {
        GameEntry::UI().CloseWindowInstance(this);
    } else if (is(m_CoinBtn)) {
        // Passes the stored currency, so the one button serves coin and diamond prices alike.
        Buy(m_MoneyType, NeedCountValue);
    }
}

} // namespace brumbix
