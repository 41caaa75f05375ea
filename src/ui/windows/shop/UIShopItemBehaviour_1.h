/*
 * Declares the cell for rows with two goods, adding a second icon and amount and a description to
 * the base's price and buy widgets. InitWidget must bind the fields before Show or Bound reads
 * them, and DestroyWidget resets them.
 */
#pragma once

#include "ui/windows/shop/UIShopItemBase.h"

namespace brumbix {

// A wide cell of a row with two goods, with both icons and amounts.
class UIShopItemBehaviour_1 final : public UIShopItemBase {
public:
    static const WidgetTable<UIShopItemBehaviour_1>& Widgets();

    void InitWidget() override { Widgets().BindAll(*this, BaseBridge()); }
    void DestroyWidget() override { Widgets().ResetAll(*this); }
    void Show(const Tab_Shop& row, const ItemList& goods, bool canClick) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    // Gives the base's refresh and tap handlers this cell's widgets.
    UIShopItemBase::Widgets Bound() const override;

private:
    BoundWidget<host::Text> m_NumText;
    BoundWidget<host::Text> m_Num1Text;
    BoundWidget<host::Text> m_EcoText;
    BoundWidget<host::Text> m_DescText;
    BoundWidget<host::Image> m_IconImage;
    BoundWidget<host::Image> m_Icon1Image;
    BoundWidget<host::Image> m_EcoImage;
    BoundWidget<host::Image> m_MaskImage;
    BoundWidget<host::GameObject> m_BtnBtn;
};

} // namespace brumbix
