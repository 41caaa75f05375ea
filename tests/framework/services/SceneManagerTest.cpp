/*
 * Drives the scene manager through the GameEntry registry, first by handing it scene objects
 * directly and then by letting LaunchGameFlow build them from type names. Start enters the first
 * scene; Change moves to another by id and turns the old one into the last scene. The
 * registrations tie each test type to its base, which lets a name in GameFlowTypeNames become an
 * object. Initialize has to come before the other operations, and the first test holds the manager
 * to that.
 */
#include "framework/services/scene/SceneManager.h"

#include "framework/core/base/GameException.h"
#include "framework/core/fsm/FsmManager.h"
#include "framework/core/procedure/ProcedureManager.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "framework/services/scene/GameFlowLaunch.h"
#include "support/FrameworkFixture.h"
#include "support/LogCapture.h"

#include <functional>
#include <string>
#include <vector>

namespace brumbix {
namespace {

template <int N>
class TestScene : public SceneBase {
public:
    int Id() const override { return N; }
    int enters = 0;

protected:
    void OnEnter(ObjectRef) override { ++enters; }
};

class TestLaunchScene final : public TestScene<10000> {};
class TestLoginScene final : public TestScene<10001> {};

// Starts the procedure machine the way the game's launch scene does.
class TestLaunchProcedure final : public ProcedureBase {
public:
    int Id() const override { return 10000; }
};
class TestLaunchingScene final : public SceneBase {
public:
    int Id() const override { return 10000; }

protected:
    // Procedure 10000 must already be known when this scene is entered, so a launch has to set up
    // the procedures before it starts the entrance scene.
    void OnEnter(ObjectRef) override { GameEntry::Procedure().Start(10000); }
};

BRUMBIX_REGISTER_TYPE(SceneBase, TestLaunchScene);
BRUMBIX_REGISTER_TYPE(SceneBase, TestLoginScene);
BRUMBIX_REGISTER_TYPE(SceneBase, TestLaunchingScene);
BRUMBIX_REGISTER_TYPE(ProcedureBase, TestLaunchProcedure);

class SceneManagerTest : public test::FrameworkFixture {
protected:
    SceneManager& Scenes() { return GameEntry::Scene(); }
    void InitializeBoth() {
        std::vector<std::unique_ptr<SceneBase>> scenes;
        scenes.push_back(std::make_unique<TestLaunchScene>());
        scenes.push_back(std::make_unique<TestLoginScene>());
        Scenes().Initialize(std::move(scenes));
    }
    std::vector<std::string> CaptureErrors(const std::function<void()>& act) {
        test::LogCapture log;
        act();
        return log.Errors();
    }
};

TEST_F(SceneManagerTest, EveryOperationBeforeInitializeFails) {
    const std::vector<std::function<void()>> operations = {
        [&] { Scenes().Start(10000); },    [&] { Scenes().Change(10000); },
        [&] { Scenes().CurrentScene(); },  [&] { Scenes().CurrentSceneTime(); },
        [&] { Scenes().HasScene(10000); }, [&] { Scenes().GetScene(10000); },
        [&] { Scenes().GetLastScene(); },  [&] { Scenes().IsLastScene(10000); },
    };
    for (std::size_t i = 0; i < operations.size(); ++i) {
        SCOPED_TRACE(i);
        try {
            operations[i]();
            // A non-fatal failure, so the loop goes on to the remaining operations; the trace
            // gives the index of the one that did not throw.
            ADD_FAILURE() << "no exception";
        } catch (const GameException& e) {
            EXPECT_STREQ(e.what(), "You must initialize scene first.");
        }
    }
}

TEST_F(SceneManagerTest, ScenesChangeByIdAndRememberTheLastOne) {
    InitializeBoth();
    EXPECT_EQ(Scenes().GetScene(10002), nullptr);
    EXPECT_FALSE(Scenes().HasScene(10002));
    Scenes().Start(10000);
    EXPECT_EQ(Scenes().CurrentScene()->Id(), 10000);
    EXPECT_FALSE(Scenes().IsLastScene(10000));
    EXPECT_EQ(Scenes().GetLastScene(), nullptr);
    // A frame has to pass so that the scene time is above zero; otherwise the exact zero after
    // Change would not show a reset.
    Frame();
    EXPECT_GT(Scenes().CurrentSceneTime(), 0.0f);

    Scenes().Change(10001);
    EXPECT_EQ(Scenes().CurrentScene(), Scenes().GetScene(10001));
    EXPECT_EQ(Scenes().CurrentSceneTime(), 0.0f);
    EXPECT_TRUE(Scenes().IsLastScene(10000));
    EXPECT_FALSE(Scenes().IsLastScene(10001));
    Scenes().Change(10000);
    // One entry from Start and one from this return make 2. The cast holds because InitializeBoth
    // gave id 10000 to a TestLaunchScene.
    EXPECT_EQ(static_cast<TestLaunchScene*>(Scenes().GetScene(10000))->enters, 2);
    EXPECT_TRUE(Scenes().IsLastScene(10001));
    EXPECT_THROW(Scenes().Change(10002), GameException);
}

TEST_F(SceneManagerTest, LaunchWithNothingConfiguredLogsAndThrowsNothing) {
    const std::vector<std::string> errors = CaptureErrors([] { LaunchGameFlow({}); });
    // The vectors compare in order: procedures are reported before scenes, and the uninitialized
    // manager's message arrives as a logged error, not as an exception.
    EXPECT_EQ(errors,
              (std::vector<std::string>{"Entrance procedure is invalid.", "Entrance Scene is invalid.",
                                        "You must initialize scene first."}));
    EXPECT_EQ(GameEntry::FSM().Count(), 0);
}

TEST_F(SceneManagerTest, LaunchStartsTheLaunchSceneWhichStartsTheFirstProcedure) {
    GameFlowTypeNames names;
    names.ProcedureTypeNames = {"TestLaunchProcedure"};
    names.EntranceProcedureTypeName = "TestLaunchProcedure";
    // TestHallScene has no registration above, so it costs one error line while the two other
    // scenes are still set up.
    names.SceneTypeNames = {"TestLaunchingScene", "TestLoginScene", "TestHallScene"};
    names.EntranceSceneTypeName = "TestLaunchingScene";
    const std::vector<std::string> errors = CaptureErrors([&] { LaunchGameFlow(names); });
    EXPECT_EQ(errors, std::vector<std::string>{"Can not find Scene type 'TestHallScene'."});
    EXPECT_EQ(Scenes().CurrentScene()->Id(), kLaunchSceneId);
    EXPECT_TRUE(Scenes().HasScene(10001));
    EXPECT_EQ(GameEntry::Procedure().CurrentProcedure()->Id(), 10000);
}

} // namespace
} // namespace brumbix
