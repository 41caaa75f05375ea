/*
 * Checks the order in which the task panel lists its tasks, working directly on lists of
 * DayTaskData with no window open. Sort groups tasks by status and then orders them by id, and
 * MoveCarProgress then brings a build-progress achievement forward. Task makes each entry from a
 * table row and a status, the fixture owns it, and Ids turns the sorted pointers into numbers that
 * can be compared.
 */
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "game/state/daytask/DayTaskData.h"
#include "game/state/table/TableText.h"
#include "game/state/table/TaskTable.h"
#include "support/FrameworkFixture.h"
#include "ui/windows/task/UITaskPanelBase.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace brumbix::test {
namespace {

using Status = DayTaskData::Status;

// Task rows: daily 1, 3, 5, 12; achievements 20 and 40 (taps) and 60 and 61 (build progress).
class UITaskPanelTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // The second field is the id, the fifth is 1 for daily tasks and 2 for achievements, and
        // the seventh is 11 for the two build-progress rows, 60 and 61.
        LoadText(GameEntry::Table().Task(), TableText({{"a", "1", "", "1", "1", "0", "1", "3", "2_1"},
                                                       {"b", "3", "", "1", "1", "0", "5", "3", "2_1"},
                                                       {"c", "5", "", "1", "1", "0", "5", "3", "2_1"},
                                                       {"d", "12", "", "1", "1", "0", "5", "3", "2_1"},
                                                       {"e", "20", "", "1", "2", "0", "5", "3", "2_1"},
                                                       {"f", "40", "", "1", "2", "0", "5", "3", "2_1"},
                                                       {"g", "60", "", "1", "2", "0", "11", "1030", "2_1"},
                                                       {"h", "61", "", "1", "2", "0", "11", "2030", "2_1"}}));
    }
    // The id has to be set before InitTableData, which takes no argument and so has nothing else
    // to find the row by. The returned pointer stays valid while the vector grows, because the
    // vector holds owning pointers and the tasks themselves do not move.
    DayTaskData* Task(std::int32_t id, Status status) {
        auto task = std::make_unique<DayTaskData>();
        task->SetId(id);
        task->InitTableData();
        task->SetStatus(status);
        m_Tasks.push_back(std::move(task));
        return m_Tasks.back().get();
    }
    static std::vector<std::int32_t> Ids(const std::vector<DayTaskData*>& tasks) {
        std::vector<std::int32_t> ids;
        for (const DayTaskData* task : tasks) {
            ids.push_back(task->Id());
        }
        return ids;
    }
    std::vector<std::unique_ptr<DayTaskData>> m_Tasks;
};

TEST_F(UITaskPanelTest, ClaimableTasksComeFirstThenThoseInProgressThenTheClaimedOnes) {
    // Given out of order on purpose: 12 comes before 5 with the same status, so the result also
    // shows that ids break the tie.
    std::vector<DayTaskData*> daily = {Task(1, Status::Rewarded), Task(12, Status::Complete),
                                       Task(3, Status::UnComplete), Task(5, Status::Complete)};
    UITaskPanelBase::Sort(daily);
    EXPECT_EQ(Ids(daily), (std::vector<std::int32_t>{5, 12, 3, 1}));
}

TEST_F(UITaskPanelTest, ABuildProgressAchievementNotYetClaimableFollowsTheClaimableOnes) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::int32_t, Status>> tasks;
        std::vector<std::int32_t> order;
    };
    // In the first case sorting gives 40, 20, 60, and then 60 moves up behind the claimable 40.
    // With none claimable it goes to the very front, and with all claimable the sorted order
    // stands.
    const Case cases[] = {
        {"one claimable",
         {{40, Status::Complete}, {20, Status::UnComplete}, {60, Status::UnComplete}},
         {40, 60, 20}},
        {"none claimable", {{20, Status::UnComplete}, {60, Status::UnComplete}}, {60, 20}},
        {"all claimable",
         {{40, Status::Complete}, {60, Status::Complete}, {20, Status::Complete}},
         {20, 40, 60}},
        // A claimable build-progress task ends the walk: the one after it stays where sorting put it.
        {"claimable build first",
         {{60, Status::Complete}, {20, Status::UnComplete}, {61, Status::UnComplete}},
         {60, 20, 61}},
        {"empty", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<DayTaskData*> tasks;
        for (const auto& [id, status] : c.tasks) {
            tasks.push_back(Task(id, status));
        }
        UITaskPanelBase::Sort(tasks);
        // Runs after Sort because it relies on the claimable tasks standing at the front of the
        // list.
        UITaskPanelBase::MoveCarProgress(tasks);
        EXPECT_EQ(Ids(tasks), c.order);
    }
}

} // namespace
} // namespace brumbix::test
