/*
 * Runs the task window: two tabs, a badge on each, and the tutorial hooks. OnInit finds the two
 * panels through the bound child objects, so the widgets must be bound by then. OnOpen starts on
 * the daily tab, and OnSelect switches tabs through ShowDaily. While the window is active,
 * RefreshDayTask recounts the badges and TaskGuideCheck may start the guide; the rows listen for
 * RefreshDayTask themselves, so the window does not repaint them.
 */
#include "ui/windows/task/UIDayTaskWindow.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBridge.h"
#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/state/daytask/DayTaskModel.h"
#include "game/state/event/UIEvent.h"
#include "game/state/guide/GuideModel.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "ui/windows/task/UITaskPanelBase.h"

namespace brumbix {

BRUMBIX_REGISTER_UI(UIDayTaskWindow);

namespace {

template <class T>
bool Is(const BoundWidget<T>& widget, const host::GameObject* object) {
    // The binding is tested before it is dereferenced, so an unbound button or toggle never
    // matches.
    return widget && &widget->GetGameObject() == object;
}

// The object switched on and off is the text's parent, so the badge's background goes with its
// number. At 0 the badge is hidden and the old number stays in the text, to be overwritten before
// it matters again: a count of 3 shows the badge and then writes 3.
void ShowBadge(host::Text* text, std::int32_t count) {
    host::GameObject* badge = text != nullptr ? text->GetGameObject().Parent() : nullptr;
    Utility::HostkitAPI::SetActive(badge, count > 0);
    if (count > 0) {
        Utility::VexelAPI::SetText(text, count);
    }
}

} // namespace

const WidgetTable<UIDayTaskWindow>& UIDayTaskWindow::Widgets() {
    using W = WidgetTable<UIDayTaskWindow>;
    static const W table{
        W::Bind<BridgeList::Texts, &UIDayTaskWindow::m_DayTaskCountText>(0),
        W::Bind<BridgeList::Texts, &UIDayTaskWindow::m_AchiveCountText>(1),
        W::Bind<BridgeList::Buttons, &UIDayTaskWindow::m_BackBtn>(0),
        W::Bind<BridgeList::Buttons, &UIDayTaskWindow::m_CloseBtn>(1),
        W::Bind<BridgeList::Toggles, &UIDayTaskWindow::m_DayToggle>(0),
        W::Bind<BridgeList::Toggles, &UIDayTaskWindow::m_AchiveToggle>(1),
        W::Bind<BridgeList::ChildObjects, &UIDayTaskWindow::m_DailyTaskPanelObj>(0),
        W::Bind<BridgeList::ChildObjects, &UIDayTaskWindow::m_AchievePanelObj>(1),
    };
    return table;
}

void UIDayTaskWindow::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UIDayTaskWindow::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UIDayTaskWindow::OnInit() {
    UIWindow::OnInit();
    // These pointers are kept for the window's later use. If either panel has no such behaviour,
    // ShowDaily does nothing.
    dayWindow = Utility::HostkitAPI::GetBehaviour<UIDayWindow>(m_DailyTaskPanelObj.Get());
    achieveWindow = Utility::HostkitAPI::GetBehaviour<UIAchieveWindow>(m_AchievePanelObj.Get());
    // Registers the close button under kClassName, the key OnGuideCheck later asks about.
    if (GuideModel* guide = GameEntry::Model().GetModel<GuideModel>(); guide != nullptr && m_CloseBtn) {
        guide->RegisterGuide(kClassName, &m_CloseBtn->GetGameObject());
    }
}

void UIDayTaskWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    // The toggle is set for its looks and ShowDaily is called directly, so opening on the daily
    // tab does not depend on the toggle reporting a change.
    Utility::VexelAPI::SetToggle(m_DayToggle.Get(), true);
    ShowDaily(true);
    RefreshBadges();
}

void UIDayTaskWindow::OnActivate() {
    EventManager& events = GameEntry::Event();
    events.Subscribe(UIEvent::RefreshDayTask, EventHandler::Of<&UIDayTaskWindow::OnRefresh>(this));
    events.Subscribe(UIEvent::TaskGuideCheck, EventHandler::Of<&UIDayTaskWindow::OnGuideCheck>(this));
}

// Mirrors OnActivate pair by pair; an event added there needs its removal here.
void UIDayTaskWindow::OnDeactivate() {
    EventManager& events = GameEntry::Event();
    events.Unsubscribe(UIEvent::RefreshDayTask, EventHandler::Of<&UIDayTaskWindow::OnRefresh>(this));
    events.Unsubscribe(UIEvent::TaskGuideCheck, EventHandler::Of<&UIDayTaskWindow::OnGuideCheck>(this));
}

// Hides one panel before showing the other, so the two do not overlap. Showing a panel also lists
// its tasks again, so a tab change brings its rows up to date.
void UIDayTaskWindow::ShowDaily(bool daily) {
    if (dayWindow == nullptr || achieveWindow == nullptr) {
        return;
    }
    if (daily) {
        achieveWindow->Hide();
        dayWindow->Show();
    } else {
        dayWindow->Hide();
        achieveWindow->Show();
    }
}

void UIDayTaskWindow::OnSelect(host::GameObject* toggled, bool) {
    if (Is(m_DayToggle, toggled)) {
        ShowDaily(true);
    } else if (Is(m_AchiveToggle, toggled)) {
        ShowDaily(false);
    }
}

void UIDayTaskWindow::OnClick(host::GameObject* clicked) {
    if (Is(m_CloseBtn, clicked)) {
        GameEntry::UI().CloseWindowInstance(this);
    }
}

void UIDayTaskWindow::OnRefresh(ObjectRef, const GameEventArgs&) {
    RefreshBadges();
}

void UIDayTaskWindow::RefreshBadges() {
    const DayTaskModel* tasks = GameEntry::Model().GetModel<DayTaskModel>();
    // Both counts start at 0, so without a task model both badges are hidden. With 2 daily tasks
    // and 0 achievements to claim, the first badge reads 2 and the second disappears.
    std::int32_t daily = 0;
    std::int32_t achievements = 0;
    if (tasks != nullptr) {
        tasks->GetTaskCompleteCount(daily, achievements);
    }
    ShowBadge(m_DayTaskCountText.Get(), daily);
    ShowBadge(m_AchiveCountText.Get(), achievements);
}

void UIDayTaskWindow::OnGuideCheck(ObjectRef, const GameEventArgs&) {
    GuideModel* guide = GameEntry::Model().GetModel<GuideModel>();
    // GuideStart is fired only while the guide is at this window's step; otherwise a check meant
    // for another step would start it here.
    if (guide != nullptr && guide->IsGuiding(kClassName)) {
        GameEntry::Event().FireNow(this, UIEvent::GuideStart);
    }
}

} // namespace brumbix
