#pragma once

#include "framework/core/item/ItemInfo.h"
#include "framework/core/model/RecordModel.h"
#include "game/state/daytask/DayTaskData.h"
#include "game/state/task/TaskLogicData.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brumbix {

// One record per row of the task table (module DayTask) and a tracker for every task still counting.
class DayTaskModel final : public ModelBaseInt<DayTaskData> {
public:
    EModuleType ModuleType() const override { return EModuleType::DayTask; }

    // Loads, makes the records of rows that have none, runs the reset pass and lists the daily tasks.
    void OnInitData(std::string_view jsonStr) override;
    void Clear() override;

    // The reset pass: every record's daily reset, then a tracker for each task below its target that has
    // none; queues RefreshDayTaskCompleteCount. Runs at load and on the midnight event.
    void ResetOnZero();
    // Counts max(add, 1) into an uncompleted task; true when the task needs no more counting.
    bool CheckFinish(std::int32_t id, std::int32_t addProgress);
    // How far `value` is past the task's progress, at least 0; 0 without a record.
    std::int32_t GetRealAddProgress(std::int32_t taskId, std::int32_t value) const;
    // The current task of the chain that `taskId` starts: the first one not yet rewarded, or the last.
    DayTaskData* GetNextAchieveTask(std::int32_t taskId) const;
    std::vector<DayTaskData*> GetAchieveTask() const;
    // Completed daily tasks plus completed current tasks of their chains: the main screen's badge.
    std::int32_t GetTaskCountCanReward() const;
    void GetTaskCompleteCount(std::int32_t& r_daily, std::int32_t& r_achievements) const;
    // A tracker is done with its task.
    void OnTaskComplete(std::int32_t id);
    // Claims a completed task: grants its reward pair (count doubled when asked) with the source DayTask
    // through AddItem, marks it rewarded and saves, and queues the two refresh events. The pair granted
    // is written to r_reward (item 0 when the row has none). False, with nothing changed, for a task that
    // is not complete.
    bool ClaimReward(DayTaskData& task, bool doubled, ItemInfo& r_reward);

    const std::vector<DayTaskData*>& dailyTask() const { return m_DailyTask; }
    // The live tracker of a task, or null.
    TaskLogicData* GetTracker(std::int32_t taskId) const;

private:
    std::unordered_map<std::int32_t, TaskHandle> m_Trackers;
    std::vector<DayTaskData*> m_DailyTask;
};

} // namespace brumbix
