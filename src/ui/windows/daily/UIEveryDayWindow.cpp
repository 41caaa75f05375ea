/*
 * Lists the reward cycle in a grid of cells and lets the player collect today's reward. OnOpen
 * copies the rewards and the current day from the model, AddItems makes up any shortage of cells,
 * and each cell is then filled from the map in key order. Collecting closes the window, fires the
 * event that carries the day, and opens the window that announces the item.
 */
#include "ui/windows/daily/UIEveryDayWindow.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBridge.h"
#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "game/state/dayreward/EveryDayRewardModel.h"
#include "game/state/event/UIEvent.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/GridLayoutGroup.h"
#include "ui/main/window/UIInfo.h"
#include "ui/windows/daily/UIEveryRewardItemBehaviour.h"
#include "ui/windows/daily/UIGetItemWindow.h"

#include <string>

namespace brumbix {

BRUMBIX_REGISTER_UI(UIEveryDayWindow);

const WidgetTable<UIEveryDayWindow>& UIEveryDayWindow::Widgets() {
    using W = WidgetTable<UIEveryDayWindow>;
    static const W table{
        W::Bind<BridgeList::Buttons, &UIEveryDayWindow::m_MaskBtn>(0),
        W::Bind<BridgeList::Buttons, &UIEveryDayWindow::m_OkBtn>(1),
        W::Bind<BridgeList::ChildObjects, &UIEveryDayWindow::m_SrObj>(0),
        W::Bind<BridgeList::GridLayoutGroups, &UIEveryDayWindow::m_ContentGrid>(0),
        W::Bind<BridgeList::Templates, &UIEveryDayWindow::m_EveryRewardItemObj>(0),
    };
    return table;
}

void UIEveryDayWindow::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UIEveryDayWindow::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UIEveryDayWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    const EveryDayRewardModel* days = GameEntry::Model().GetModel<EveryDayRewardModel>();
    // Without the model the map is empty and the day is 1, so no cell is filled and collecting
    // finds no item to announce.
    dic_rewardItems = days != nullptr ? days->GetAllRewardItems() : std::map<std::int32_t, ItemInfo>{};
    today = days != nullptr ? days->GetToday() : 1;
    AddItems();
    // Cells are matched by position and not by day number: the map's smallest key goes to the
    // first cell, the next key to the second.
    std::size_t i = 0;
    for (const auto& [day, item] : dic_rewardItems) {
        if (i < list_items.size() && list_items[i] != nullptr) {
            list_items[i]->ShowUI(day, item, today);
        }
        ++i;
    }
}

// Cells are kept between openings and only the shortfall is made: with 3 cells and 7 rewards it
// adds Day4 to Day7.
void UIEveryDayWindow::AddItems() {
    host::GameObject* parent = m_ContentGrid ? &m_ContentGrid->GetGameObject() : nullptr;
    while (list_items.size() < dic_rewardItems.size()) {
        host::GameObject* cell = Utility::HostkitAPI::AddChild(parent, m_EveryRewardItemObj.Get());
        // Leaves the loop, since the list would not grow and the condition would hold for ever.
        if (cell == nullptr) {
            break;
        }
        cell->SetName("Day" + std::to_string(list_items.size() + 1));
        Utility::HostkitAPI::SetActive(cell, true);
        list_items.push_back(Utility::HostkitAPI::GetBehaviour<UIEveryRewardItemBehaviour>(cell));
    }
}

void UIEveryDayWindow::OnClick(host::GameObject* clicked) {
    if (m_OkBtn && clicked == &m_OkBtn->GetGameObject()) {
        OnClickOkBtn();
    }
}

// Works from the day and rewards copied at opening, so the event and the announcement agree with
// the cell marked on screen. A day with no entry in the map still fires the event but opens no
// announcement.
void UIEveryDayWindow::OnClickOkBtn() {
    GameEntry::UI().CloseWindow(UIInfo::UIEveryDayWindow);
    GameEntry::Event().Fire(this, UIEvent::ClickRewardEveryDayReward, today);
    const auto it = dic_rewardItems.find(today);
    if (it != dic_rewardItems.end()) {
        UIGetItemWindow::Open(it->second.ItemId(), it->second.ItemCount());
    }
}

} // namespace brumbix
