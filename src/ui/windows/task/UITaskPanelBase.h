#pragma once

#include "framework/services/ui/UIBehaviour.h"
#include "framework/services/ui/WidgetTable.h"

#include <vector>

namespace brumbix {

class DayTaskData;
class UIDayTaskItemBehaviour;

namespace host {
class GameObject;
class ScrollRect;
class VerticalLayoutGroup;
} // namespace host

// A tab of the tasks window: one row per task listed, claimable tasks first. Rows are made as the list
// needs them, so tasks that appear later get rows too; rows past the end of a shorter list are hidden.
//
// Bridge: ScrollRects [list], VerticalLayoutGroups [rows' parent], Templates [row].
class UITaskPanelBase : public UIBehaviour {
public:
    static const WidgetTable<UITaskPanelBase>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;

    void Show();
    void Hide();

    // Claimable, then in progress, then claimed; ties by id.
    static void Sort(std::vector<DayTaskData*>& tasks);
    // A car-progress achievement that cannot be claimed yet goes right after the claimable ones.
    static void MoveCarProgress(std::vector<DayTaskData*>& tasks);

    const std::vector<DayTaskData*>& Shown() const { return list_data; }
    const std::vector<UIDayTaskItemBehaviour*>& Rows() const { return list_items; }

protected:
    virtual std::vector<DayTaskData*> ListTasks() const = 0;
    virtual void Arrange(std::vector<DayTaskData*>& tasks) const { Sort(tasks); }
    UIDayTaskItemBehaviour* AddRow();

private:
    void AddItems();
    void SetData();

    std::vector<UIDayTaskItemBehaviour*> list_items;
    std::vector<host::GameObject*> m_RowObjects;
    std::vector<DayTaskData*> list_data;

    BoundWidget<host::ScrollRect> m_SvScrollRect;
    BoundWidget<host::VerticalLayoutGroup> m_ContentVLayout;
    BoundWidget<host::GameObject> m_DayRewardItemObj;
};

// The daily tab; its first row is the tutorial's target.
class UIDayWindow final : public UITaskPanelBase {
protected:
    void OnInit() override;
    std::vector<DayTaskData*> ListTasks() const override;
};

// The achievement tab: the current task of each chain.
class UIAchieveWindow final : public UITaskPanelBase {
protected:
    std::vector<DayTaskData*> ListTasks() const override;
    void Arrange(std::vector<DayTaskData*>& tasks) const override;
};

} // namespace brumbix
