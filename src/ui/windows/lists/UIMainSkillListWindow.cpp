/*
 * Shows the current role's skills in a fixed pool of rows. OnInit creates the rows once, and
 * RefreshSkill rebinds them when the window opens and when a RefreshRole event arrives while it is
 * active. HideRows runs before each refill and again on close, so no row is left showing an old
 * skill. As in the part list, guide mask events freeze the layout and the scrolling until the mask
 * ends.
 */
#include "ui/windows/lists/UIMainSkillListWindow.h"

#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/GameModel.h"
#include "game/state/guide/GuideModel.h"
#include "game/state/skill/SkillData.h"
#include "game/state/skill/SkillModel.h"
#include "host/scene/GameObject.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/VerticalLayoutGroup.h"
#include "ui/main/panel/UISkillItemBehaviour.h"
#include "ui/main/window/UIInfo.h"

#include <algorithm>
#include <string>

namespace brumbix {

BRUMBIX_REGISTER_UI(UIMainSkillListWindow);

const WidgetTable<UIMainSkillListWindow>& UIMainSkillListWindow::Widgets() {
    using W = WidgetTable<UIMainSkillListWindow>;
    static const W table{
        W::Bind<BridgeList::Buttons, &UIMainSkillListWindow::m_CloseBtn>(0),
        W::Bind<BridgeList::ScrollRects, &UIMainSkillListWindow::m_SkillScrollScrollRect>(0),
        W::Bind<BridgeList::ChildObjects, &UIMainSkillListWindow::m_SkillContentObj>(0),
        W::Bind<BridgeList::Templates, &UIMainSkillListWindow::m_SkillItemObj>(0),
    };
    return table;
}

void UIMainSkillListWindow::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UIMainSkillListWindow::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UIMainSkillListWindow::OnInit() {
    UIWindow::OnInit();
    m_SkillPrefabList.clear();
    m_SkillItemList.clear();
    for (std::size_t i = 0; i < kRowCount; ++i) {
        host::GameObject* copy = Utility::HostkitAPI::AddChild(m_SkillContentObj, m_SkillItemObj);
        // A failed copy adds to neither list, so both can end up shorter than kRowCount.
        if (copy == nullptr) {
            continue;
        }
        copy->SetName((i < 10 ? "SkillItem_0" : "SkillItem_") + std::to_string(i));
        m_SkillPrefabList.push_back(copy);
        auto* row = Utility::HostkitAPI::GetBehaviour<UISkillItemBehaviour>(copy);
        if (row != nullptr) {
            row->HideUI();
        } else {
            Utility::HostkitAPI::SetActive(copy, false);
        }
        // The row is stored even when it is null. This keeps m_SkillItemList[i] and
        // m_SkillPrefabList[i] on the same copy, and it is why the loops over the rows test for
        // null.
        m_SkillItemList.push_back(row);
    }
    // The size check keeps kGuideRow in range when some copies could not be made; the guide then
    // gets no row from this window.
    if (GuideModel* guide = LookUpModel<GuideModel>();
        guide != nullptr && m_SkillPrefabList.size() > kGuideRow) {
        guide->RegisterGuide(kClassName, m_SkillPrefabList[kGuideRow]);
    }
}

void UIMainSkillListWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    // Opening fills the rows directly and does not depend on a RefreshRole event.
    RefreshSkill();
}

void UIMainSkillListWindow::OnClose() {
    UIWindow::OnClose();
    HideRows();
}

// Role changes reach the window only between here and OnDeactivate, which has to remove the same
// three handlers.
void UIMainSkillListWindow::OnActivate() {
    EventManager& events = GameEntry::Event();
    events.Subscribe(UIEvent::RefreshRole, EventHandler::Of<&UIMainSkillListWindow::OnRefreshRole>(this));
    events.Subscribe(UIEvent::GuideMaskStart,
                     EventHandler::Of<&UIMainSkillListWindow::OnGuideMaskStart>(this));
    events.Subscribe(UIEvent::GuideMaskEnd, EventHandler::Of<&UIMainSkillListWindow::OnGuideMaskEnd>(this));
}

void UIMainSkillListWindow::OnDeactivate() {
    EventManager& events = GameEntry::Event();
    events.Unsubscribe(UIEvent::RefreshRole, EventHandler::Of<&UIMainSkillListWindow::OnRefreshRole>(this));
    events.Unsubscribe(UIEvent::GuideMaskStart,
                       EventHandler::Of<&UIMainSkillListWindow::OnGuideMaskStart>(this));
    events.Unsubscribe(UIEvent::GuideMaskEnd, EventHandler::Of<&UIMainSkillListWindow::OnGuideMaskEnd>(this));
}

void UIMainSkillListWindow::OnClick(host::GameObject* clicked) {
    // Without the null test, a null click would match an unbound close button.
    if (clicked != nullptr && clicked == m_CloseBtn) {
        GameEntry::UI().CloseWindow(UIInfo::UIMainSkillListWindow);
    }
}

void UIMainSkillListWindow::HideRows() {
    for (UISkillItemBehaviour* row : m_SkillItemList) {
        if (row != nullptr) {
            row->HideUI();
        }
    }
}

void UIMainSkillListWindow::RefreshSkill() {
    // Hiding comes before the model check, so a missing model leaves the list empty instead of
    // showing the last role's skills.
    HideRows();
    const GameModel* game = LookUpModel<GameModel>();
    SkillModel* skills = LookUpModel<SkillModel>();
    if (game == nullptr || skills == nullptr) {
        return;
    }
    const std::vector<SkillData*> list = skills->GetSkillsByRoleId(game->CurrentRoleId());
    // The count is taken before CanShow is asked, so skills that will not be shown also count
    // against the rows.
    if (list.size() > m_SkillItemList.size()) {
        GameEntry::Logger().Warning("UIMainSkillListWindow: {0} skills for {1} rows; the rest are not shown",
                                    list.size(), m_SkillItemList.size());
    }
    const std::size_t count = std::min(list.size(), m_SkillItemList.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Skill i belongs to row i. If skill 1 of three cannot be shown, rows 0 and 2 are filled
        // and row 1 stays hidden; later skills do not move up. A row without its behaviour
        // likewise skips its skill.
        if (m_SkillItemList[i] != nullptr && list[i]->CanShow()) {
            m_SkillItemList[i]->ShowUI(list[i]);
        }
    }
}

void UIMainSkillListWindow::OnRefreshRole(ObjectRef, const GameEventArgs&) {
    RefreshSkill();
}

// Takes true to stop the layout and the scrolling and false to restart them. Without the content
// object it returns early and leaves the scroll widget as it is.
void UIMainSkillListWindow::SetFrozen(bool frozen) {
    if (!Utility::HostkitAPI::Present(m_SkillContentObj)) {
        return;
    }
    if (auto* layout = m_SkillContentObj->GetComponent<host::VerticalLayoutGroup>()) {
        layout->SetEnabled(!frozen);
    }
    if (m_SkillScrollScrollRect != nullptr) {
        m_SkillScrollScrollRect->SetEnabled(!frozen);
    }
}

void UIMainSkillListWindow::OnGuideMaskStart(ObjectRef, const GameEventArgs&) {
    SetFrozen(true);
}

// Must follow OnGuideMaskStart for the list to scroll again, since nothing else here re-enables
// it.
void UIMainSkillListWindow::OnGuideMaskEnd(ObjectRef, const GameEventArgs&) {
    SetFrozen(false);
}

} // namespace brumbix
