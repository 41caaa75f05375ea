#pragma once

#include "ui/windows/shop/UIShopItemBase.h"

namespace brumbix {

// A small cell of one good; two sit side by side in a horizontal row.
class UIShopItemBehaviour_2 final : public UIShopItemBase {
public:
    static const WidgetTable<UIShopItemBehaviour_2>& Widgets();

    void InitWidget() override { Widgets().BindAll(*this, BaseBridge()); }
    void DestroyWidget() override { Widgets().ResetAll(*this); }
    void Show(const Tab_Shop& row, const ItemList& goods, bool canClick) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    UIShopItemBase::Widgets Bound() const override;

private:
    BoundWidget<host::Text> m_NumText;
    BoundWidget<host::Text> m_EcoText;
    BoundWidget<host::Text> m_DesText;
    BoundWidget<host::Image> m_IconImage;
    BoundWidget<host::Image> m_EcoImage;
    BoundWidget<host::Image> m_MaskImage;
    BoundWidget<host::GameObject> m_BtnBtn;
};

} // namespace brumbix
