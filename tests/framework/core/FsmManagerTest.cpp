/*
 * Checks the life of state machines through the trace that their states write into the owning
 * Robot. Creating a machine runs the init hooks, Start enters a state, a Frame steps the running
 * machines, and DestroyFsm exits the current state before the destroy hooks run. Steps supplies
 * the same two states to the machines, and Robot's onExecute lets a test act from inside a step.
 * Since the hooks log in call order, comparing the trace also shows which hooks did not run.
 */
#include "framework/core/fsm/FsmManager.h"

#include "framework/core/base/GameException.h"
#include "support/FrameworkFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace brumbix {
namespace {

// The owner of the machines under test; states write their hooks into its trace.
struct Robot {
    std::vector<std::string> trace;
    // Called from inside the step, after "execute" is logged, which makes it possible to destroy a
    // machine while the manager is stepping.
    std::function<void()> onExecute;
};

// N serves as state id and as log suffix, so "exit2" is the exit hook of state 2. Each N is also a
// type of its own, which gives the state its name, "Step<2>".
template <int N>
class Step final : public FsmState<Robot> {
public:
    int Id() const override { return N; }

protected:
    void OnInit() override { Log("init"); }
    // The reference tests false when Start or Change was given no data.
    void OnEnter(ObjectRef userData) override { Log(userData ? "enter+data" : "enter"); }
    void OnExecute(float, float) override {
        Log("execute");
        if (FSM()->Owner().onExecute) {
            // The callback may destroy this very machine, so nothing that goes through FSM()
            // should follow it.
            FSM()->Owner().onExecute();
        }
    }
    void OnExit() override { Log("exit"); }
    void OnDestory() override { Log("destroy"); }

private:
    // Goes through the machine to its owner, so that link has to be in place before OnInit and
    // last until OnDestory has returned.
    void Log(const std::string& hook) { FSM()->Owner().trace.push_back(hook + std::to_string(N)); }
};

// Builds new states on each call, because a machine takes over its list and two machines cannot
// share one.
Fsm<Robot>::States Steps() {
    Fsm<Robot>::States states;
    states.push_back(std::make_unique<Step<1>>());
    states.push_back(std::make_unique<Step<2>>());
    return states;
}

class FsmManagerTest : public test::FrameworkFixture {
protected:
    FsmManager& Fsms() { return GameEntry::FSM(); }
    Robot robot;
};

TEST_F(FsmManagerTest, AMachineIsKeyedByOwnerTypeAndNameAndStartsStopped) {
    IFsm<Robot>& fsm = Fsms().CreateFsm(&robot, Steps());
    // Has the same owner as the machine above; the different name alone makes it a separate key.
    IFsm<Robot>& named = Fsms().CreateFsm("Arm", &robot, Steps());
    EXPECT_EQ(fsm.Name(), "Robot");
    EXPECT_EQ(named.Name(), "Arm");
    EXPECT_EQ(fsm.FullName(), "brumbix::(anonymous namespace)::Robot.Robot");
    EXPECT_EQ(Fsms().GetFsm<Robot>(), &fsm);
    EXPECT_EQ(Fsms().GetFsm(typeid(Robot), "Arm"), &named);
    EXPECT_FALSE(Fsms().HasFsm<Robot>("Leg"));
    EXPECT_EQ(Fsms().Count(), 2);
    EXPECT_EQ(Fsms().GetAllFsms(), (std::vector<FsmBase*>{&fsm, &named}));
    EXPECT_FALSE(fsm.IsRunning());
    // Before Start there is no current state, which shows as id 0 and an empty name.
    EXPECT_EQ(fsm.CurrentStateId(), 0);
    EXPECT_EQ(fsm.CurrentStateName(), "");
    EXPECT_EQ(fsm.FsmStateCount(), 2);
    EXPECT_EQ(fsm.GetState(2)->Name(), "Step<2>");
    // Both machines log into the same robot, hence two pairs. Init runs at creation, and no state
    // is entered until Start.
    EXPECT_EQ(robot.trace, (std::vector<std::string>{"init1", "init2", "init1", "init2"}));
}

TEST_F(FsmManagerTest, MisuseFailsWithItsMessageAndChangesNothing) {
    IFsm<Robot>& fsm = Fsms().CreateFsm(&robot, Steps());
    struct Case {
        const char* name;
        std::function<void()> act;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"same key again", [&] { Fsms().CreateFsm(&robot, Steps()); },
         "Already exist FSM 'brumbix::(anonymous namespace)::Robot'."},
        {"no owner", [&] { Fsms().CreateFsm<Robot>("x", nullptr, Steps()); }, "FSM owner is invalid."},
        {"no states", [&] { Fsms().CreateFsm("x", &robot, Fsm<Robot>::States{}); }, "FSM states is invalid."},
        {"a missing state",
         [&] {
             Fsm<Robot>::States states = Steps();
             // Two valid states stand before the null one. The trace has to stay empty, so the
             // whole list must be checked before the first init hook runs.
             states.push_back(nullptr);
             Fsms().CreateFsm("x", &robot, std::move(states));
         },
         "FSM states is invalid."},
        {"a repeated id",
         [&] {
             Fsm<Robot>::States states = Steps();
             // Adds a second state with id 2; as with the null state, the refusal has to come
             // before any init hook.
             states.push_back(std::make_unique<Step<2>>());
             Fsms().CreateFsm("x", &robot, std::move(states));
         },
         "FSM 'x' state '2' is already exist."},
        {"change before start", [&] { fsm.Change(2); }, "FSM is not start."},
        {"start an unknown state", [&] { fsm.Start(9); },
         "FSM 'brumbix::(anonymous namespace)::Robot.Robot' can not start state '9' which is not exist."},
        {"destroy nothing", [&] { Fsms().DestroyFsm(nullptr); }, "FSM is invalid."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        robot.trace.clear();
        try {
            c.act();
            ADD_FAILURE() << "no exception";
        } catch (const GameException& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        EXPECT_TRUE(robot.trace.empty());
        // Only the machine created at the top remains: a refused creation must not be registered.
        EXPECT_EQ(Fsms().Count(), 1);
        EXPECT_FALSE(fsm.IsRunning());
    }
}

TEST_F(FsmManagerTest, MisuseOfARunningMachineLeavesItInItsState) {
    IFsm<Robot>& fsm = Fsms().CreateFsm(&robot, Steps());
    fsm.Start(1);
    robot.trace.clear();
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { fsm.Start(2); }, "FSM is running, can not start again."},
        {[&] { fsm.Change(1); }, "FSM target state 1 equals current state."},
        {[&] { fsm.Change(7); },
         "FSM 'brumbix::(anonymous namespace)::Robot.Robot' can not start state '7' which is not exist."},
    };
    for (const auto& [act, message] : cases) {
        SCOPED_TRACE(message);
        try {
            act();
            ADD_FAILURE() << "no exception";
        } catch (const GameException& e) {
            EXPECT_EQ(e.what(), message);
        }
        EXPECT_EQ(fsm.CurrentStateId(), 1);
        // An empty trace means that not even the exit hook ran, so the target has to be checked
        // before the current state is left.
        EXPECT_TRUE(robot.trace.empty());
    }
}

TEST_F(FsmManagerTest, ChangeExitsBeforeEnteringAndResetsTheStateTime) {
    IFsm<Robot>& fsm = Fsms().CreateFsm(&robot, Steps());
    int data = 0;
    fsm.Start(1);
    Frame();
    Frame();
    EXPECT_GT(fsm.CurrentStateTime(), 0.0f);
    robot.trace.clear();
    fsm.Change(2, &data);
    EXPECT_EQ(robot.trace, (std::vector<std::string>{"exit1", "enter+data2"}));
    // Exact comparison is fine here, as the change sets the time to zero and no step has run
    // since.
    EXPECT_EQ(fsm.CurrentStateTime(), 0.0f);
    EXPECT_EQ(fsm.LastState(), fsm.GetState(1));
    EXPECT_EQ(fsm.CurrentStateName(), "Step<2>");
}

TEST_F(FsmManagerTest, StateTimeFollowsScaledTime) {
    IFsm<Robot>& fsm = Fsms().CreateFsm(&robot, Steps());
    fsm.Start(1);
    Frame();
    const float before = fsm.CurrentStateTime();
    Host().Time().SetTimeScale(0.0f);
    Frame();
    Frame();
    // With a time scale of 0 each frame adds nothing, so the two values are equal to the last bit.
    EXPECT_EQ(fsm.CurrentStateTime(), before);
}

TEST_F(FsmManagerTest, DestroyShutsTheMachineDownAndRemovesIt) {
    IFsm<Robot>& fsm = Fsms().CreateFsm(&robot, Steps());
    fsm.Start(2);
    robot.trace.clear();
    EXPECT_TRUE(Fsms().DestroyFsm<Robot>());
    // The current state exits first; then both states are destroyed in list order, including state
    // 1, which was never entered.
    EXPECT_EQ(robot.trace, (std::vector<std::string>{"exit2", "destroy1", "destroy2"}));
    EXPECT_FALSE(Fsms().HasFsm<Robot>());
    EXPECT_FALSE(Fsms().DestroyFsm<Robot>());
    // The reference is still used after the removal, so the machine object has to outlive its
    // entry in the manager at least this far.
    EXPECT_TRUE(fsm.IsDestroyed());
    EXPECT_FALSE(fsm.IsRunning());
    Frame();
}

TEST_F(FsmManagerTest, AMachineDestroyedDuringTheStepIsNotSteppedThatFrame) {
    Robot other;
    IFsm<Robot>& first = Fsms().CreateFsm(&robot, Steps());
    IFsm<Robot>& second = Fsms().CreateFsm("second", &other, Steps());
    first.Start(1);
    second.Start(1);
    // The first machine is stepped first and destroys the second before its turn, so a step that
    // walks a list made beforehand has to skip destroyed machines.
    robot.onExecute = [&] { Fsms().DestroyFsm(&second); };
    Frame();
    EXPECT_EQ(robot.trace.back(), "execute1");
    // The second robot keeps a trace of its own. It goes from "enter1" straight to "exit1", with
    // no "execute1" between them.
    EXPECT_EQ(other.trace,
              (std::vector<std::string>{"init1", "init2", "enter1", "exit1", "destroy1", "destroy2"}));
    EXPECT_EQ(Fsms().Count(), 1);
}

TEST_F(FsmManagerTest, AStateMayDestroyItsOwnMachine) {
    IFsm<Robot>& fsm = Fsms().CreateFsm(&robot, Steps());
    fsm.Start(1);
    // The state's OnExecute is still on the call stack while its machine is destroyed, so machine
    // and state must not be freed until the step has returned.
    robot.onExecute = [&] { Fsms().DestroyFsm(&fsm); };
    Frame();
    // A second frame runs with the machine already gone and must find nothing left to step.
    Frame();
    EXPECT_EQ(Fsms().Count(), 0);
}

} // namespace
} // namespace brumbix
