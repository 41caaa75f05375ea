/*
 * Keeps a record for each row of the task table and ties unfinished tasks to trackers borrowed
 * from TaskLogicModel. Loading adds the missing records, runs the reset pass that attaches the
 * trackers, and then lists the daily tasks. CheckFinish takes a task from UnComplete to Complete
 * and ClaimReward from Complete to Rewarded; both save the record, while the reset pass makes no
 * save of its own. Achievements form chains, of which only the current link is offered.
 */
#include "game/state/daytask/DayTaskModel.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "framework/core/utility/Saturate.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/item/EItemSource.h"
#include "game/state/table/TaskTable.h"
#include "game/state/task/TaskLogicModel.h"

#include <algorithm>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ModelBase, DayTaskModel);

namespace {

// The daily-task trackers are the task's Type plus this.
constexpr std::int32_t kTrackerTypeBase = 30;

} // namespace

void DayTaskModel::OnInitData(std::string_view jsonStr) {
    ModelBaseInt<DayTaskData>::OnInitData(jsonStr);
    for (const Tab_Task* row : GameEntry::Table().Task().GetAll()) {
        // Rows that already have a record are passed over, so saved progress survives when the
        // table gains rows.
        if (Get(row->Id()) != nullptr) {
            continue;
        }
        const Pooled<DayTaskData> fresh = AcquirePooled<DayTaskData>();
        fresh->SetId(row->Id());
        fresh->SetProgress(0);
        fresh->SetStatus(DayTaskData::Status::UnComplete);
        fresh->SetLastResetTime(DateTime::Now());
        GameEntry::Model().UpdateModelData(ModuleType(), Utility::JsonUtils::ToJson(fresh->ToJsonData()));
    }
    // Runs after the missing records are made, so that new tasks get their trackers in the same
    // pass.
    ResetOnZero();
    m_DailyTask.clear();
    for (DayTaskData* task : GetAll()) {
        if (task->TableData() != nullptr &&
            task->TableData()->Sort() == static_cast<int>(DayTaskData::TaskType::Daily)) {
            m_DailyTask.push_back(task);
        }
    }
}

void DayTaskModel::Clear() {
    m_Trackers.clear();
    // The list holds plain pointers to the records, so it is emptied before the base class clears
    // them.
    m_DailyTask.clear();
    ModelBaseInt<DayTaskData>::Clear();
}

void DayTaskModel::ResetOnZero() {
    TaskLogicModel* trackers = GameEntry::Model().GetModel<TaskLogicModel>();
    for (DayTaskData* task : GetAll()) {
        // Must come before the test below: a daily task finished yesterday is back at 0 here,
        // falls under its target and so qualifies for a tracker again.
        task->ResetOnZero();
        const Tab_Task* row = task->TableData();
        if (row == nullptr || task->Progress() >= row->Count() || GetTracker(task->Id()) != nullptr ||
            trackers == nullptr) {
            continue;
        }
        // A row of Type 11, for example, asks for tracker type 41.
        TaskLogicData* tracker = trackers->GetTask(row->Type() + kTrackerTypeBase);
        if (tracker == nullptr) {
            continue;
        }
        // Stored before Init, so that if the tracker reports completion during that call,
        // OnTaskComplete finds the entry and removes it.
        m_Trackers[task->Id()] = TaskHandle(tracker);
        tracker->Init(0, task->Id(), static_cast<double>(row->Count()),
                      [this](std::int32_t id) { OnTaskComplete(id); });
    }
    GameEntry::Event().Fire(ObjectRef(this), UIEvent::RefreshDayTaskCompleteCount);
}

TaskLogicData* DayTaskModel::GetTracker(std::int32_t taskId) const {
    const auto it = m_Trackers.find(taskId);
    return it != m_Trackers.end() ? it->second.Get() : nullptr;
}

bool DayTaskModel::CheckFinish(std::int32_t id, std::int32_t addProgress) {
    DayTaskData* task = Get(id);
    // A missing, completed or rewarded task answers true without counting, which tells the caller
    // to stop.
    if (task == nullptr || task->GetStatus() != DayTaskData::Status::UnComplete) {
        return true;
    }
    const Tab_Task* row = task->TableData();
    if (row == nullptr) {
        return true;
    }
    // With target 5 and progress 3, adding 4 stores 7 and completes the task; the surplus stays in
    // the record and is only cut off by GetRealProgress for display.
    task->OnProgress(addProgress);
    if (task->Progress() < row->Count()) {
        SaveData(task);
        return false;
    }
    task->SetStatus(DayTaskData::Status::Complete);
    GameEntry::Event().Fire(ObjectRef(this), UIEvent::RefreshDayTaskCompleteCount);
    SaveData(task);
    return true;
}

std::int32_t DayTaskModel::GetRealAddProgress(std::int32_t taskId, std::int32_t value) const {
    const DayTaskData* task = Get(taskId);
    if (task == nullptr) {
        return 0;
    }
    // Turns a total into a step: value 3060 against progress 3045 gives 15, and 3040 gives 0.
    // Passing that 0 on to CheckFinish would still count 1. The progress is widened before the
    // minus sign because the lowest int32 has no positive counterpart.
    return std::max(Saturate::AddInt32(value, -static_cast<std::int64_t>(task->Progress())), 0);
}

// In a chain 1, 2, 3 where only 1 is rewarded, the result is 2. The walk also stops at a link
// whose successor has no record, and gives null when the first task itself has none.
DayTaskData* DayTaskModel::GetNextAchieveTask(std::int32_t taskId) const {
    const Task_TableLoader& table = GameEntry::Table().Task();
    DayTaskData* task = Get(taskId);
    // Bounded by the rows, so a chain that loops back on itself still ends.
    for (std::size_t steps = 0; task != nullptr && steps < table.GetCount(); ++steps) {
        if (task->GetStatus() != DayTaskData::Status::Rewarded) {
            break;
        }
        DayTaskData* next = Get(table.GetBackTask(task->Id()));
        if (next == nullptr) {
            break;
        }
        task = next;
    }
    return task;
}

std::vector<DayTaskData*> DayTaskModel::GetAchieveTask() const {
    std::vector<DayTaskData*> tasks;
    for (std::int32_t begin : GameEntry::Table().Task().achieveBeginId) {
        if (DayTaskData* task = GetNextAchieveTask(begin)) {
            tasks.push_back(task);
        }
    }
    return tasks;
}

std::int32_t DayTaskModel::GetTaskCountCanReward() const {
    std::int32_t count = 0;
    for (const DayTaskData* task : GetAll()) {
        if (task->GetStatus() == DayTaskData::Status::Complete && task->IsDailyTask()) {
            ++count;
        }
    }
    // Only the current link of each chain is looked at, so a later link that is already complete
    // does not count until those before it are rewarded.
    for (const DayTaskData* task : GetAchieveTask()) {
        if (task->GetStatus() == DayTaskData::Status::Complete) {
            ++count;
        }
    }
    return count;
}

void DayTaskModel::GetTaskCompleteCount(std::int32_t& r_daily, std::int32_t& r_achievements) const {
    r_daily = 0;
    r_achievements = 0;
    // Collected once up front, since walking the chains again for each record would repeat the
    // same work.
    const std::vector<DayTaskData*> current = GetAchieveTask();
    for (const DayTaskData* task : GetAll()) {
        const Tab_Task* row = task->TableData();
        if (task->GetStatus() != DayTaskData::Status::Complete || row == nullptr) {
            continue;
        }
        // Whatever is not an achievement counts as daily here, while GetTaskCountCanReward asks
        // for the Daily sort itself.
        if (row->Sort() != static_cast<int>(DayTaskData::TaskType::Achieve)) {
            ++r_daily;
        } else if (std::find(current.begin(), current.end(), task) != current.end()) {
            ++r_achievements;
        }
    }
}

void DayTaskModel::OnTaskComplete(std::int32_t id) {
    // With the entry gone, the next reset pass may attach a new tracker if the task is below its
    // target again.
    m_Trackers.erase(id);
}

bool DayTaskModel::ClaimReward(DayTaskData& task, bool doubled, ItemInfo& r_reward) {
    // Cleared first, so a refused claim or a row without a reward does not leave the caller's old
    // pair in place.
    r_reward.Init(0, 0);
    if (!task.CanReward()) {
        return false;
    }
    EventManager& events = GameEntry::Event();
    if (const ItemInfo* reward = GameEntry::Table().Task().GetReward(task.Id())) {
        r_reward.Init(reward->ItemId(),
                      doubled ? Saturate::Mul(reward->ItemCount(), 2) : reward->ItemCount());
        // Paid and saved before the task is marked rewarded, so a quit between the two loses nothing.
        events.FireNow(ObjectRef(this), EventID::AddItem, r_reward, EItemSource::DayTask, true);
    }
    // From here CanReward is false, so a second claim is refused, and GetNextAchieveTask moves on
    // to the next link of a chain.
    task.SetStatus(DayTaskData::Status::Rewarded);
    SaveData(&task);
    events.Fire(ObjectRef(this), UIEvent::RefreshDayTaskCompleteCount);
    events.Fire(ObjectRef(this), UIEvent::RefreshDayTask, task.Id());
    return true;
}

} // namespace brumbix
