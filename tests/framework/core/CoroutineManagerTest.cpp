/*
 * Checks the pool of workers that CoroutineManager keeps as child objects of one parent.
 * GetCoroutine takes a worker from the idle queue or makes another, and Release stops its routines
 * and puts it at the back. The tests follow the used, free and total counts through these steps,
 * and through the loss of a worker or of the parent.
 */
#include "framework/core/routine/CoroutineManager.h"

#include "host/scene/Routine.h"
#include "host/scene/World.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix {
namespace {

// Never finishes by itself, so it ends only when something stops it. The counter is held by
// reference and must outlive the routine.
host::Routine Forever(int& steps) {
    for (;;) {
        ++steps;
        co_await host::WaitFrame{};
    }
}

class CoroutineManagerTest : public ::testing::Test {
protected:
    // The manager is initialised here, so every test begins with its workers already made.
    CoroutineManagerTest() : m_Parent(m_World.PersistentRoot().CreateChild("Coroutine")) {
        m_Manager.Initialize(m_Parent);
    }

    std::vector<std::string> WorkerNames() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < m_Parent.ChildCount(); ++i) {
            names.push_back(m_Parent.GetChild(i)->Name());
        }
        return names;
    }

    // The order of these fields matters: m_Parent is created from m_World, which must be built
    // first, and the manager is destroyed before both.
    host::World m_World;
    host::GameObject& m_Parent;
    CoroutineManager m_Manager;
};

TEST_F(CoroutineManagerTest, StartsWithTwentyIdleWorkersAndGrowsOnDemand) {
    EXPECT_EQ(m_Manager.MaxCount(), 20);
    EXPECT_EQ(m_Manager.FreeCount(), 20);
    EXPECT_EQ(m_Manager.UsedCount(), 0);
    const std::vector<std::string> names = WorkerNames();
    ASSERT_EQ(names.size(), 20u);
    EXPECT_EQ(names.front(), "work001");
    EXPECT_EQ(names.back(), "work020");

    std::vector<CoroutineBehaviour*> taken;
    // One more than the 20 ready workers, so the last request has to make work021 under the same
    // parent.
    for (int i = 0; i < 21; ++i) {
        taken.push_back(m_Manager.GetCoroutine());
    }
    EXPECT_EQ(taken.front()->GetGameObject().Name(), "work001");
    EXPECT_EQ(taken.back()->GetGameObject().Name(), "work021");
    EXPECT_EQ(taken.back()->GetGameObject().Parent(), &m_Parent);
    EXPECT_EQ(m_Manager.MaxCount(), 21);
    EXPECT_EQ(m_Manager.UsedCount(), 21);
    EXPECT_EQ(m_Manager.FreeCount(), 0);
}

TEST_F(CoroutineManagerTest, ReleaseStopsTheWorkersRoutinesAndQueuesItLast) {
    CoroutineBehaviour* worker = m_Manager.GetCoroutine();
    int steps = 0;
    const host::RoutineHandle routine = worker->StartRoutine(Forever(steps));
    m_World.Update(0.1f, 0.1f);
    // Starting the routine and one Update together give two steps.
    EXPECT_EQ(steps, 2);

    m_Manager.Release(worker);
    EXPECT_FALSE(routine.IsRunning());
    m_World.Update(0.1f, 0.1f);
    // Still 2 after another Update: the released worker's routine no longer advances.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(m_Manager.UsedCount(), 0);
    EXPECT_EQ(m_Manager.FreeCount(), 20);

    // The 19 that stayed idle come first, then the released one.
    for (int i = 0; i < 19; ++i) {
        EXPECT_NE(m_Manager.GetCoroutine(), worker);
    }
    // The queue is first in, first out, so the released worker comes back only as the twentieth.
    EXPECT_EQ(m_Manager.GetCoroutine(), worker);
}

// Two of 20 workers are taken, leaving 18 free. The first release of worker makes that 19; the
// null and the repeated release change nothing, and the destroyed worker still counts as used.
TEST_F(CoroutineManagerTest, ReleasingNothingADestroyedOrAnIdleWorkerChangesNothing) {
    CoroutineBehaviour* worker = m_Manager.GetCoroutine();
    CoroutineBehaviour* doomed = m_Manager.GetCoroutine();
    doomed->GetGameObject().DestroyImmediate();
    m_Manager.Release(nullptr);
    m_Manager.Release(worker);
    m_Manager.Release(worker);
    EXPECT_EQ(m_Manager.UsedCount(), 1);
    EXPECT_EQ(m_Manager.FreeCount(), 19);
}

// The idle workers are children of the parent and go with it. The request then gives null and logs
// a single error, while the total stays at 20.
TEST_F(CoroutineManagerTest, WithoutItsParentNoWorkerIsMade) {
    test::LogCapture log;
    m_Parent.DestroyImmediate();
    EXPECT_EQ(m_Manager.GetCoroutine(), nullptr);
    const std::vector<std::string> errors = log.Texts();
    EXPECT_EQ(m_Manager.UsedCount(), 0);
    EXPECT_EQ(m_Manager.MaxCount(), 20);
    EXPECT_EQ(errors,
              std::vector<std::string>{"CoroutineManager has no parent object to make a worker under."});
}

TEST_F(CoroutineManagerTest, SetWorkerRecordsTheUsersFullTypeName) {
    CoroutineBehaviour* worker = m_Manager.GetCoroutine();
    worker->SetWorker(&m_Manager);
    EXPECT_EQ(worker->Worker(), "brumbix::CoroutineManager");
    EXPECT_EQ(worker->WorkerObject(), &m_Manager);
    // The type is spelled out because it cannot be deduced from nullptr; a null user clears the
    // recorded name.
    worker->SetWorker<CoroutineManager>(nullptr);
    EXPECT_EQ(worker->Worker(), "");
}

} // namespace
} // namespace brumbix
