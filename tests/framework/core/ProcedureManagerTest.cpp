/*
 * Checks the procedure manager as a front for a state machine whose states are procedures keyed by
 * their Id. Procedures arrive either as owned objects through Initialize or as class names through
 * InitializeByName; Start enters the first one and Change moves between them. The test procedures
 * remember what they were entered with, which shows how user data travels. Initialisation has to
 * come before the other operations, and Shutdown leads back to the uninitialised state.
 */
#include "framework/core/procedure/ProcedureManager.h"

#include "framework/core/base/GameException.h"
#include "framework/core/fsm/FsmManager.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "support/FrameworkFixture.h"
#include "support/LogCapture.h"

#include <functional>
#include <string>
#include <vector>

namespace brumbix {
namespace {

template <int N>
class TestProcedure : public ProcedureBase {
public:
    int Id() const override { return N; }
    ObjectRef entered;
    int enters = 0;

protected:
    void OnEnter(ObjectRef userData) override {
        // Overwritten on each entry, so a later entry without user data shows as null instead of
        // keeping the older reference.
        entered = userData;
        ++enters;
    }
};

class TestHallProcedure final : public TestProcedure<10400> {};
class TestRewardProcedure final : public TestProcedure<10401> {};

// InitializeByName finds the classes by these names, given as plain strings in the cases below, so
// renaming a class means changing those strings too.
BRUMBIX_REGISTER_TYPE(ProcedureBase, TestHallProcedure);
BRUMBIX_REGISTER_TYPE(ProcedureBase, TestRewardProcedure);

class ProcedureManagerTest : public test::FrameworkFixture {
protected:
    ProcedureManager& Procedures() { return GameEntry::Procedure(); }
    void InitializeBoth() {
        std::vector<std::unique_ptr<ProcedureBase>> procedures;
        procedures.push_back(std::make_unique<TestHallProcedure>());
        procedures.push_back(std::make_unique<TestRewardProcedure>());
        Procedures().Initialize(std::move(procedures));
    }
    // The capture lives just as long as the call, so errors logged earlier, such as by a previous
    // case, do not mix into the result.
    std::vector<std::string> CaptureErrors(const std::function<void()>& act) {
        test::LogCapture log;
        act();
        return log.Errors();
    }
};

TEST_F(ProcedureManagerTest, EveryOperationBeforeInitializeFails) {
    // The queries throw here as well, which sets "not initialised" apart from "initialised but not
    // started", where CurrentProcedure returns null.
    const std::vector<std::function<void()>> operations = {
        [&] { Procedures().Start(10400); },        [&] { Procedures().Change(10400); },
        [&] { Procedures().HasProcedure(10400); }, [&] { Procedures().GetProcedure(10400); },
        [&] { Procedures().CurrentProcedure(); },  [&] { Procedures().CurrentProcedureTime(); },
    };
    for (std::size_t i = 0; i < operations.size(); ++i) {
        SCOPED_TRACE(i);
        try {
            operations[i]();
            ADD_FAILURE() << "no exception";
        } catch (const GameException& e) {
            EXPECT_STREQ(e.what(), "You must initialize procedure first.");
        }
    }
}

TEST_F(ProcedureManagerTest, ChangesHandUserDataOverAndResetTheTime) {
    InitializeBoth();
    EXPECT_EQ(Procedures().CurrentProcedure(), nullptr);
    EXPECT_TRUE(Procedures().HasProcedure(10401));
    // An unknown id is an ordinary answer for a lookup: it gives null and does not throw.
    EXPECT_EQ(Procedures().GetProcedure(10402), nullptr);
    Procedures().Start(10400);
    auto* hall = static_cast<TestHallProcedure*>(Procedures().GetProcedure(10400));
    auto* offline = static_cast<TestRewardProcedure*>(Procedures().GetProcedure(10401));
    EXPECT_EQ(Procedures().CurrentProcedure(), hall);
    EXPECT_TRUE(hall->entered.IsNull());

    Frame();
    EXPECT_GT(Procedures().CurrentProcedureTime(), 0.0f);
    std::string reward = "data";
    // The address of a local travels through as it is, and OnEnter has already run when Change
    // returns. The manager gives back the same pointer, so the caller's object has to live as long
    // as a procedure uses it.
    Procedures().Change(10401, &reward);
    EXPECT_EQ(offline->entered.As<std::string>(), &reward);
    EXPECT_EQ(Procedures().CurrentProcedureTime(), 0.0f);
    Procedures().Change(10400);
    EXPECT_TRUE(hall->entered.IsNull());
    // One entry came from Start and one from the Change back; the refused Change below is an
    // exception, not a third entry.
    EXPECT_EQ(hall->enters, 2);
    try {
        Procedures().Change(10400);
        ADD_FAILURE() << "no exception";
    } catch (const GameException& e) {
        EXPECT_STREQ(e.what(), "FSM target state 10400 equals current state.");
    }
}

TEST_F(ProcedureManagerTest, ShutdownDestroysTheMachine) {
    InitializeBoth();
    Procedures().Start(10400);
    Procedures().Shutdown();
    EXPECT_FALSE(GameEntry::FSM().HasFsm<ProcedureManager>());
    // Once the machine is gone, a query throws again as it did before Initialize.
    EXPECT_THROW(Procedures().CurrentProcedure(), GameException);
}

TEST_F(ProcedureManagerTest, InitializeByNameBuildsTheRegisteredClassesAndLogsTheRest) {
    struct Case {
        const char* name;
        std::vector<std::string> types;
        std::string entrance;
        bool initialised;
        std::vector<std::string> errors;
    };
    // Names that cannot be found, the empty one included, are logged and skipped, and the rest
    // still start. The entrance must be among the listed types: TestHallProcedure is registered,
    // but "entrance missing" does not list it, so that case fails and leaves no machine behind.
    const std::vector<Case> cases = {
        {"all known", {"TestHallProcedure", "TestRewardProcedure"}, "TestHallProcedure", true, {}},
        {"one unknown",
         {"TestHallProcedure", "NoSuchProcedure", ""},
         "TestHallProcedure",
         true,
         {"Can not find procedure type 'NoSuchProcedure'.", "Can not find procedure type ''."}},
        {"entrance missing",
         {"TestRewardProcedure"},
         "TestHallProcedure",
         false,
         {"Entrance procedure is invalid."}},
        {"nothing configured", {}, "", false, {"Entrance procedure is invalid."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the machine a previous case left. In the first round nothing has been
        // initialised yet, so Shutdown must accept that too.
        Procedures().Shutdown();
        bool initialised = false;
        EXPECT_EQ(CaptureErrors([&] { initialised = Procedures().InitializeByName(c.types, c.entrance); }),
                  c.errors);
        EXPECT_EQ(initialised, c.initialised);
        EXPECT_EQ(GameEntry::FSM().HasFsm<ProcedureManager>(), c.initialised);
    }
}

} // namespace
} // namespace brumbix
