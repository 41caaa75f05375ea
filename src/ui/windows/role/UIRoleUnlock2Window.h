#pragma once

#include "ui/windows/role/UIRoleUnlockBase.h"

namespace brumbix {

// Buys a locked role that has a coin price and a diamond price, side by side. Only the coin button is
// checked again while the window is open.
//
// Bridge: Texts [diamond price, title, name, description, coin price, second name], Images [role,
// diamond, coin], Buttons [back, close, diamond, coin], SpriteAtlas [currency icons, role pictures].
class UIRoleUnlock2Window final : public UIRoleUnlockBase {
public:
    static const WidgetTable<UIRoleUnlock2Window>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;
    void OnOpen(ObjectRef userData) override;
    void OnClick(host::GameObject* clicked) override;

    double NeedCoin() const { return m_NeedCoin; }
    double NeedDiamond() const { return m_NeedDiamond; }

protected:
    void UpdateSecond() override;

private:
    double m_NeedCoin = 0.0;
    double m_NeedDiamond = 0.0;

    BoundWidget<host::Text> m_DiamondText;
    BoundWidget<host::Text> m_TitleText;
    BoundWidget<host::Text> m_NameText;
    BoundWidget<host::Text> m_DescText;
    BoundWidget<host::Text> m_CoinText;
    BoundWidget<host::Text> m_NameSText;
    BoundWidget<host::Image> m_RoleImage;
    BoundWidget<host::Image> m_DiamondImage;
    BoundWidget<host::Image> m_CoinImage;
    BoundWidget<host::Button> m_BackBtn;
    BoundWidget<host::Button> m_CloseBtn;
    BoundWidget<host::Button> m_DiamondBtn;
    BoundWidget<host::Button> m_CoinBtn;
    std::string m_MainAtlas;
    std::string m_CarAtlas;
};

} // namespace brumbix
