#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"
#include "ui/main/mainwindow/ShopShowParam.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace brumbix {

class GameEventArgs;
class Tab_Shop;
class UIShopHorizontalBehaviour;
class UIShopItemBase;

namespace host {
class GameObject;
class ScrollRect;
class VerticalLayoutGroup;
} // namespace host

// The shop: one scrolling page of sections (restore, recharge, time travel, resources, spin, diamonds for
// videos) with a cell per Shop row, built on the first opening. It scrolls to the section it is opened
// with, or that ScrollShop asks for; it never charges anything itself: cells ask the shop control.
//
// Bridge: Buttons [mask, close, restore], ScrollRects [page], VerticalLayoutGroups [sections 5, 1, 0, 2, 3,
// 4], Templates [horizontal row, advert cell, two-goods cell, small cell, small cell second look, gift cell].
class UIShopWindow final : public UIWindow, public IPointClick {
public:
    // Section 6 (Shop type 6, the gift packs) shares the recharge section.
    static constexpr std::size_t kSectionCount = 7;
    static constexpr std::int32_t kDefineShowGift = 35;

    static const WidgetTable<UIShopWindow>& Widgets();

    void InitWidget() override { Widgets().BindAll(*this, BaseBridge()); }
    void DestroyWidget() override { Widgets().ResetAll(*this); }
    void OnInit() override;
    void OnOpen(ObjectRef userData) override;
    void OnClose() override;
    void OnTeardown() override;
    void OnClick(host::GameObject* clicked) override;

    // Scrolls the page so that the section's top is at the view's top, as far as the page allows. On the
    // first opening (and for section 0) it waits a frame for the layout.
    void ScrollTo(EShopType type);
    void OnScrollHandler(ObjectRef sender, const GameEventArgs& e);

    // The page's scroll offset from its top.
    float ScrollOffset() const;
    // The cells made, in table order.
    const std::vector<UIShopItemBase*>& Cells() const { return m_Cells; }
    host::GameObject* GiftCell(std::int32_t shopId) const;
    host::GameObject* Section(std::size_t index) const;

private:
    void AddItems();
    void AddItem(const Tab_Shop& row, std::size_t section);
    void ShowGifts();
    void ScrollNow(std::size_t section);
    void OnClickRevertBtn();
    void HideRestoreSection();

    std::array<host::VerticalLayoutGroup*, kSectionCount> m_Sections{};
    std::array<UIShopHorizontalBehaviour*, kSectionCount> m_Rows{};
    std::vector<UIShopItemBase*> m_Cells;
    std::map<std::int32_t, host::GameObject*> m_GiftCells;
    bool m_AddedItems = false;
    std::uint64_t m_ShowGiftLimit = 0;
    int m_ScrollTimer = 0;

    BoundWidget<host::GameObject> m_MaskBtn;
    BoundWidget<host::GameObject> m_CloseBtn;
    BoundWidget<host::GameObject> m_RevertBtn;
    BoundWidget<host::ScrollRect> m_SrScrollRect;
    BoundWidget<host::VerticalLayoutGroup> m_Type5VLayout;
    BoundWidget<host::VerticalLayoutGroup> m_Type1VLayout;
    BoundWidget<host::VerticalLayoutGroup> m_Type0VLayout;
    BoundWidget<host::VerticalLayoutGroup> m_Type2VLayout;
    BoundWidget<host::VerticalLayoutGroup> m_Type3VLayout;
    BoundWidget<host::VerticalLayoutGroup> m_Type4VLayout;
    BoundWidget<host::GameObject> m_ShopHorizontalObj;
    BoundWidget<host::GameObject> m_ShopItem_0Obj;
    BoundWidget<host::GameObject> m_ShopItem_1Obj;
    BoundWidget<host::GameObject> m_ShopItem_2Obj;
    BoundWidget<host::GameObject> m_ShopItem_3Obj;
    BoundWidget<host::GameObject> m_ShopItem_4Obj;
};

} // namespace brumbix
