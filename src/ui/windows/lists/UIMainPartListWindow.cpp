/*
 * Fills a fixed pool of part rows with the parts of one system, and a bar of entries with the
 * current role's systems. OnInit makes the copies once; later code only shows, hides and rebinds
 * them. Both OnOpen and the ShowSystemParts event end in RefreshRoleParts, which hides the rows,
 * shows the ones needed and sets the scroll position. While the window is active, the guide mask
 * events freeze and release the list through SetFrozen.
 */
#include "ui/windows/lists/UIMainPartListWindow.h"

#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "game/state/event/EventArgs.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/GameModel.h"
#include "game/state/guide/GuideModel.h"
#include "game/state/parts/SystemData.h"
#include "game/state/parts/SystemModel.h"
#include "game/state/role/RoleData.h"
#include "host/scene/GameObject.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/VerticalLayoutGroup.h"
#include "ui/main/mainwindow/PartListParamData.h"
#include "ui/main/panel/UIPartItemBehaviour.h"
#include "ui/main/panel/UISystemItemBehaviour.h"
#include "ui/main/window/UIInfo.h"
#include "ui/windows/lists/ListScroll.h"

#include <algorithm>
#include <string>

namespace brumbix {

BRUMBIX_REGISTER_UI(UIMainPartListWindow);

namespace {

// Pads the copies' names to two digits: 7 gives "07", 12 gives "12".
std::string TwoDigits(std::size_t i) {
    return i < 10 ? "0" + std::to_string(i) : std::to_string(i);
}

} // namespace

const WidgetTable<UIMainPartListWindow>& UIMainPartListWindow::Widgets() {
    using W = WidgetTable<UIMainPartListWindow>;
    // The number in each binding is a position in that bridge list. ChildObjects and Templates
    // hold two entries each, so swapping their order in the bridge would swap content with system
    // bar, or part row with system entry.
    static const W table{
        W::Bind<BridgeList::Buttons, &UIMainPartListWindow::m_CloseBtn>(0),
        W::Bind<BridgeList::ScrollRects, &UIMainPartListWindow::m_ScrollScrollRect>(0),
        W::Bind<BridgeList::ChildObjects, &UIMainPartListWindow::m_ContentObj>(0),
        W::Bind<BridgeList::ChildObjects, &UIMainPartListWindow::m_SystemBarObj>(1),
        W::Bind<BridgeList::Templates, &UIMainPartListWindow::m_PartItemObj>(0),
        W::Bind<BridgeList::Templates, &UIMainPartListWindow::m_SystemItemObj>(1),
        W::Bind<BridgeList::ToggleGroups, &UIMainPartListWindow::m_SystemToggleGroup>(0),
    };
    return table;
}

void UIMainPartListWindow::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UIMainPartListWindow::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UIMainPartListWindow::OnInit() {
    UIWindow::OnInit();
    m_PartPrefabList.clear();
    m_PartItemList.clear();
    for (std::size_t i = 0; i < kRowCount; ++i) {
        host::GameObject* copy = Utility::HostkitAPI::AddChild(m_ContentObj, m_PartItemObj);
        if (copy == nullptr) {
            continue;
        }
        copy->SetName("RolePart_" + TwoDigits(i));
        m_PartPrefabList.push_back(copy);
        // A copy without the row behaviour is switched off and left out of m_PartItemList. That
        // list therefore holds no null and later loops use its rows unchecked, but its indices can
        // differ from those of m_PartPrefabList.
        if (auto* row = Utility::HostkitAPI::GetBehaviour<UIPartItemBehaviour>(copy)) {
            row->HideUI();
            m_PartItemList.push_back(row);
        } else {
            Utility::HostkitAPI::SetActive(copy, false);
        }
    }
    for (std::size_t i = 0; i < kSystemCount; ++i) {
        host::GameObject* copy = Utility::HostkitAPI::AddChild(m_SystemBarObj, m_SystemItemObj);
        // Entries go into the list only when the behaviour was found, so ShowSystems can call them
        // without a null check.
        if (auto* entry = Utility::HostkitAPI::GetBehaviour<UISystemItemBehaviour>(copy)) {
            copy->SetName("System_" + TwoDigits(i));
            entry->SetToggleGroup(m_SystemToggleGroup);
            entry->HideUI();
            m_SystemItemList.push_back(entry);
        } else {
            Utility::HostkitAPI::SetActive(copy, false);
        }
    }
    // The guide gets the first part row under this window's class name; with no copies made,
    // nothing is registered.
    if (GuideModel* guide = LookUpModel<GuideModel>(); guide != nullptr && !m_PartPrefabList.empty()) {
        guide->RegisterGuide(kClassName, m_PartPrefabList.front());
    }
}

void UIMainPartListWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    std::int32_t systemId = 0;
    std::int32_t partIndex = 0;
    // Without a PartListParamData both values stay 0, so system 0 is asked for and the list starts
    // at the top.
    if (PartListParamData* param = userData.As<PartListParamData>()) {
        systemId = param->SystemId;
        partIndex = param->PartIndex;
        // Both values are copied out first, because param goes back to the pool here and must not
        // be read afterwards.
        ReferencePool::Release(param);
    }
    // The entries need their systems before the loop below can look for the one whose id matches.
    ShowSystems();
    for (UISystemItemBehaviour* entry : m_SystemItemList) {
        if (entry->System() != nullptr && entry->System()->Id() == systemId) {
            entry->SetToggle(true, partIndex);
        }
    }
    // Called whatever the loop found, so the rows are refreshed even if no entry carries this
    // system id.
    RefreshRoleParts(systemId, partIndex);
    // Fired last, when the rows are already filled and scrolled into place for a guide that starts
    // now.
    GameEntry::Event().Fire(this, UIEvent::GuideStart);
}

// Each subscription here has its counterpart in OnDeactivate, built from the same method and
// object. An event added to one needs adding to the other.
void UIMainPartListWindow::OnActivate() {
    EventManager& events = GameEntry::Event();
    events.Subscribe(UIEvent::ShowSystemParts,
                     EventHandler::Of<&UIMainPartListWindow::OnShowSystemParts>(this));
    events.Subscribe(UIEvent::RefreshPartUnlock,
                     EventHandler::Of<&UIMainPartListWindow::OnRefreshPartUnlock>(this));
    events.Subscribe(UIEvent::GuideMaskStart,
                     EventHandler::Of<&UIMainPartListWindow::OnGuideMaskStart>(this));
    events.Subscribe(UIEvent::GuideMaskEnd, EventHandler::Of<&UIMainPartListWindow::OnGuideMaskEnd>(this));
}

void UIMainPartListWindow::OnDeactivate() {
    EventManager& events = GameEntry::Event();
    events.Unsubscribe(UIEvent::ShowSystemParts,
                       EventHandler::Of<&UIMainPartListWindow::OnShowSystemParts>(this));
    events.Unsubscribe(UIEvent::RefreshPartUnlock,
                       EventHandler::Of<&UIMainPartListWindow::OnRefreshPartUnlock>(this));
    events.Unsubscribe(UIEvent::GuideMaskStart,
                       EventHandler::Of<&UIMainPartListWindow::OnGuideMaskStart>(this));
    events.Unsubscribe(UIEvent::GuideMaskEnd, EventHandler::Of<&UIMainPartListWindow::OnGuideMaskEnd>(this));
}

void UIMainPartListWindow::OnClick(host::GameObject* clicked) {
    // The null test matters when the close button is unbound: a null click would otherwise equal
    // it and close the window.
    if (clicked != nullptr && clicked == m_CloseBtn) {
        GameEntry::UI().CloseWindow(UIInfo::UIMainPartListWindow);
    }
}

void UIMainPartListWindow::ShowSystems() {
    // Toggles are cleared and entries hidden before the models are looked up, so a missing role or
    // system model leaves an empty bar, not the previous role's systems.
    for (UISystemItemBehaviour* entry : m_SystemItemList) {
        entry->SetToggle(false);
        entry->HideUI();
    }
    const GameModel* game = LookUpModel<GameModel>();
    const RoleData* role = game != nullptr ? game->CurrentRole() : nullptr;
    SystemModel* systems = LookUpModel<SystemModel>();
    if (role == nullptr || systems == nullptr) {
        return;
    }
    const std::vector<std::int32_t>& ids = role->SystemList();
    // Systems beyond the number of entries are left out without a log line.
    const std::size_t count = std::min(ids.size(), m_SystemItemList.size());
    for (std::size_t i = 0; i < count; ++i) {
        m_SystemItemList[i]->ShowUI(systems->Get(ids[i]));
    }
}

void UIMainPartListWindow::RefreshRoleParts(std::int32_t systemId, std::int32_t partIndex) {
    // Recorded before the parts are looked up, so CurrentSystemId gives the requested system even
    // when it has no parts.
    m_CurrentSystemId = systemId;
    for (UIPartItemBehaviour* row : m_PartItemList) {
        row->HideUI();
    }
    SystemModel* systems = LookUpModel<SystemModel>();
    // A missing system model counts as an empty list: the rows stay hidden and the scroll goes
    // back to the top.
    const std::vector<PartsData*> parts =
        systems != nullptr ? systems->GetParts(systemId) : std::vector<PartsData*>{};
    if (parts.size() > m_PartItemList.size()) {
        GameEntry::Logger().Warning("UIMainPartListWindow: system {0} has {1} parts for {2} rows", systemId,
                                    parts.size(), m_PartItemList.size());
    }
    // Six parts for 20 rows fill rows 0 to 5 and leave 6 to 19 hidden. Parts that exceed the rows
    // are dropped after the warning above.
    const std::size_t count = std::min(parts.size(), m_PartItemList.size());
    for (std::size_t i = 0; i < count; ++i) {
        m_PartItemList[i]->ShowUI(parts[i]);
    }
    ResetScrollPosition(partIndex, parts);
}

void UIMainPartListWindow::ResetScrollPosition(std::int32_t partIndex, const std::vector<PartsData*>& parts) {
    if (!Utility::HostkitAPI::Present(m_ContentObj)) {
        return;
    }
    // The content itself is moved, not the scroll widget's own position value. For part index 5 of
    // 6, the row is min(5, 2) = 2 and y becomes 560.
    m_ContentObj->GetTransform().SetLocalPosition({0.0f, ListScrollPosition(partIndex, parts.size()), 0.0f});
}

void UIMainPartListWindow::OnShowSystemParts(ObjectRef, const GameEventArgs& e) {
    // Arguments that are not an int pair for this event are ignored. DataT is the system id and
    // DataK the part index to scroll to.
    if (const auto* data = EventArgsAs<int, int>(UIEvent::ShowSystemParts, e)) {
        RefreshRoleParts(data->DataT, data->DataK);
    }
}

// A part unlock does not bring the unlock tip up here.
void UIMainPartListWindow::OnRefreshPartUnlock(ObjectRef, const GameEventArgs&) {}

// Turns off the vertical layout and the scrolling together, so neither moves the rows while the
// guide mask is up. Each is looked up separately, so one that is missing does not keep the other
// from being switched.
void UIMainPartListWindow::SetFrozen(bool frozen) {
    if (!Utility::HostkitAPI::Present(m_ContentObj)) {
        return;
    }
    if (auto* layout = m_ContentObj->GetComponent<host::VerticalLayoutGroup>()) {
        layout->SetEnabled(!frozen);
    }
    if (m_ScrollScrollRect != nullptr) {
        m_ScrollScrollRect->SetEnabled(!frozen);
    }
}

void UIMainPartListWindow::OnGuideMaskStart(ObjectRef, const GameEventArgs&) {
    SetFrozen(true);
}

void UIMainPartListWindow::OnGuideMaskEnd(ObjectRef, const GameEventArgs&) {
    SetFrozen(false);
}

} // namespace brumbix
