#pragma once

#include "ui/windows/role/UIRoleUnlockBase.h"

namespace brumbix {

// Buys a locked role that has one price, in coins or in diamonds.
//
// Bridge: Texts [price, title, name, description, second name], Images [role, currency], Buttons [back,
// close, buy], SpriteAtlas [currency icons, role pictures].
class UIRoleUnlockWindow final : public UIRoleUnlockBase {
public:
    static const WidgetTable<UIRoleUnlockWindow>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;
    void OnOpen(ObjectRef userData) override;
    void OnClick(host::GameObject* clicked) override;

    std::int32_t MoneyType() const { return m_MoneyType; }
    double NeedCount() const { return NeedCountValue; }
    bool IsHaveMoney() const { return m_IsHaveMoney; }

protected:
    void UpdateSecond() override;

private:
    std::int32_t m_MoneyType = kCoin;
    double NeedCountValue = 0.0;
    bool m_IsHaveMoney = false;

    BoundWidget<host::Text> m_CoinText;
    BoundWidget<host::Text> m_TitleText;
    BoundWidget<host::Text> m_NameText;
    BoundWidget<host::Text> m_DescText;
    BoundWidget<host::Text> m_NameSText;
    BoundWidget<host::Image> m_RoleImage;
    BoundWidget<host::Image> m_CoinImage;
    BoundWidget<host::Button> m_BackBtn;
    BoundWidget<host::Button> m_CloseBtn;
    BoundWidget<host::Button> m_CoinBtn;
    std::string m_MainAtlas;
    std::string m_CarAtlas;
};

} // namespace brumbix
