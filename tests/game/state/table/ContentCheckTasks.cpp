/*
 * Walks the loaded Task table once, reporting row problems by column while collecting what the
 * later checks need: the daily types seen, whether a Type 11 task exists and how many tasks name
 * the same FrontId. After the walk come the rules about the table as a whole, then the achievement
 * chains are followed from m_Task.achieveBeginId through GetBackTask. Findings go to Problem under
 * the area "Tasks" and checking goes on, so one run can report several.
 */
#include "ContentCheck.h"
#include "ContentCheckHelpers.h"
#include "game/state/table/ItemTable.h"
#include "game/state/table/TaskTable.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace brumbix::test::content {

void Checker::CheckTasks() {
    const std::string area = "Tasks";
    std::set<int> dailyTypes;
    bool progress = false;
    // Keyed by FrontId: the key is the task being followed, not the one that follows.
    std::map<std::int32_t, int> followers;
    for (const Tab_Task* task : m_Task.GetAll()) {
        const std::int32_t id = task->Id();
        NeedText(area, "Task", id, 3, task->Name());
        if (task->Sort() != 1 && task->Sort() != 2) {
            Problem(area, At("Task", id, 4) + ": Sort is 1 daily or 2 achievement");
        }
        const int type = task->Type();
        if (!((type >= 1 && type <= 8) || type == 11)) {
            Problem(area, At("Task", id, 6) + ": Type " + std::to_string(type) +
                              " has no tracker and never progresses");
        }
        if (task->Sort() == 1) {
            dailyTypes.insert(type);
            if (task->FrontId() != 0) {
                Problem(area, At("Task", id, 5) + ": a daily task is in no chain");
            }
        }
        if (type == 11) {
            progress = true;
            // Count packs two numbers here: 2035 is role 2 at 35 percent. 2000 gives percent 0 and
            // 2101 gives percent 101, and both are refused.
            const std::int32_t role = task->Count() / 1000;
            const std::int32_t percent = task->Count() % 1000;
            if (!IsOpenRole(role) || percent < 1 || percent > 100) {
                Problem(area,
                        At("Task", id, 7) + ": a build task counts role id x 1000 + percent (1 to 100)");
            }
        } else if (task->Count() <= 0) {
            Problem(area, At("Task", id, 7) + ": the target is above 0");
        } else if (type == 7 && task->Count() <= 1) {
            // A new game creates its starting vehicle, which counts one.
            Problem(area, At("Task", id, 7) +
                              ": a new game counts 1 already (the starting vehicle), so the target "
                              "is above 1");
        }
        std::int32_t item = 0;
        std::uint64_t count = 0;
        // The item is looked up only after ParseReward has succeeded, since || stops at the first
        // true side.
        if (!Task_TableLoader::ParseReward(task->Reward(), item, count) || !m_Items.Contains(item)) {
            Problem(area, At("Task", id, 8) + ": \"" + task->Reward() +
                              "\" is not \"item_count\" of an item of Item.txt");
        }
        if (task->FrontId() != 0) {
            // Both ends are tested: the followed row must exist and be an achievement, and this
            // row must be one too. A daily task with a FrontId is therefore reported here as well
            // as above.
            const Tab_Task* front = m_Task.Rows().Find(task->FrontId());
            if (front == nullptr || front->Sort() != 2 || task->Sort() != 2) {
                Problem(area, At("Task", id, 5) + ": an achievement follows another achievement");
            }
            if (++followers[task->FrontId()] > 1) {
                Problem(area, At("Task", id, 5) + ": a second task follows " +
                                  std::to_string(task->FrontId()) + "; only the first is ever reached");
            }
        }
    }
    // No daily vehicle task: the starting vehicle would do it on the first day, and with three
    // vehicles it could not be done on most days.
    if (dailyTypes.contains(7)) {
        Problem(area, "Task.txt: a daily task of Type 7 (vehicles unlocked)");
    }
    // Type 11 is not in this range; its presence is checked through the progress flag below.
    for (int type = 1; type <= 8; ++type) {
        if (type != 7 && !dailyTypes.contains(type)) {
            Problem(area, "Task.txt: no daily task of Type " + std::to_string(type));
        }
    }
    if (!progress) {
        Problem(area, "Task.txt: no build-progress task (Type 11)");
    }
    bool chain = false;
    for (const std::int32_t begin : m_Task.achieveBeginId) {
        std::set<std::int32_t> seen;
        // Id 0 ends a chain. The set of visited ids stops a walk that returns to an earlier task,
        // which would otherwise never reach 0.
        for (std::int32_t id = begin; id != 0; id = m_Task.GetBackTask(id)) {
            if (!seen.insert(id).second) {
                Problem(area, "Task.txt: the chain from " + std::to_string(begin) + " loops");
                break;
            }
        }
        chain = chain || seen.size() >= 2;
    }
    if (!chain) {
        Problem(area, "Task.txt: no achievement chain of two or more tasks");
    }
}

} // namespace brumbix::test::content
