/*
 * Runs coroutine routines on components and checks in which frame each step happens. StartRoutine
 * runs a routine up to its first wait; after that the World's Update and EndOfFrame resume it when
 * the wait is over. Each step is logged with the frame number, so one list shows both order and
 * timing. The later tests end routines from outside, from within their own step, by deactivating
 * or destroying the owner, and by an exception.
 */
#include "host/scene/Routine.h"

#include "host/scene/SceneProbe.h"
#include "host/scene/World.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace brumbix::host {
namespace {

using test::Probe;
using Trace = std::vector<std::string>;

// Marks each step with the frame it ran in ("e" when at the end of the frame).
struct Log {
    // Has to be set before the first Mark, which reads the frame count through it.
    World* world = nullptr;
    Trace lines;
    void Mark(const std::string& what) {
        lines.push_back(what + "@" + std::to_string(world->FrameCount()) +
                        (world->InEndOfFrame() ? "e" : ""));
    }
};

// The smallest thing WaitDone can poll here: an object with an IsDone() method.
struct Operation {
    bool done = false;
    bool IsDone() const { return done; }
};

Routine TwoFrames(Log& log) {
    log.Mark("a");
    co_await WaitFrame{};
    log.Mark("b");
    co_await WaitFrame{};
    log.Mark("c");
}

Routine HalfSecond(Log& log) {
    log.Mark("a");
    co_await WaitSeconds{0.5f};
    log.Mark("b");
}

Routine HalfRealSecond(Log& log) {
    log.Mark("a");
    co_await WaitRealSeconds{0.5f};
    log.Mark("b");
}

Routine EndsOfFrames(Log& log) {
    log.Mark("a");
    // Waiting again from within an end of frame resumes at the end of the next frame, not in the
    // same one: "b@1e" is followed by "c@2e".
    co_await WaitEndOfFrame{};
    log.Mark("b");
    co_await WaitEndOfFrame{};
    log.Mark("c");
}

// Holds the operation by reference, so the operation must live until the routine has ended or been
// stopped.
Routine Polls(Log& log, const Operation& operation) {
    log.Mark("a");
    co_await WaitDone{operation};
    log.Mark("b");
}

Routine Child(Log& log) {
    log.Mark("child");
    co_await WaitFrame{};
    co_await WaitFrame{};
    log.Mark("child-end");
}

Routine Parent(Log& log, Component& owner) {
    log.Mark("parent");
    // The child's first step runs inside this call, so "child" is logged before the parent starts
    // to wait.
    const RoutineHandle child = owner.StartRoutine(Child(log));
    co_await child;
    log.Mark("parent-after");
    // One that already ended is no wait at all.
    co_await child;
    log.Mark("parent-again");
}

Routine StopsItsOwner(Log& log, Component& owner) {
    log.Mark("a");
    co_await WaitFrame{};
    // Stopping does not cut off the step that is running. The routine goes on to its next co_await
    // and is not resumed from there.
    owner.StopAllRoutines();
    log.Mark("runs on to the next wait");
    co_await WaitFrame{};
    log.Mark("never");
}

Routine DestroysItsOwner(Log& log, Component& owner) {
    log.Mark("a");
    co_await WaitFrame{};
    // The owner reference is dangling after this line, so the rest of the step uses only the log.
    owner.GetGameObject().DestroyImmediate();
    log.Mark("b");
    co_await WaitFrame{};
    log.Mark("never");
}

Routine Throws(Log& log) {
    log.Mark("a");
    co_await WaitFrame{};
    throw std::runtime_error("broken step");
}

class RoutineTest : public ::testing::Test {
protected:
    // The owner is made from m_World, which is declared first and thus already built. The log gets
    // its world in the body because m_Log is constructed after m_Owner.
    RoutineTest() : m_Owner(m_World.CreateObject("Host").AddComponent<Probe>()) { m_Log.world = &m_World; }

    // Steps of a quarter second are exact in binary, so half a second is over after exactly two
    // frames without rounding.
    void Frames(int count, float deltaTime = 0.25f, float unscaledDeltaTime = 0.25f) {
        for (int i = 0; i < count; ++i) {
            m_World.Update(deltaTime, unscaledDeltaTime);
            m_World.EndOfFrame();
        }
    }

    World m_World;
    Component& m_Owner;
    Log m_Log;
};

TEST_F(RoutineTest, TheFirstStepRunsAtOnceAndEachWaitResumesWhenItsTimeComes) {
    // The two deltas are told apart here: deltaTime varies per case and stands for scaled time,
    // while the loop below always passes 0.25 as the unscaled one.
    struct Case {
        const char* name;
        Routine (*routine)(Log&);
        float deltaTime;
        Trace expected;
    };
    const Case cases[] = {
        {"one frame at a time", &TwoFrames, 0.25f, {"a@0", "b@1", "c@2"}},
        {"scaled seconds", &HalfSecond, 0.25f, {"a@0", "b@2"}},
        {"scaled seconds at time scale 0", &HalfSecond, 0.0f, {"a@0"}},
        {"real seconds at time scale 0", &HalfRealSecond, 0.0f, {"a@0", "b@2"}},
        {"end of frame, once per frame", &EndsOfFrames, 0.25f, {"a@0", "b@1e", "c@2e"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case, so that the frame count starts at 0 and the expected
        // numbers hold.
        World world;
        Log log{&world, {}};
        Component& owner = world.CreateObject("Host").AddComponent<Probe>();
        const RoutineHandle handle = owner.StartRoutine(c.routine(log));
        EXPECT_EQ(log.lines, Trace{"a@0"});
        for (int i = 0; i < 4; ++i) {
            world.Update(c.deltaTime, 0.25f);
            world.EndOfFrame();
        }
        EXPECT_EQ(log.lines, c.expected);
        // A single expected line means that the wait does not end within the four frames, as for
        // scaled seconds at a delta of 0. In the other cases the routine has finished.
        EXPECT_EQ(handle.IsRunning(), c.expected.size() == 1);
    }
}

TEST_F(RoutineTest, ARoutineStartedDuringTheUpdatePassWaitsForTheNextFrame) {
    Probe& starter = m_World.CreateObject("Starter").AddComponent<Probe>();
    starter.onUpdate = [this](Probe& self) {
        // The frame count has already gone up when the update hooks run, so this is the second
        // frame. The first step runs at once (a@2), but the one-frame wait must not end in the
        // same pass: b comes at 3, not at 2.
        if (m_World.FrameCount() == 2) {
            self.StartRoutine(TwoFrames(m_Log));
        }
    };
    Frames(4);
    EXPECT_EQ(m_Log.lines, (Trace{"a@2", "b@3", "c@4"}));
}

TEST_F(RoutineTest, AnOperationIsPolledOncePerFrameAndADoneOneIsNoWait) {
    Operation pending;
    m_Owner.StartRoutine(Polls(m_Log, pending));
    Frames(2);
    // Setting the flag resumes nothing by itself; the routine notices it in the next frame, the
    // third.
    pending.done = true;
    Frames(1);
    // Already done when it is awaited, so "b" follows "a" within StartRoutine and no frame passes.
    // Both operations are locals, which is fine because both routines end before the test returns.
    Operation done{true};
    m_Owner.StartRoutine(Polls(m_Log, done));
    EXPECT_EQ(m_Log.lines, (Trace{"a@0", "b@3", "a@3", "b@3"}));
}

TEST_F(RoutineTest, AWaitForAnotherRoutineEndsTheMomentItEnds) {
    const RoutineHandle parent = m_Owner.StartRoutine(Parent(m_Log, m_Owner));
    Frames(3);
    // The child waits for two frames and ends in frame 2. The parent goes on in that same frame,
    // and its second wait on the ended child adds no delay.
    EXPECT_EQ(m_Log.lines, (Trace{"parent@0", "child@0", "child-end@2", "parent-after@2", "parent-again@2"}));
    EXPECT_FALSE(parent.IsRunning());
}

TEST_F(RoutineTest, StoppingEndsOneOrAllAndLeavingTheHierarchyEndsThemToo) {
    const RoutineHandle first = m_Owner.StartRoutine(TwoFrames(m_Log));
    const RoutineHandle second = m_Owner.StartRoutine(TwoFrames(m_Log));
    m_Owner.StopRoutine(first);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    m_Owner.StopAllRoutines();
    EXPECT_FALSE(second.IsRunning());

    const RoutineHandle third = m_Owner.StartRoutine(TwoFrames(m_Log));
    // Disabling the component and deactivating its object differ here: the routine survives the
    // first and ends with the second.
    m_Owner.SetEnabled(false);
    EXPECT_TRUE(third.IsRunning()) << "a disabled component keeps its routines";
    m_Owner.GetGameObject().SetActive(false);
    EXPECT_FALSE(third.IsRunning());
    EXPECT_EQ(m_World.Routines().RunningCount(), 0u);
    Frames(3);
    // One first step from each of the three routines. The three frames add nothing, so no stopped
    // routine is resumed.
    EXPECT_EQ(m_Log.lines, (Trace{"a@0", "a@0", "a@0"}));
}

TEST_F(RoutineTest, ARoutineMayStopOrDestroyItsOwnOwner) {
    struct Case {
        const char* name;
        Routine (*routine)(Log&, Component&);
        Trace expected;
    };
    const Case cases[] = {
        {"stop", &StopsItsOwner, {"a@0", "runs on to the next wait@1"}},
        {"destroy", &DestroysItsOwner, {"a@0", "b@1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        Log log{&world, {}};
        Component& owner = world.CreateObject("Host").AddComponent<Probe>();
        // The handle is what the checks below go by, since in the second case the owner no longer
        // exists after the first frame.
        const RoutineHandle handle = owner.StartRoutine(c.routine(log, owner));
        for (int i = 0; i < 3; ++i) {
            world.Update(0.25f, 0.25f);
            world.EndOfFrame();
        }
        EXPECT_EQ(log.lines, c.expected);
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_EQ(world.Routines().RunningCount(), 0u);
    }
}

TEST_F(RoutineTest, RefusedOnAnInactiveObjectAndAThrowingStepEndsWithAnError) {
    test::LogCapture console;
    GameObject& hidden = m_World.CreateObject("Hidden");
    Component& sleeper = hidden.AddComponent<Probe>();
    hidden.SetActive(false);
    // Calling TwoFrames only creates the routine; its body waits for StartRoutine. A refused start
    // therefore leaves the log empty, without even the first step.
    const RoutineHandle refused = sleeper.StartRoutine(TwoFrames(m_Log));
    EXPECT_FALSE(refused.IsRunning());
    EXPECT_TRUE(m_Log.lines.empty());

    // The first step succeeds and the exception comes in frame 1. It stays inside Update, ends
    // only this routine and is logged with the owner's name.
    const RoutineHandle failing = m_Owner.StartRoutine(Throws(m_Log));
    Frames(2);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(console.Marked(),
              (Trace{"W StartRoutine: \"Hidden\" is not active in the hierarchy; the routine does not run.",
                     "E A routine of \"Host\" ended with an error: broken step"}));
}

} // namespace
} // namespace brumbix::host
