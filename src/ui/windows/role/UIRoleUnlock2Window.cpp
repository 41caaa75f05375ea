/*
 * Shows a role with its coin and diamond prices and turns a press on either price button into a
 * purchase attempt. Opening reads both prices from the role's unlock items, fills the labels and
 * colours each button by what the player can pay. The base class supplies the role, the balance
 * checks and the timer that calls UpdateSecond. The widgets and atlas names must be bound by
 * InitWidget before opening, because opening uses them straight away.
 */
#include "ui/windows/role/UIRoleUnlock2Window.h"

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

BRUMBIX_REGISTER_UI(UIRoleUnlock2Window);

const WidgetTable<UIRoleUnlock2Window>& UIRoleUnlock2Window::Widgets() {
    using W = WidgetTable<UIRoleUnlock2Window>;
    // Built on the first call and shared by every instance, since it holds member pointers and not
    // widgets. Each number is a position in the named bridge list, so reordering a list in the
    // layout means changing it here too.
    static const W table{
        W::Bind<BridgeList::Texts, &UIRoleUnlock2Window::m_DiamondText>(0),
        W::Bind<BridgeList::Texts, &UIRoleUnlock2Window::m_TitleText>(1),
        W::Bind<BridgeList::Texts, &UIRoleUnlock2Window::m_NameText>(2),
        W::Bind<BridgeList::Texts, &UIRoleUnlock2Window::m_DescText>(3),
        W::Bind<BridgeList::Texts, &UIRoleUnlock2Window::m_CoinText>(4),
        W::Bind<BridgeList::Texts, &UIRoleUnlock2Window::m_NameSText>(5),
        W::Bind<BridgeList::Images, &UIRoleUnlock2Window::m_RoleImage>(0),
        W::Bind<BridgeList::Images, &UIRoleUnlock2Window::m_DiamondImage>(1),
        W::Bind<BridgeList::Images, &UIRoleUnlock2Window::m_CoinImage>(2),
        W::Bind<BridgeList::Buttons, &UIRoleUnlock2Window::m_BackBtn>(0),
        W::Bind<BridgeList::Buttons, &UIRoleUnlock2Window::m_CloseBtn>(1),
        W::Bind<BridgeList::Buttons, &UIRoleUnlock2Window::m_DiamondBtn>(2),
        W::Bind<BridgeList::Buttons, &UIRoleUnlock2Window::m_CoinBtn>(3),
        W::Bind<BridgeList::SpriteAtlas, &UIRoleUnlock2Window::m_MainAtlas>(0),
        W::Bind<BridgeList::SpriteAtlas, &UIRoleUnlock2Window::m_CarAtlas>(1),
    };
    return table;
}

void UIRoleUnlock2Window::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UIRoleUnlock2Window::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UIRoleUnlock2Window::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    const RoleData* role =
        TakeRole(userData, m_RoleImage.Get(), m_NameText.Get(), m_NameSText.Get(), m_CarAtlas);
    if (role == nullptr) {
        return;
    }
    // Prices are matched by item id, so their order does not matter. Null entries are skipped, and
    // if a currency is listed twice the later entry wins. Items of 500 coins and 20 diamonds give
    // m_NeedCoin 500 and m_NeedDiamond 20.
    for (const Pooled<ItemInfo>& item : role->GetUnlockItems()) {
        if (item && item->ItemId() == kCoin) {
            m_NeedCoin = static_cast<double>(item->ItemCount());
        } else if (item && item->ItemId() == kDiamond) {
            m_NeedDiamond = static_cast<double>(item->ItemCount());
        }
    }
    SetMoneyIcon(m_CoinImage.Get(), m_MainAtlas, kCoin);
    SetMoneyIcon(m_DiamondImage.Get(), m_MainAtlas, kDiamond);
    Utility::VexelAPI::SetText(m_CoinText.Get(), Utility::Common::FormatNumber(m_NeedCoin));
    Utility::VexelAPI::SetText(m_DiamondText.Get(), Utility::Common::FormatNumber(m_NeedDiamond));
    SetLook(m_CoinBtn.Get(), m_CoinImage.Get(), HasEnough(kCoin, m_NeedCoin));
    SetLook(m_DiamondBtn.Get(), m_DiamondImage.Get(), HasEnough(kDiamond, m_NeedDiamond));
}

// Runs on the base timer until the coins suffice, then stops it: the one change it waits for, from
// short to affordable, has happened.
void UIRoleUnlock2Window::UpdateSecond() {
    if (!HasEnough(kCoin, m_NeedCoin)) {
        return;
    }
    StopTimer();
    SetLook(m_CoinBtn.Get(), m_CoinImage.Get(), true);
}

void UIRoleUnlock2Window::OnClick(host::GameObject* clicked) {
    const auto is = [clicked](const BoundWidget<host::Button>& button) {
        return button && &button->GetGameObject() == clicked;
    };
    if (is(m_BackBtn) || is(m_CloseBtn)) {
        GameEntry::UI().CloseWindowInstance(this);
    } else if (is(m_DiamondBtn)) {
        // The colours do not decide anything here. Buy checks the balance again at the press, so
        // diamonds gained since opening count even if the button still looks short.
        Buy(kDiamond, m_NeedDiamond);
    } else if (is(m_CoinBtn)) {
        Buy(kCoin, m_NeedCoin);
    }
}

} // namespace brumbix
