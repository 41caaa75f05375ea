#pragma once

#include "ui/windows/shop/UIShopItemBase.h"

namespace brumbix {

// A gift-pack cell: its first good, with a reward text worked out from the coin speed each time it shows.
class UIShopItemBehaviour_4 final : public UIShopItemBase {
public:
    static const WidgetTable<UIShopItemBehaviour_4>& Widgets();

    void InitWidget() override { Widgets().BindAll(*this, BaseBridge()); }
    void DestroyWidget() override { Widgets().ResetAll(*this); }
    void Show(const Tab_Shop& row, const ItemList& goods, bool canClick) override;
    void RefreshReward();

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    UIShopItemBase::Widgets Bound() const override;

private:
    std::int32_t m_ItemId = 0;
    std::uint64_t m_Count = 0;
    bool m_HasGood = false;
    BoundWidget<host::Text> m_NumText;
    BoundWidget<host::Text> m_EcoText;
    BoundWidget<host::Text> m_DescText;
    BoundWidget<host::Text> m_NameText;
    BoundWidget<host::Image> m_IconImage;
    BoundWidget<host::Image> m_EcoImage;
    BoundWidget<host::Image> m_MaskImage;
    BoundWidget<host::GameObject> m_BtnBtn;
};

} // namespace brumbix
