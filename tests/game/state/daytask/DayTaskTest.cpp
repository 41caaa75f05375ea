/*
 * Drives daily and achievement tasks from outside, by events, model actions, hand-written records
 * and a settable clock, and checks the progress, status, tracker, saved record and announcements
 * that follow. Events sent with Fire are queued, so a test acts, calls Drain and then looks at the
 * result. A completed task gives up its tracker, and a claim turns it from Complete to Rewarded.
 * The midnight tests store a record with a chosen last reset, move the clock and call ResetOnZero.
 */
#include "framework/core/event/EventData.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/setting/SettingManagerExtend.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/fixture/StateFixture.h"
#include "game/state/item/EItemSource.h"
#include "game/state/table/TaskTable.h"

#include <functional>
#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

using Status = DayTaskData::Status;

class DayTaskTest : public StateFixture {
protected:
    // The game starts on loaded models, so LoadAll comes first. The closing Drain delivers what
    // the start has queued, which keeps those events out of the logs that the tests open later.
    void SetUp() override {
        StateFixture::SetUp();
        LoadAll();
        NewGame(1);
        Drain();
    }
    // Dereferences the lookup unchecked, so the id must belong to a loaded task.
    DayTaskData& Task(std::int32_t id) { return *DayTasks().Get(id); }
    // Stores a task as its saved record would hold it and reads it back.
    void StoreTask(std::int32_t id, std::int32_t progress, Status status, const std::string& lastReset) {
        // The status goes in as its number; the checks below show Complete saved as 0 and Rewarded
        // as 2.
        JsonData json = {{"Id", id},
                         {"progress", progress},
                         {"lastResetTime", lastReset},
                         {"status", static_cast<int>(status)}};
        Models().UpdateModelData(EModuleType::DayTask, Utility::JsonUtils::ToJson(json));
    }
    // Reads the settings and not the live object, so a check on it fails when a change was made in
    // memory but not saved.
    JsonData Saved(std::int32_t id) {
        return Utility::JsonUtils::ToJsonObject(
            SettingManagerExtend::GetModuleData(GameEntry::Setting(), EModuleType::DayTask, id));
    }
};

// Each row names a task, an action and how often it must happen. The count is exact: the status
// must still be UnComplete before each action, so a number too high fails inside the loop and one
// too low fails after it.
TEST_F(DayTaskTest, EveryTrackedDailyKindCountsItsActionsToCompletion) {
    using Act = std::function<void(DayTaskTest&)>;
    struct Case {
        std::int32_t task;
        int times;
        Act act;
    };
    EventManager& events = GameEntry::Event();
    const Case cases[] = {
        {201, 2, [&](DayTaskTest&) { events.FireNow(nullptr, EventID::PlayAdvertFinish, nullptr, 0); }},
        {202, 2, [&](DayTaskTest&) { events.Fire(nullptr, EventID::PartFullLevel, 1, 1101); }},
        {203, 1, [](DayTaskTest& t) { t.Skills().Get(1003)->AddLevel(2); }},
        {204, 3, [&](DayTaskTest&) { events.Fire(nullptr, EventID::Task_Spin); }},
        {205, 3, [&](DayTaskTest&) { events.FireNow(nullptr, EventID::Task_Start); }},
        {206, 1, [&](DayTaskTest&) { events.Fire(nullptr, EventID::Task_Double); }},
        {207, 1, [&](DayTaskTest&) { events.Fire(nullptr, EventID::Task_UnLockCarNum); }},
        // Ten part levels, counted by the levels of each purchase.
        {208, 2, [](DayTaskTest& t) { t.LevelPart(1101, 5); }},
        // Role 1 built to 50 %: 49 of its 98 levels.
        {211, 1, [](DayTaskTest& t) { t.Roles().Get(1)->AddLevel(49); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        ASSERT_NE(DayTasks().GetTracker(c.task), nullptr);
        // A log per case, so that refreshes of an earlier task do not satisfy the check of this
        // one.
        EventLog log({static_cast<int>(UIEvent::RefreshDayTask)});
        for (int i = 0; i < c.times; ++i) {
            EXPECT_EQ(Task(c.task).GetStatus(), Status::UnComplete);
            c.act(*this);
            // Fire has only queued its event at this point; without the Drain the next pass would
            // look at a status that has not been updated yet.
            Drain();
        }
        EXPECT_EQ(Task(c.task).GetStatus(), Status::Complete);
        // Not an equality, because one action may add more than one step.
        EXPECT_GE(Task(c.task).Progress(), Task(c.task).TableData()->Count());
        // The tracker goes with completion, so later events find nothing to count for this task.
        EXPECT_EQ(DayTasks().GetTracker(c.task), nullptr);
        EXPECT_GE(log.Count(UIEvent::RefreshDayTask), 1);
        EXPECT_EQ(Saved(c.task)["status"], 0);
    }
    // A task kind without a tracker keeps its record and never counts.
    EXPECT_EQ(DayTasks().GetTracker(209), nullptr);
    EXPECT_EQ(Task(209).GetStatus(), Status::UnComplete);
}

// An amount of 0 still counts as one, so the first three calls give 1 + 1 + 5 = 7. The next 3
// reach the target of 10, and a further call reports the task as finished without raising the
// progress.
TEST_F(DayTaskTest, CountingTakesAtLeastOneAndBuildProgressCountsOnlyItsRole) {
    EXPECT_FALSE(DayTasks().CheckFinish(208, 0));
    EXPECT_FALSE(DayTasks().CheckFinish(208, 1));
    EXPECT_FALSE(DayTasks().CheckFinish(208, 5));
    EXPECT_EQ(Task(208).Progress(), 7);
    EXPECT_TRUE(DayTasks().CheckFinish(208, 3));
    EXPECT_TRUE(DayTasks().CheckFinish(208, 3));
    EXPECT_EQ(Task(208).Progress(), 10);

    // Task 211 follows role 1, so news about role 2 must leave its progress at 0.
    GameEntry::Event().Fire(nullptr, UIEvent::RefreshRoleLevel, 2);
    Drain();
    EXPECT_EQ(Task(211).Progress(), 0);
    Roles().Get(1)->AddLevel(20);
    Drain();
    // The progress carries the role as well as the percentage: 20 of 98 levels are 20.4 %, cut to
    // 20, and role 1 adds 1000.
    EXPECT_EQ(Task(211).Progress(), 1020);
    std::int32_t max = 0;
    StoreTask(211, 1049, Status::UnComplete, "2026-03-10T10:00:00+08:00");
    // The real progress drops the role part again, so 1049 reads as 49 out of 50.
    EXPECT_EQ(Task(211).GetRealProgress(max), 49);
    EXPECT_EQ(max, 50);
}

TEST_F(DayTaskTest, ClaimingGrantsTheRewardOnceAndOnlyForACompletedTask) {
    ItemInfo reward;
    // Task 201 is not complete in a new game, so the claim is refused.
    EXPECT_FALSE(DayTasks().ClaimReward(Task(201), false, reward));
    StoreTask(201, 2, Status::Complete, "2026-03-10T10:00:00+08:00");
    EXPECT_EQ(DayTasks().GetTaskCountCanReward(), 1);
    EventLog log({static_cast<int>(EventID::AddItem), static_cast<int>(UIEvent::RefreshDayTaskCompleteCount),
                  static_cast<int>(UIEvent::RefreshDayTask)});
    // Four numbers for each grant: item id, count, source and flag. Comparing the whole list later
    // also proves that there was exactly one grant.
    std::vector<std::uint64_t> granted;
    struct Grants {
        std::vector<std::uint64_t>* out;
        void On(ObjectRef, const GameEventArgs& e) {
            // The cast picks out the events with this payload; others under the same id are passed
            // over.
            if (const auto* item = dynamic_cast<const EventData<ItemInfo, EItemSource, bool>*>(&e)) {
                out->push_back(static_cast<std::uint64_t>(item->DataT.ItemId()));
                out->push_back(item->DataT.ItemCount());
                out->push_back(static_cast<std::uint64_t>(item->DataK));
                out->push_back(item->DataM ? 1 : 0);
            }
        }
    } grants{&granted};
    GameEntry::Event().Subscribe(EventID::AddItem, EventHandler::Of<&Grants::On>(&grants));
    // The claim has to succeed before the checks below mean anything, hence ASSERT.
    ASSERT_TRUE(DayTasks().ClaimReward(Task(201), true, reward));
    Drain();
    EXPECT_EQ(reward.ItemId(), 2);
    EXPECT_EQ(reward.ItemCount(), 2u);
    EXPECT_EQ(granted,
              (std::vector<std::uint64_t>{2, 2, static_cast<std::uint64_t>(EItemSource::DayTask), 1}));
    EXPECT_EQ(Task(201).GetStatus(), Status::Rewarded);
    EXPECT_EQ(Saved(201)["status"], 2);
    EXPECT_EQ(log.Count(UIEvent::RefreshDayTaskCompleteCount), 1);
    EXPECT_EQ(log.Values(UIEvent::RefreshDayTask), (std::vector<std::vector<std::int64_t>>{{201}}));
    // The first claim has moved the task to Rewarded, so a second one gives nothing.
    EXPECT_FALSE(DayTasks().ClaimReward(Task(201), true, reward));
    EXPECT_EQ(DayTasks().GetTaskCountCanReward(), 0);
    // The handler points at a local object, so its subscription must end before that object does.
    GameEntry::Event().UnsubscribeOwner(ObjectRef(&grants));
}

// The deadline is the first local midnight after the last reset, not 24 hours later: a task last
// reset at 23:59 starts again one minute later, while one from 10:00 is still untouched at 23:00.
// A clock that went backwards does not reach the deadline.
TEST_F(DayTaskTest, ADailyTaskStartsAgainAtTheFirstPassAfterTheMidnightFollowingItsLastReset) {
    struct Case {
        const char* name;
        const char* lastReset;
        int passYear, passMonth, passDay, passHour, passMinute;
        bool reset;
    };
    const Case cases[] = {
        {"completed at 23:59, pass at midnight", "2026-03-10T23:59:00+08:00", 2026, 3, 11, 0, 0, true},
        {"same day", "2026-03-10T10:00:00+08:00", 2026, 3, 10, 23, 0, false},
        {"next day", "2026-03-10T10:00:00+08:00", 2026, 3, 11, 0, 0, true},
        {"clock set back a day", "2026-03-10T10:00:00+08:00", 2026, 3, 9, 12, 0, false},
        {"a week later", "2026-03-10T10:00:00+08:00", 2026, 3, 17, 9, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the clock back to the 10th before storing, since the previous case left it at its
        // pass time. A reset seen below then comes from ResetOnZero and not from loading the
        // record on a later day.
        SetLocalTime(2026, 3, 10, 10);
        StoreTask(202, 2, Status::Complete, c.lastReset);
        SetLocalTime(c.passYear, c.passMonth, c.passDay, c.passHour, c.passMinute);
        DayTasks().ResetOnZero();
        EXPECT_EQ(Task(202).GetStatus(), c.reset ? Status::UnComplete : Status::Complete);
        EXPECT_EQ(Task(202).Progress(), c.reset ? 0 : 2);
    }
}

TEST_F(DayTaskTest, ACompletedTaskGetsATrackerAgainOnlyWithItsReset) {
    for (int i = 0; i < 2; ++i) {
        GameEntry::Event().Fire(nullptr, EventID::PartFullLevel, 1, 1101);
        Drain();
    }
    ASSERT_EQ(Task(202).GetStatus(), Status::Complete);
    // The last second of the day, when a pass must not yet bring the tracker back.
    SetLocalTime(2026, 3, 10, 23, 59, 59);
    DayTasks().ResetOnZero();
    EXPECT_EQ(DayTasks().GetTracker(202), nullptr);
    SetLocalTime(2026, 3, 11);
    DayTasks().ResetOnZero();
    ASSERT_NE(DayTasks().GetTracker(202), nullptr);
    GameEntry::Event().Fire(nullptr, EventID::PartFullLevel, 1, 1101);
    Drain();
    // One event gives 1, so the count began again at zero and a single tracker is listening.
    EXPECT_EQ(Task(202).Progress(), 1);
}

// In the old zone the next midnight was 16:00 UTC on the 10th, which 20:00 UTC has already passed.
// Counting from there would reset the task too early.
TEST_F(DayTaskTest, ALastResetReadInAnotherZoneCountsFromItsOwnLocalMidnight) {
    StoreTask(202, 2, Status::Complete, "2026-03-10T23:30:00+08:00");
    // The player moves to UTC: the last reset was 15:30 there, so 20:00 the same day is not past midnight.
    Clock().SetOffset(0);
    Clock().Set(host::FromCivil(2026, 3, 10, 20));
    Restart();
    LoadAll();
    EXPECT_EQ(Task(202).GetStatus(), Status::Complete);
    Clock().Set(host::FromCivil(2026, 3, 11, 0, 0, 1));
    DayTasks().ResetOnZero();
    EXPECT_EQ(Task(202).GetStatus(), Status::UnComplete);
}

TEST_F(DayTaskTest, AnUnfinishedTaskKeepsItsTrackerAcrossMidnightAndAnAchievementNeverResets) {
    const TaskLogicData* before = DayTasks().GetTracker(204);
    ASSERT_NE(before, nullptr);
    StoreTask(501, 4, Status::UnComplete, "2026-03-01T10:00:00+08:00");
    SetLocalTime(2026, 3, 12, 8);
    DayTasks().ResetOnZero();
    // Compares addresses: the pass must leave the running tracker in place and not arm another
    // beside it.
    EXPECT_EQ(DayTasks().GetTracker(204), before);
    // Its last reset lies eleven days back, yet the progress stays, because the midnight rule is
    // for daily tasks.
    EXPECT_EQ(Task(501).Progress(), 4);
}

TEST_F(DayTaskTest, AchievementChainsShowTheirCurrentTaskAndCountOnlyIt) {
    // Completed by the numbers though never marked so: completed at the next load, with no tracker.
    StoreTask(501, 12, Status::UnComplete, "2026-03-10T10:00:00+08:00");
    Restart();
    LoadAll();
    EXPECT_EQ(Task(501).GetStatus(), Status::Complete);
    EXPECT_EQ(DayTasks().GetTracker(501), nullptr);
    EXPECT_EQ(DayTasks().GetNextAchieveTask(501), &Task(501));

    struct Case {
        Status first, second;
        std::int32_t current, claimable, achievements;
    };
    // The current task of a chain is the first one not yet rewarded. With both complete, 501 is
    // shown and only one claim is open, as 502 waits its turn; with both rewarded, the last task
    // stays on show with nothing to claim.
    const Case cases[] = {
        {Status::Complete, Status::Complete, 501, 1, 1},
        {Status::Rewarded, Status::UnComplete, 502, 0, 0},
        {Status::Rewarded, Status::Complete, 502, 1, 1},
        {Status::Rewarded, Status::Rewarded, 502, 0, 0},
    };
    for (const Case& c : cases) {
        StoreTask(501, 10, c.first, "2026-03-10T10:00:00+08:00");
        StoreTask(502, 30, c.second, "2026-03-10T10:00:00+08:00");
        EXPECT_EQ(DayTasks().GetNextAchieveTask(501)->Id(), c.current);
        EXPECT_EQ(DayTasks().GetAchieveTask(), std::vector<DayTaskData*>{&Task(c.current)});
        EXPECT_EQ(DayTasks().GetTaskCountCanReward(), c.claimable);
        // Starting at -1 proves that the call writes both results, even where the result is 0.
        std::int32_t daily = -1, achievements = -1;
        DayTasks().GetTaskCompleteCount(daily, achievements);
        EXPECT_EQ(daily, 0);
        EXPECT_EQ(achievements, c.achievements);
    }
    EXPECT_EQ(DayTasks().dailyTask().size(), 10u);
}

} // namespace
} // namespace brumbix::test
