/*
 * Plays the daily tasks and achievements through events, from counting progress to paying the
 * reward. Task events raise the progress, a claim event pays a complete task or first asks for a
 * video, and the midnight event resets the daily part. The item control is entered as well, since
 * it is the one that books granted items on the account. Claims and spins go through helpers that
 * drain the queue, so status and balance can be read right after them.
 */
#include "game/flow/control/task/DayTaskControl.h"

#include "RewardFixture.h"
#include "game/flow/control/item/ItemControl.h"
#include "game/flow/control/task/RewardType.h"
#include "game/state/daytask/DayTaskModel.h"
#include "platform/advert/TopScenario.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

using Status = DayTaskData::Status;

class DayTaskControlTest : public RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        Control<ItemControl>().Enter();
        Control<DayTaskControl>().Enter();
    }
    // The id has to exist in the loaded table, because the result of Get is dereferenced directly.
    DayTaskData& Task(std::int32_t id) { return *DayTasks().Get(id); }
    void Claim(std::int32_t id, RewardType kind) {
        GameEntry::Event().Fire(this, UIEvent::ClickGetDayTaskReward, id, kind);
        Drain();
    }
    // Spins the wheel's task counts: task 4 needs three.
    void CompleteSpinTask() {
        for (int i = 0; i < 3; ++i) {
            GameEntry::Event().Fire(this, EventID::Task_Spin);
            Drain();
        }
    }
};

TEST_F(DayTaskControlTest, ANewGameStartsWithNoTaskComplete) {
    EXPECT_EQ(DayTasks().GetTaskCountCanReward(), 0);
    for (const DayTaskData* task : DayTasks().GetAll()) {
        EXPECT_EQ(task->GetStatus(), Status::UnComplete) << task->Id();
    }
}

TEST_F(DayTaskControlTest, TasksOfEachTrackerKindCountOnTheShippedTable) {
    struct Case {
        std::int32_t task;
        EventID event;
        int times;
    };
    for (const Case c : {Case{4, EventID::Task_Spin, 3}, Case{5, EventID::Task_Start, 20},
                         Case{6, EventID::Task_Double, 1}}) {
        SCOPED_TRACE(c.task);
        for (int i = 0; i < c.times; ++i) {
            // Checked before each event, so a task that completes early fails as well: task 4 must
            // still be open after two spins and complete after the third.
            EXPECT_EQ(Task(c.task).GetStatus(), Status::UnComplete);
            GameEntry::Event().Fire(this, c.event);
            Drain();
        }
        EXPECT_EQ(Task(c.task).GetStatus(), Status::Complete);
    }
    // Watched videos count for the daily task and its achievement chain alike.
    for (int i = 0; i < 3; ++i) {
        // The sender is the test itself and not a control, so this also shows that a video counts
        // whoever asked for it.
        GameEntry::Event().FireNow(this, EventID::PlayAdvertFinish, ObjectRef(this), 0);
        Drain();
    }
    EXPECT_EQ(Task(1).GetStatus(), Status::Complete);
    EXPECT_EQ(Task(131).Progress(), 3);
    // Part levels count by the levels bought.
    LevelPart(1101, 20);
    Drain();
    EXPECT_EQ(Task(8).Progress(), 20);
    EXPECT_EQ(Task(111).Progress(), 20);
    // Tasks 4, 5, 6 and 1 can be claimed. Tasks 8, 111 and 131 have made progress but are not
    // complete yet.
    EXPECT_EQ(DayTasks().GetTaskCountCanReward(), 4);
}

TEST_F(DayTaskControlTest, AClaimPaysOnceAndTheVideoOrTheGuidePaysTwice) {
    CompleteSpinTask(); // 10 diamonds
    const std::uint64_t diamonds = Account().GetCurrentDiamond();
    Claim(4, RewardType::Type_Common);
    EXPECT_EQ(Account().GetCurrentDiamond(), diamonds + 10);
    EXPECT_EQ(Task(4).GetStatus(), Status::Rewarded);
    Claim(4, RewardType::Type_Common);
    // Changing the kind of claim must not open a second payment; once the status is Rewarded, both
    // kinds are ignored.
    Claim(4, RewardType::Type_Guide);
    EXPECT_EQ(Account().GetCurrentDiamond(), diamonds + 10) << "paid once";

    // Tutorial: twice at once, no video.
    GameEntry::Event().Fire(this, EventID::Task_Double);
    Drain();
    AdvertRequests adverts(EventID::PlayAdvertStart);
    Claim(6, RewardType::Type_Guide);
    // Counted from the start of the test: 10 for task 4 plus twice 10 for task 6 makes 30.
    EXPECT_EQ(Account().GetCurrentDiamond(), diamonds + 30);
    EXPECT_TRUE(adverts.seen.empty());

    // Video: the daily scenario, twice the reward once it is watched; an abandoned one pays nothing.
    for (int i = 0; i < 3; ++i) {
        GameEntry::Event().FireNow(this, EventID::PlayAdvertFinish, ObjectRef(this), 0);
    }
    Drain();
    ASSERT_EQ(Task(1).GetStatus(), Status::Complete);
    // This claim only asks for the video. The request carries the task id as its data, which the
    // finish event has to bring back so that the right task is paid.
    Claim(1, RewardType::Type_Video);
    ASSERT_EQ(adverts.seen.size(), 1u);
    EXPECT_EQ(adverts.seen[0].dataId, 1);
    EXPECT_EQ(adverts.seen[0].scenario, TopScenario::EveryDayTask);
    EXPECT_EQ(Task(1).GetStatus(), Status::Complete) << "nothing paid before the video";
    const std::uint64_t before = Account().GetCurrentDiamond();
    // The control is named as sender because it made the request, and the 1 is the id of the task
    // to pay.
    GameEntry::Event().FireNow(this, EventID::PlayAdvertFinish, ObjectRef(&Control<DayTaskControl>()), 1);
    Drain();
    // Twice the reward of 20.
    EXPECT_EQ(Account().GetCurrentDiamond(), before + 40);
    EXPECT_EQ(Task(1).GetStatus(), Status::Rewarded);
}

TEST_F(DayTaskControlTest, AnAchievementVideoUsesItsOwnScenarioAndABadPayloadIsAnError) {
    AdvertRequests adverts(EventID::PlayAdvertStart);
    Claim(121, RewardType::Type_Video);
    ASSERT_EQ(adverts.seen.size(), 1u);
    // The scenario depends on the kind of task: achievement 121 gets this one, while daily task 1
    // gets EveryDayTask.
    EXPECT_EQ(adverts.seen[0].scenario, TopScenario::AttainmentDouble);
    // The kind of claim is left out here, so the payload has the wrong shape and must end in one
    // logged error.
    GameEntry::Event().Fire(this, UIEvent::ClickGetDayTaskReward, 4);
    Drain();
    EXPECT_EQ(m_Log.Errors().size(), 1u);
}

TEST_F(DayTaskControlTest, MidnightStartsTheDailyTasksAgainButKeepsTheAchievements) {
    CompleteSpinTask();
    Claim(4, RewardType::Type_Common);
    // The same three spins count for daily task 4 and for achievement 121, which makes 121 the
    // control value for the reset below.
    ASSERT_EQ(Task(121).Progress(), 3);
    // The clock is moved before the event is fired, so the new day has already begun when the
    // reset runs.
    SetLocalTime(2026, 3, 11, 0, 0, 1);
    EventLog log({static_cast<int>(UIEvent::RefreshDayTask)});
    GameEntry::Event().Fire(this, EventID::RefreshOnZero);
    Drain();
    EXPECT_EQ(Task(4).GetStatus(), Status::UnComplete);
    EXPECT_EQ(Task(4).Progress(), 0);
    EXPECT_EQ(Task(121).Progress(), 3);
    EXPECT_GE(log.Count(UIEvent::RefreshDayTask), 1);
    // A reset that cleared the progress but lost the event subscription would pass the checks
    // above and fail here.
    CompleteSpinTask();
    EXPECT_EQ(Task(4).GetStatus(), Status::Complete) << "tracked again";
}

} // namespace
} // namespace brumbix::test
