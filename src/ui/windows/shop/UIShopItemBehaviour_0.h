#pragma once

#include "ui/windows/shop/UIShopItemBase.h"

namespace brumbix {

// A wide cell of one good, paid by a rewarded video (or row 10019): the amount, doubled in another colour
// while the row has daily doubles left, with the single amount beside it.
class UIShopItemBehaviour_0 final : public UIShopItemBase {
public:
    static const WidgetTable<UIShopItemBehaviour_0>& Widgets();

    void InitWidget() override { Widgets().BindAll(*this, BaseBridge()); }
    void DestroyWidget() override { Widgets().ResetAll(*this); }
    void Show(const Tab_Shop& row, const ItemList& goods, bool canClick) override;
    void OnRefreshDouble(ObjectRef sender, const GameEventArgs& e);
    // The multiplier drawn: 2 while the row has doubles left.
    int Multiplier() const { return m_Multiplier; }

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnInit() override;
    void OnTeardown() override;
    UIShopItemBase::Widgets Bound() const override;

private:
    void DrawDouble();

    std::int32_t m_ItemId = 0;
    std::uint64_t m_Count = 0;
    bool m_HasGood = false;
    bool m_Showed = false;
    int m_Multiplier = 1;
    BoundWidget<host::Text> m_NumText;
    BoundWidget<host::Text> m_EcoText;
    BoundWidget<host::Text> m_OldText;
    BoundWidget<host::Image> m_IconImage;
    BoundWidget<host::Image> m_EcoImage;
    BoundWidget<host::Image> m_MaskImage;
    BoundWidget<host::Image> m_VideoImage;
    BoundWidget<host::GameObject> m_BtnBtn;
};

} // namespace brumbix
