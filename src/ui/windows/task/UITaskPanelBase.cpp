/*
 * Lists tasks as rows inside a tab, reusing rows between showings. Show runs a fixed sequence:
 * take the tasks from the derived class, add missing rows, arrange the tasks, then hand each row
 * its task. Row i shows task i, and list_items and m_RowObjects share that index. The daily tab
 * uses the default sort, while the achievement tab also moves car-progress tasks forward.
 */
#include "ui/windows/task/UITaskPanelBase.h"

#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/ui/VexelBehaviour.h"
#include "framework/services/ui/VexelBridge.h"
#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "game/state/daytask/DayTaskData.h"
#include "game/state/daytask/DayTaskModel.h"
#include "host/scene/GameObject.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/VerticalLayoutGroup.h"
#include "ui/windows/task/UIDayTaskItemBehaviour.h"

#include <algorithm>
#include <string>

namespace brumbix {

BRUMBIX_REGISTER_UI(UIDayWindow);
BRUMBIX_REGISTER_UI(UIAchieveWindow);

namespace {

DayTaskModel* Tasks() {
    return GameEntry::Model().GetModel<DayTaskModel>();
}

} // namespace

const WidgetTable<UITaskPanelBase>& UITaskPanelBase::Widgets() {
    using W = WidgetTable<UITaskPanelBase>;
    static const W table{
        W::Bind<BridgeList::ScrollRects, &UITaskPanelBase::m_SvScrollRect>(0),
        W::Bind<BridgeList::VerticalLayoutGroups, &UITaskPanelBase::m_ContentVLayout>(0),
        W::Bind<BridgeList::Templates, &UITaskPanelBase::m_DayRewardItemObj>(0),
    };
    return table;
}

void UITaskPanelBase::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UITaskPanelBase::DestroyWidget() {
    Widgets().ResetAll(*this);
}

UIDayTaskItemBehaviour* UITaskPanelBase::AddRow() {
    host::GameObject* parent = m_ContentVLayout ? &m_ContentVLayout->GetGameObject() : nullptr;
    host::GameObject* copy = Utility::HostkitAPI::AddChild(parent, m_DayRewardItemObj.Get());
    if (copy == nullptr) {
        return nullptr;
    }
    // The name uses the count before the push, so the first row is Task_0.
    copy->SetName("Task_" + std::to_string(list_items.size()));
    Utility::HostkitAPI::SetActive(copy, true);
    UIDayTaskItemBehaviour* row = Utility::HostkitAPI::GetBehaviour<UIDayTaskItemBehaviour>(copy);
    // Both vectors grow together to keep their indexes equal. The behaviour may be null when the
    // template lacks one, which is why SetData checks it.
    list_items.push_back(row);
    m_RowObjects.push_back(copy);
    return row;
}

void UITaskPanelBase::Show() {
    Utility::HostkitAPI::SetActive(static_cast<host::Component*>(BaseWindow()), true);
    // The order matters: AddItems compares against the new list's size, and SetData needs the list
    // already arranged.
    list_data = ListTasks();
    AddItems();
    Arrange(list_data);
    SetData();
}

void UITaskPanelBase::Hide() {
    Utility::HostkitAPI::SetActive(static_cast<host::Component*>(BaseWindow()), false);
}

void UITaskPanelBase::AddItems() {
    while (list_items.size() < list_data.size()) {
        // Stopping on failure is required, because a failed copy adds no row and the loop
        // condition would never change.
        if (AddRow() == nullptr) {
            break;
        }
    }
}

// Rows are hidden rather than destroyed. With 5 rows and 3 tasks, rows 0 to 2 are filled and rows
// 3 and 4 are switched off until a longer list needs them.
void UITaskPanelBase::SetData() {
    for (std::size_t i = 0; i < list_items.size(); ++i) {
        const bool used = i < list_data.size();
        Utility::HostkitAPI::SetActive(m_RowObjects[i], used);
        if (used && list_items[i] != nullptr) {
            list_items[i]->Show(list_data[i]);
        }
    }
}

void UITaskPanelBase::Sort(std::vector<DayTaskData*>& tasks) {
    std::stable_sort(tasks.begin(), tasks.end(), [](const DayTaskData* a, const DayTaskData* b) {
        if (a->GetStatus() != b->GetStatus()) {
            // Compares the numeric values of Status, so the order of the enumerators decides the
            // order on screen.
            return static_cast<int>(a->GetStatus()) < static_cast<int>(b->GetStatus());
        }
        return a->Id() < b->Id();
    });
}

// Expects a sorted list. For claimable A and B, open C, open car task D and claimed E, index is 2,
// D is taken out, and the result is A, B, D, C, E. The moved tasks keep their order among
// themselves.
void UITaskPanelBase::MoveCarProgress(std::vector<DayTaskData*>& tasks) {
    const auto firstOpen =
        std::find_if(tasks.begin(), tasks.end(), [](const DayTaskData* t) { return !t->CanReward(); });
    if (firstOpen == tasks.end()) {
        return;
    }
    const auto index = static_cast<std::size_t>(firstOpen - tasks.begin());
    std::vector<DayTaskData*> moved;
    std::vector<DayTaskData*> rest;
    bool stopped = false;
    for (DayTaskData* task : tasks) {
        if (!stopped && task->IsCarProgress()) {
            if (task->CanReward()) {
                // Once a claimable car task is met, it and all later ones stay where they are.
                stopped = true;
            } else {
                moved.push_back(task);
                continue;
            }
        }
        rest.push_back(task);
    }
    // Everything before index can be rewarded and so was not moved, which means index still points
    // just past those tasks in rest.
    const std::size_t at = std::min(index, rest.size());
    rest.insert(rest.begin() + static_cast<std::ptrdiff_t>(at), moved.begin(), moved.end());
    tasks = std::move(rest);
}

void UIDayWindow::OnInit() {
    UITaskPanelBase::OnInit();
    // Makes the first row before any tasks are listed, so the guide has its target early. AddItems
    // counts this row and does not make it again.
    if (UIDayTaskItemBehaviour* first = AddRow()) {
        first->RegisterGuide();
    }
}

std::vector<DayTaskData*> UIDayWindow::ListTasks() const {
    const DayTaskModel* tasks = Tasks();
    return tasks != nullptr ? tasks->dailyTask() : std::vector<DayTaskData*>{};
}

std::vector<DayTaskData*> UIAchieveWindow::ListTasks() const {
    const DayTaskModel* tasks = Tasks();
    return tasks != nullptr ? tasks->GetAchieveTask() : std::vector<DayTaskData*>{};
}

void UIAchieveWindow::Arrange(std::vector<DayTaskData*>& tasks) const {
    // Sorting must come first, as MoveCarProgress takes the first task that cannot be rewarded as
    // the end of the claimable group.
    Sort(tasks);
    MoveCarProgress(tasks);
}

} // namespace brumbix
