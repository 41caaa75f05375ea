/*
 * Builds the shop page once from the Shop table, then on each opening chooses which gift packs
 * show and scrolls to the wanted section. AddItems walks the rows and AddItem picks a template for
 * each, placing the cell in its section or in a shared horizontal line. Later openings reuse those
 * cells, so only the gift choice, the hidden restore section and the scroll position are set
 * again. Scrolling goes through ScrollNow, either directly or one timer step later through
 * ScrollTo. A restore click ends in the ClickRestoreInShop event, at once or after the platform's
 * reply, depending on the channel.
 */
#include "ui/windows/shop/UIShopWindow.h"

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/GameModel.h"
#include "game/state/shop/ShopModel.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/ShopTable.h"
#include "host/HostServices.h"
#include "host/scene/GameObject.h"
#include "host/scene/RectTransform.h"
#include "host/ui/HorizontalLayoutGroup.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/UiSystem.h"
#include "host/ui/VerticalLayoutGroup.h"
#include "platform/bridge/EPlatformChannel.h"
#include "platform/bridge/FlatJson.h"
#include "platform/bridge/LogMask.h"
#include "platform/facade/PlatformManager.h"
#include "ui/main/dialog/UIManagerExtend.h"
#include "ui/windows/shop/ShopCellKind.h"
#include "ui/windows/shop/UIShopHorizontalBehaviour.h"
#include "ui/windows/shop/UIShopItemBase.h"

#include <algorithm>

namespace brumbix {

BRUMBIX_REGISTER_UI(UIShopWindow);

namespace {

constexpr std::size_t kRevert = static_cast<std::size_t>(EShopType::Revert);
constexpr std::int32_t kRestoreFailedTitle = 8;
constexpr std::int32_t kRestoreFailedContent = 12;

} // namespace

const WidgetTable<UIShopWindow>& UIShopWindow::Widgets() {
    using W = WidgetTable<UIShopWindow>;
    // The layout groups sit in the bridge in the order 5, 1, 0, 2, 3, 4, so an index here is not
    // the section number. OnInit puts them in section order.
    static const W table{
        W::Bind<BridgeList::Buttons, &UIShopWindow::m_MaskBtn>(0),
        W::Bind<BridgeList::Buttons, &UIShopWindow::m_CloseBtn>(1),
        W::Bind<BridgeList::Buttons, &UIShopWindow::m_RevertBtn>(2),
        W::Bind<BridgeList::ScrollRects, &UIShopWindow::m_SrScrollRect>(0),
        W::Bind<BridgeList::VerticalLayoutGroups, &UIShopWindow::m_Type5VLayout>(0),
        W::Bind<BridgeList::VerticalLayoutGroups, &UIShopWindow::m_Type1VLayout>(1),
        W::Bind<BridgeList::VerticalLayoutGroups, &UIShopWindow::m_Type0VLayout>(2),
        W::Bind<BridgeList::VerticalLayoutGroups, &UIShopWindow::m_Type2VLayout>(3),
        W::Bind<BridgeList::VerticalLayoutGroups, &UIShopWindow::m_Type3VLayout>(4),
        W::Bind<BridgeList::VerticalLayoutGroups, &UIShopWindow::m_Type4VLayout>(5),
        W::Bind<BridgeList::Templates, &UIShopWindow::m_ShopHorizontalObj>(0),
        W::Bind<BridgeList::Templates, &UIShopWindow::m_ShopItem_0Obj>(1),
        W::Bind<BridgeList::Templates, &UIShopWindow::m_ShopItem_1Obj>(2),
        W::Bind<BridgeList::Templates, &UIShopWindow::m_ShopItem_2Obj>(3),
        W::Bind<BridgeList::Templates, &UIShopWindow::m_ShopItem_3Obj>(4),
        W::Bind<BridgeList::Templates, &UIShopWindow::m_ShopItem_4Obj>(5),
    };
    return table;
}

void UIShopWindow::OnInit() {
    // Indexed by shop type. Type 6 repeats the Type1 layout, so both types fill the same section,
    // while m_Rows still keeps a separate open line for each.
    m_Sections = {m_Type0VLayout.Get(), m_Type1VLayout.Get(), m_Type2VLayout.Get(), m_Type3VLayout.Get(),
                  m_Type4VLayout.Get(), m_Type5VLayout.Get(), m_Type1VLayout.Get()};
    m_Rows.fill(nullptr);
    m_ShowGiftLimit = GameEntry::Table().Define().GetUInt64(kDefineShowGift);
}

void UIShopWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    EShopType type = EShopType::ADForDiamond;
    // The window takes over the parameter: the type is copied out first, because the object goes
    // back to the pool and must not be read after that. Without a parameter the page opens at
    // ADForDiamond.
    if (ShopShowParam* param = userData.As<ShopShowParam>()) {
        type = param->type;
        ReferencePool::Release(param);
    }
    // Must be read before AddItems, which sets the flag.
    const bool firstOpening = !m_AddedItems;
    AddItems();
    GameEntry::Event().Subscribe(UIEvent::ScrollShop, EventHandler::Of<&UIShopWindow::OnScrollHandler>(this));
    // Needs the gift cells that AddItems has just made. It runs on each opening because the coin
    // speed may have passed the limit since the last one.
    ShowGifts();
    HideRestoreSection();
    // New cells have no layout yet on the first opening, so the scroll is put off; otherwise the
    // page is already laid out and can move at once.
    if (firstOpening || type == EShopType::Revert) {
        ScrollTo(type);
    } else {
        ScrollNow(static_cast<std::size_t>(type));
    }
}

void UIShopWindow::OnClose() {
    // A pending scroll must not fire on a closed window. Zero means that no timer is pending.
    if (m_ScrollTimer != 0) {
        GameEntry::Timer().Remove(m_ScrollTimer);
        m_ScrollTimer = 0;
    }
    GameEntry::Event().Unsubscribe(UIEvent::ScrollShop,
                                   EventHandler::Of<&UIShopWindow::OnScrollHandler>(this));
    UIWindow::OnClose();
}

void UIShopWindow::OnTeardown() {
    // These are plain pointers to cells and lines, dropped here so that none is kept past the
    // teardown.
    m_Cells.clear();
    m_GiftCells.clear();
    m_Rows.fill(nullptr);
}

// Gives null for an index past the last section and for an unbound layout, so callers can pass an
// unchecked type and test only the result.
host::GameObject* UIShopWindow::Section(std::size_t index) const {
    return index < m_Sections.size() && m_Sections[index] != nullptr ? &m_Sections[index]->GetGameObject()
                                                                     : nullptr;
}

host::GameObject* UIShopWindow::GiftCell(std::int32_t shopId) const {
    const auto found = m_GiftCells.find(shopId);
    return found != m_GiftCells.end() ? found->second : nullptr;
}

void UIShopWindow::AddItems() {
    if (m_AddedItems) {
        return;
    }
    m_AddedItems = true;
    for (const Tab_Shop* row : GameEntry::Table().Shop().GetAllShop()) {
        // The sign is tested before the cast, since a negative type would turn into a huge index.
        // Types 0 to 6 pass.
        if (row->Type() >= 0 && static_cast<std::size_t>(row->Type()) < kSectionCount) {
            AddItem(*row, static_cast<std::size_t>(row->Type()));
        }
    }
    if (ShopModel* shop = GameEntry::Model().GetModel<ShopModel>()) {
        // Runs after the table walk, so a restorable row that already has a cell in its own
        // section gets another one under kRevert. By then m_GiftCells is filled, and AddItem
        // passes that on to the choice of cell.
        for (const std::int32_t id : shop->GetIdsCanRestore()) {
            if (const Tab_Shop* row = GameEntry::Table().Shop().Item(id)) {
                AddItem(*row, kRevert);
            }
        }
    }
}

void UIShopWindow::AddItem(const Tab_Shop& row, std::size_t section) {
    host::GameObject* parent = Section(section);
    const ShopModel* shop = GameEntry::Model().GetModel<ShopModel>();
    const ItemList* goods = shop != nullptr ? shop->GetItemInfos(row.Id()) : nullptr;
    // A row whose goods the ShopModel doesn't know gets no cell, and neither does a row without a
    // section to hold it.
    if (parent == nullptr || goods == nullptr) {
        return;
    }
    const ShopCellKind kind = ChooseShopCell(row, goods->size(), m_GiftCells.contains(row.Id()));
    host::GameObject* cell = nullptr;
    switch (kind) {
    case ShopCellKind::Advert:
        cell = Utility::HostkitAPI::AddChild(parent, m_ShopItem_0Obj.Get());
        break;
    case ShopCellKind::TwoGoods:
        cell = Utility::HostkitAPI::AddChild(parent, m_ShopItem_1Obj.Get());
        break;
    case ShopCellKind::Gift:
        cell = Utility::HostkitAPI::AddChild(parent, m_ShopItem_4Obj.Get());
        if (cell != nullptr) {
            // Remembered by shop id so that ShowGifts can switch the pack on and off later.
            m_GiftCells[row.Id()] = cell;
        }
        break;
    case ShopCellKind::Small:
    case ShopCellKind::SmallSecondLook: {
        // m_Rows holds the section's line that still has room. If a line took three cells, the
        // first small cell would make it, the next two would join it, and the fourth would start a
        // new one.
        if (m_Rows[section] == nullptr) {
            host::GameObject* line = Utility::HostkitAPI::AddChild(parent, m_ShopHorizontalObj.Get());
            m_Rows[section] = Utility::HostkitAPI::GetBehaviour<UIShopHorizontalBehaviour>(line);
        }
        if (m_Rows[section] == nullptr) {
            return;
        }
        // Small cells go under the line, not directly under the section as the other kinds do.
        host::GameObject* line = &m_Rows[section]->BaseWindow()->GetGameObject();
        cell = Utility::HostkitAPI::AddChild(
            line, kind == ShopCellKind::SmallSecondLook ? m_ShopItem_3Obj.Get() : m_ShopItem_2Obj.Get());
        // Asked after the cell is added, so a line that has just become full is let go and the
        // next small cell opens another.
        if (!m_Rows[section]->CanAdd()) {
            m_Rows[section] = nullptr;
        }
        break;
    }
    case ShopCellKind::None:
        return;
    }
    if (cell == nullptr) {
        return;
    }
    cell->SetName("Shop_" + std::to_string(row.Id()));
    // Only cells with a shop item behaviour are filled and listed in m_Cells; the goods were
    // checked for null above.
    if (auto* item = Utility::HostkitAPI::GetBehaviour<UIShopItemBase>(cell)) {
        item->Show(row, *goods, true);
        m_Cells.push_back(item);
    }
}

void UIShopWindow::ShowGifts() {
    const GameModel* game = GameEntry::Model().GetModel<GameModel>();
    // The comparison is strict: with a limit of 1000, speed 1001 shows pack 10020, while 1000
    // shows 10023. Without a GameModel it is 10023 as well. The two are never active together.
    const bool fast = game != nullptr && game->CoinProduceSpeed() > m_ShowGiftLimit;
    const auto show = [this](std::int32_t id, bool on) {
        // A pack with no cell on the page is skipped.
        if (host::GameObject* cell = GiftCell(id)) {
            cell->SetActive(on);
        }
    };
    show(10020, fast);
    show(10023, !fast);
    // The remote switch that shows all four packs answers only on an iPhone; the desktop is the phone
    // build of the other store.
    show(10021, false);
    show(10022, false);
}

void UIShopWindow::HideRestoreSection() {
    if (host::GameObject* section = Section(kRevert)) {
        section->SetActive(false);
    }
}

void UIShopWindow::ScrollTo(EShopType type) {
    const std::size_t section = static_cast<std::size_t>(type);
    // A newer request replaces the pending one, so at most one delayed scroll is waiting.
    if (m_ScrollTimer != 0) {
        GameEntry::Timer().Remove(m_ScrollTimer);
    }
    // The cells just made are laid out by the next frame.
    m_ScrollTimer = GameEntry::Timer().AddTimer(this, 0, [this, section] {
        // Cleared first, as this timer has now fired and OnClose must not try to remove it.
        m_ScrollTimer = 0;
        ScrollNow(section);
    });
}

// Works in the content's space with y pointing up, so a rect's top edge is y + height. The
// section's own position is taken as lying in that space.
void UIShopWindow::ScrollNow(std::size_t section) {
    host::GameObject* target = Section(section);
    host::ScrollRect* scroll = m_SrScrollRect.Get();
    if (target == nullptr || scroll == nullptr || target->GetRectTransform() == nullptr) {
        return;
    }
    host::RectTransform* content = scroll->Content();
    host::RectTransform* viewport = scroll->Viewport();
    if (content == nullptr || viewport == nullptr) {
        return;
    }
    // The rects are read just below, so the layout has to be up to date before them.
    GameEntry::Host().Ui().EnsureLayout();
    const host::RectTransform::Rect& page = content->GetRect();
    const host::RectTransform::Rect& own = target->GetRectTransform()->GetRect();
    const float sectionTop = target->GetTransform().LocalPosition().y + own.y + own.height;
    // With a page rect at y -2000 and height 2000, the page's top is 0. A section at -600 with
    // rect y -200 and height 400 has its top at -400, so the page moves by 400.
    const float top = (page.y + page.height) - sectionTop;
    const float largest = page.height - viewport->GetRect().height;
    // Never past the page's end, and never above its top.
    const float offset = std::max(0.0f, std::min(top, largest));
    content->SetAnchoredPosition({0.0f, offset});
}

float UIShopWindow::ScrollOffset() const {
    const host::ScrollRect* scroll = m_SrScrollRect.Get();
    const host::RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    return content != nullptr ? content->AnchoredPosition().y : 0.0f;
}

// Events that carry no ShopShowParam are ignored. Otherwise this handler returns the parameter to
// the pool, so the type is copied out first, as in OnOpen.
void UIShopWindow::OnScrollHandler(ObjectRef, const GameEventArgs& e) {
    const auto* data = dynamic_cast<const EventData<ObjectRef>*>(&e);
    ShopShowParam* param = data != nullptr ? data->Data.As<ShopShowParam>() : nullptr;
    if (param == nullptr) {
        return;
    }
    const EShopType type = param->type;
    ReferencePool::Release(param);
    ScrollNow(static_cast<std::size_t>(type));
}

void UIShopWindow::OnClick(host::GameObject* clicked) {
    // Clicks on the mask are swallowed and do not close the shop. The null test also keeps a null
    // click from matching a button that isn't bound.
    if (clicked == nullptr || clicked == m_MaskBtn.Get()) {
        return;
    }
    if (clicked == m_CloseBtn.Get()) {
        GameEntry::UI().CloseWindowInstance(this);
    } else if (clicked == m_RevertBtn.Get()) {
        OnClickRevertBtn();
    }
}

void UIShopWindow::OnClickRevertBtn() {
    // Outside the App Store channel there is no platform call: the event is fired straight away
    // and the section is hidden.
    if (PlatformManager::GetInstance().GetCurrentChannl() != static_cast<int>(EPlatformChannel::APPLESTORE)) {
        GameEntry::Logger().Info("还原购买");
        GameEntry::Event().Fire(this, UIEvent::ClickRestoreInShop);
        HideRestoreSection();
        return;
    }
    GameEntry::Logger().Info("AppleStore渠道点击还原购买，需要验证一下非消耗是否可以恢复购买");
    // The reply may arrive after the window has closed, so the callback captures nothing from it
    // and fires the event without a sender.
    PlatformManager::GetInstance().SDKRestorePurchase([](const std::string& reply) {
        GameEntry::Logger().Info("AppleStore恢复购买结果:" + LogMask::Reply(reply));
        // An empty reply, one that doesn't parse, or one without errorCode ends quietly, with
        // neither a warning nor an event. Only code 0 counts as success.
        const std::optional<FlatJson> parsed = reply.empty() ? std::nullopt : FlatJson::Parse(reply);
        const std::optional<int> code = parsed ? parsed->FindInt("errorCode") : std::nullopt;
        if (!code) {
            return;
        }
        if (*code != 0) {
            GameEntry::Logger().Info("还原购买失败");
            UIManagerExtend::WarnWithOkOnlyWithoutClose(GameEntry::UI(), kRestoreFailedTitle,
                                                        kRestoreFailedContent, nullptr);
            return;
        }
        GameEntry::Logger().Info("还原购买成功");
        // The restore section stays hidden in every state of the window.
        GameEntry::Event().Fire(ObjectRef(nullptr), UIEvent::ClickRestoreInShop);
    });
}

} // namespace brumbix
