/*
 * Checks when the timer manager runs, repeats and drops its callbacks by stepping a headless frame
 * loop. A test adds timers, moves the clock with whole frames, then compares what the callbacks
 * recorded with what Count still holds. The cases pin the order inside one update step: timers run
 * by due time, equal times in the order added, and a repeating timer ends the step. They also
 * cover changes made from inside a callback, such as removing the running timer or clearing the
 * whole list.
 */
#include "framework/core/timer/TimerManager.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/pool/ReferencePool.h"
#include "framework/core/time/TimeManager.h"
#include "framework/core/timer/NormalTimerAction.h"
#include "support/FrameworkFixture.h"

#include <climits>
#include <string>
#include <vector>

namespace brumbix {
namespace {

// Frames of the fixture's headless host last 1/45 s, about 22 ms.
class TimerManagerTest : public test::FrameworkFixture {
public:
    TimerManager& Timers() { return GameEntry::Timer(); }
    std::uint64_t Clock() { return GameEntry::Time().TotalMilliseconds(); }
    // Runs frames until the clock has moved by at least ms.
    void Advance(std::uint64_t ms) {
        // The end is fixed before the first frame, and whole frames overshoot it: 60 ms takes
        // three frames of about 22 ms, so the clock really moves by about 66 ms.
        const std::uint64_t end = Clock() + ms;
        while (Clock() < end) {
            Frame();
        }
    }

    std::vector<std::string> trace;
};

TEST_F(TimerManagerTest, AZeroDelayTimerAddedDuringTheEventDrainRunsInThatFrame) {
    struct Adder {
        TimerManagerTest* test;
        void On(ObjectRef, const GameEventArgs&) {
            // The timer runs after On has returned, so the lambda copies the test pointer instead
            // of reaching it through the adder.
            test->Timers().AddTimer(nullptr, 0, [t = test] { t->trace.push_back("timer"); });
        }
    } adder{this};
    Frame();
    GameEntry::Event().Subscribe(1, EventHandler::Of<&Adder::On>(&adder));
    GameEntry::Event().Fire(nullptr, 1);
    // One frame has to deliver the event and run the timer it adds. That holds only if events are
    // drained before timers are updated; in the other order the timer would wait a frame.
    Frame();
    EXPECT_EQ(trace, std::vector<std::string>{"timer"});
    EXPECT_EQ(Timers().Count(), 0);
}

TEST_F(TimerManagerTest, FirstIdFollowsTheSmallestIntegerAndClearStartsAgain) {
    EXPECT_EQ(Timers().AddTimer(nullptr, 10, [] {}), INT_MIN + 1);
    EXPECT_EQ(Timers().AddTimer(nullptr, 10, [] {}), INT_MIN + 2);
    Timers().Clear();
    EXPECT_EQ(Timers().Count(), 0);
    // Clear restarts the numbering, so INT_MIN + 1 is handed out a second time. An id kept from
    // before a Clear may therefore name a different timer afterwards.
    EXPECT_EQ(Timers().GetTimerId(), INT_MIN + 1);
}

TEST_F(TimerManagerTest, EqualDueTimesRunInTheOrderAdded) {
    Frame();
    for (const char* name : {"a", "b", "c"}) {
        // With 30 ms to wait, all three come due in the same frame, the second one, so only the
        // order of adding can separate them.
        Timers().AddTimer(nullptr, 30, [this, name] { trace.push_back(name); });
    }
    Advance(60);
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(TimerManagerTest, ARepeatingTimerAheadOfADueOneShotPushesItToTheNextFrame) {
    Frame();
    // A repeat count of 0 sets no limit. After its run the timer is queued again behind "once",
    // which is why the second frame runs "once" first and "repeat" after it.
    Timers().AddTimer(nullptr, 0, 0, [this] { trace.push_back("repeat"); });
    Timers().AddTimer(nullptr, 0, [this] { trace.push_back("once"); });
    Frame();
    EXPECT_EQ(trace, std::vector<std::string>{"repeat"});
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"repeat", "once", "repeat"}));
}

TEST_F(TimerManagerTest, ARepeatingTimerRunsAtMostOncePerFrameAndCountsFromItsRun) {
    Frame();
    std::vector<std::uint64_t> runs;
    // A 5 ms period is shorter than a frame: the missed runs are not made up.
    Timers().AddTimer(nullptr, 5, 3, [&] { runs.push_back(Clock()); });
    // Three runs need three frames; the spare ones would expose a fourth run.
    for (int i = 0; i < 6; ++i) {
        Frame();
    }
    ASSERT_EQ(runs.size(), 3u);
    // Two runs made up within one frame would record the same clock value, so strict growth proves
    // one run per frame.
    EXPECT_LT(runs[0], runs[1]);
    EXPECT_LT(runs[1], runs[2]);
    EXPECT_EQ(Timers().Count(), 0);
}

TEST_F(TimerManagerTest, ATimerThatRemovesItselfRunsOnceAndLeavesInTheSameStep) {
    Frame();
    int id = 0;
    int runs = 0;
    // The callback captures id by reference because the value exists only once AddTimer has
    // returned; the first run comes later, in Frame.
    id = Timers().AddTimer(nullptr, 0, 0, [&] {
        ++runs;
        Timers().Remove(id);
    });
    Frame();
    Frame();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Timers().Count(), 0);
}

TEST_F(TimerManagerTest, RemovingIsImmediateForUnknownAndFinishedIdsHarmless) {
    Frame();
    int runs = 0;
    const int cancelled = Timers().AddTimer(nullptr, 0, [&] { ++runs; });
    const int done = Timers().AddTimer(nullptr, 0, [&] { ++runs; });
    Timers().Remove(cancelled);
    Frame();
    EXPECT_EQ(runs, 1);
    // This timer already left the list after its single run, and 12345 was never handed out, since
    // ids count up from near INT_MIN. Neither call may throw or disturb the count.
    Timers().Remove(done);
    Timers().Remove(12345);
    EXPECT_EQ(Timers().Count(), 0);
}

TEST_F(TimerManagerTest, RemoveByOwnerCancelsOnlyThatOwnersTimers) {
    Frame();
    int mine = 0;
    int theirs = 0;
    int owner = 0;
    int other = 0;
    // Both owners hold 0, so only their addresses tell them apart.
    Timers().AddTimer(&owner, 0, 0, [&] { ++mine; });
    Timers().AddTimer(&owner, 100, [&] { ++mine; });
    Timers().AddTimer(&other, 0, [&] { ++theirs; });
    Timers().RemoveByOwner(&owner);
    Advance(200);
    EXPECT_EQ(mine, 0);
    EXPECT_EQ(theirs, 1);
    EXPECT_EQ(Timers().Count(), 0);
}

TEST_F(TimerManagerTest, UserDataReachesTheCallbackOnEveryRun) {
    Frame();
    int data = 0;
    std::vector<int*> seen;
    Timers().AddTimer(nullptr, 0, 3, &data, [&](ObjectRef user) { seen.push_back(user.As<int>()); });
    for (int i = 0; i < 4; ++i) {
        Frame();
    }
    EXPECT_EQ(seen, (std::vector<int*>{&data, &data, &data}));
}

TEST_F(TimerManagerTest, ClearFromInsideACallbackIsSafe) {
    Frame();
    int later = 0;
    Timers().AddTimer(nullptr, 0, 0, [this] { Timers().Clear(); });
    Timers().AddTimer(nullptr, 0, [&] { ++later; });
    Frame();
    Frame();
    EXPECT_EQ(later, 0);
    EXPECT_EQ(Timers().Count(), 0);
}

TEST_F(TimerManagerTest, AThrowingCallbackEndsTheStepAndTheNextFrameCarriesOn) {
    Frame();
    Timers().AddTimer(nullptr, 0, [] { throw std::runtime_error("boom"); });
    Timers().AddTimer(nullptr, 0, [this] { trace.push_back("next"); });
    // The frame is stepped by hand so that the exception can be caught right at the timer update.
    // The clock has to move first, because the timers compare their due times with it.
    Host().Time().BeginFrame();
    GameEntry::Time().Update(0, 0);
    EXPECT_THROW(Timers().Update(0, 0), std::runtime_error);
    EXPECT_TRUE(trace.empty());
    // The thrower was given its next due time and stays first; the one behind it waits for it.
    EXPECT_EQ(Timers().Count(), 2);
}

TEST_F(TimerManagerTest, DueTimesAreSixtyFourBit) {
    // Two timers on either side of the 32-bit boundary keep their order.
    auto* late = ReferencePool::Acquire<NormalTimerAction>();
    late->OnInit(nullptr, Timers().GetTimerId(), 1);
    // Cut to 32 bits this due time would be 5, ahead of the other timer's 10, and "late" would
    // wrongly run within the 30 ms below.
    late->ValidTime = (std::uint64_t{1} << 32) + 5;
    late->Callback = [this] { trace.push_back("late"); };
    auto* soon = ReferencePool::Acquire<NormalTimerAction>();
    soon->OnInit(nullptr, Timers().GetTimerId(), 1);
    soon->ValidTime = 10;
    soon->Callback = [this] { trace.push_back("soon"); };
    // The later one goes in first, so the result depends on due times and not on the order of
    // adding.
    Timers().AddTimer(late);
    Timers().AddTimer(soon);
    Advance(30);
    EXPECT_EQ(trace, std::vector<std::string>{"soon"});
    EXPECT_EQ(Timers().Count(), 1);
}

} // namespace
} // namespace brumbix
