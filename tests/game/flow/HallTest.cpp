#include "FlowFixture.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/procedure/ProcedureManager.h"
#include "framework/services/scene/SceneManager.h"
#include "framework/services/sound/LoadSoundAsset.h"
#include "framework/services/sound/SoundManager.h"
#include "game/state/config/Constant.h"
#include "game/state/event/UIEvent.h"
#include "game/state/table/SoundTable.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

// The hall and login scenes over the real hall procedures, with a stand-in for the login procedure.
class HallTest : public FlowFixture {
protected:
    class LoginStandIn final : public ProcedureBase {
    public:
        // The id is what counts: the flow changes to procedures by number, so this empty one can
        // take the login's place.
        int Id() const override { return 10301; }
    };

    void EnterHall() {
        std::vector<std::unique_ptr<ProcedureBase>> procedures;
        procedures.push_back(std::make_unique<LoginStandIn>());
        // These come from the type registry by name, so the real procedures run here; just the
        // login is replaced.
        for (const char* name : {"ProcedureRegister", "ProcedureMain", "ProcedureOffLineReward",
                                 "ProcedureEveryDayReward", "ProcedureClearGameData"}) {
            procedures.push_back(TypeRegistry<ProcedureBase>::Create(name));
        }
        GameEntry::Procedure().Initialize(std::move(procedures));
        GameEntry::Procedure().Start(10301);
        std::vector<std::unique_ptr<SceneBase>> scenes;
        // The login scene is listed too because the prestige test travels back through it.
        for (const char* name : {"LoginScene", "HallScene"}) {
            scenes.push_back(TypeRegistry<SceneBase>::Create(name));
        }
        GameEntry::Scene().Initialize(std::move(scenes));
        GameEntry::Scene().Start(10002);
    }
    int CurrentProcedure() const { return GameEntry::Procedure().CurrentProcedure()->Id(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Frame();
        }
    }
};

TEST_F(HallTest, AFinishedGuideHandsOverAtOnceAndTheRewardsReturnToTheMainProcedure) {
    // While this stays true an offline reward is waiting, which should hold the flow at 10401
    // however many frames pass.
    seams.offLineReward = true;
    EnterHall();
    EXPECT_EQ(seams.OpenCount("UIMainWindow"), 1);
    EXPECT_EQ(seams.OpenCount("UIBoxFloatWindow"), 1);
    const LoadSoundAsset* music = GameEntry::Sound().GetSoundParam(1);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->AssetPath(), GameEntry::Table().Sound().Item(1)->AssetPath());
    EXPECT_EQ(CurrentProcedure(), 10401);
    EXPECT_EQ(seams.offLineChecks, 1);
    Frames(3);
    EXPECT_EQ(CurrentProcedure(), 10401);
    // With the offline reward gone the flow may leave 10401. Three frames are enough to pass the
    // daily reward, which has nothing to give, and come back to 10400.
    seams.offLineReward = false;
    seams.limitGift = true;
    Frames(3);
    EXPECT_EQ(CurrentProcedure(), 10400);
    EXPECT_EQ(seams.everyDayEntered, 1);
    EXPECT_EQ(seams.OpenCount("UIProfitWindow"), 1);
}

TEST_F(HallTest, AfterTheGuideTheHandOffWaitsForNoPopUpAPortraitScreenAndNoGuideStep) {
    struct Block {
        bool pop;
        bool landscape;
        bool guideStep;
    };
    seams.guideFinished = false;
    EnterHall();
    EXPECT_EQ(CurrentProcedure(), 10400);
    GameEntry::Event().Fire(this, UIEvent::GuideFinish);
    Frame();
    // Each block in turn holds the hand-off back; the next ShowWelcome tries again.
    for (const Block b : {Block{true, false, false}, Block{false, true, false}, Block{false, false, true}}) {
        seams.showPop = b.pop;
        // This flag is static and outlives the fixture, so the test must end with it set to true
        // again or later tests would run in landscape.
        Constant::IsVerticalScreen = !b.landscape;
        seams.guideStep = b.guideStep;
        // Up to 400 frames give a wrong hand-off time to happen. The loop stops early if the
        // procedure changes, and the check below then fails.
        for (int i = 0; i < 400 && CurrentProcedure() == 10400; ++i) {
            Frame();
        }
        EXPECT_EQ(CurrentProcedure(), 10400);
    }
    Constant::IsVerticalScreen = true;
    seams.showPop = false;
    seams.guideStep = false;
    // Clearing the blocks does not restart the hand-off by itself; this event does. It then has up
    // to 100 frames to leave 10400.
    GameEntry::Event().Fire(this, UIEvent::ShowWelcome);
    for (int i = 0; i < 100 && CurrentProcedure() == 10400; ++i) {
        Frame();
    }
    EXPECT_NE(CurrentProcedure(), 10400);
}

TEST_F(HallTest, APrestigeGoesBackThroughTheLoginSceneAndDoesNotOfferTheRewardsAgain) {
    EnterHall();
    Frames(2);
    ASSERT_EQ(CurrentProcedure(), 10400);
    // No stored account means the login that follows takes the registration path.
    seams.accounts = 0;
    // No frame runs between this and the checks. The fakes answer window openings and the login on
    // the spot, so the whole way back to the login scene happens inside this call.
    GameEntry::Procedure().Change(10403);
    // The login scene closed the hall's layers, logged in and registered the player again.
    EXPECT_EQ(GameEntry::Scene().CurrentScene()->Id(), 10001);
    EXPECT_EQ(seams.closedLayers, (std::vector<int>{2, 3, 5, 6, 7, 8, 9}));
    EXPECT_EQ(CurrentProcedure(), 10301);
    EXPECT_EQ(Records<EModuleType::Account>().count(1109), 1u);
    GameEntry::Scene().Change(10002);
    EXPECT_EQ(CurrentProcedure(), 10400);
    // Still 1 from the first entry: coming back to the hall must not check for offline rewards a
    // second time.
    EXPECT_EQ(seams.offLineChecks, 1);
}

} // namespace
} // namespace brumbix::test
