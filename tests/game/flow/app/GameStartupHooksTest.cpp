#include "game/flow/app/GameStartupHooks.h"

#include "framework/core/setting/SettingManager.h"
#include "framework/core/setting/StoredForm.h"
#include "game/flow/app/WindowPause.h"
#include "game/flow/control/ControlFixture.h"
#include "game/flow/control/SeenWindows.h"
#include "game/flow/control/offline/OffLineControl.h"
#include "game/state/app/GameManager.h"
#include "game/state/offline/OffLineModel.h"
#include "support/LogCapture.h"

#include <memory>
#include <string>
#include <vector>

namespace brumbix {
namespace {

// The program never installed the start-up object's hooks: a pause or a quit left the offline clock
// where it was and the advert facade never heard of the pause.
class GameStartupHooksTest : public test::ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        const std::vector<std::string> names = {"OffLineModel", "GuideModel"};
        Models().Initialize(names);
        // No offline control makes the clock yet: the first pause or quit does.
        Models().InitModelData(EModuleType::OffLine);
        Account().GetAccountData()->SetFinishGuide(true);
        m_Game = std::make_unique<GameManager>(Host());
        m_Hooks = std::make_unique<GameStartupHooks>(*m_Game);
    }
    void TearDown() override {
        m_Hooks.reset();
        m_Game.reset();
        ControlFixture::TearDown();
    }

    OffLineModel& OffLine() { return *Models().GetModel<OffLineModel>(); }
    std::string SavedClock() {
        return StoredForm::Read(GameEntry::Setting().GetString("Brumbix.ModuleData.9.0"));
    }
    int Lines(const std::string& text) const { return m_Log.Count(text); }

    test::LogCapture m_Log;
    std::unique_ptr<GameManager> m_Game;
    std::unique_ptr<GameStartupHooks> m_Hooks;
};

TEST_F(GameStartupHooksTest, LosingFocusOrMinimisingStampsTheClockOnceAndTellsTheAdverts) {
    WindowPause pause(*m_Game);
    AdvanceSeconds(60);
    pause.OnFocus(false);
    pause.OnHidden(true); // minimising takes the focus first: still one pause
    EXPECT_TRUE(pause.IsAway());
    EXPECT_NE(SavedClock().find(R"("LastOffLineTime":"2026-03-10T10:01:00+08:00")"), std::string::npos)
        << SavedClock();
    EXPECT_EQ(Lines("TopOnManager OnApplicationPause:True"), 1);

    // Back ten minutes later: the clock is read again from its record, so the time away counts.
    AdvanceSeconds(600);
    pause.OnHidden(false);
    EXPECT_TRUE(pause.IsAway()) << "still without focus";
    pause.OnFocus(true);
    EXPECT_FALSE(pause.IsAway());
    EXPECT_EQ(Lines("TopOnManager OnApplicationPause:False"), 1);
    EXPECT_EQ(OffLine().GetOffLineSpan(), 600 * host::kTicksPerSecond);
}

TEST_F(GameStartupHooksTest, QuitStampsTheClockEvenDuringTheTutorial) {
    Account().GetAccountData()->SetFinishGuide(false);
    AdvanceSeconds(120);
    m_Game->OnApplicationQuit();
    EXPECT_NE(SavedClock().find(R"("LastOffLineTime":"2026-03-10T10:02:00+08:00")"), std::string::npos)
        << SavedClock();
}

TEST_F(GameStartupHooksTest, APauseDuringAnAdvertSavesNothingButReachesTheAdverts) {
    OffLine().isAdvert = true;
    AdvanceSeconds(60);
    m_Game->OnApplicationPause(true);
    EXPECT_EQ(SavedClock(), "");
    EXPECT_EQ(Lines("TopOnManager OnApplicationPause:True"), 1);
}

// The whole way back from the host's focus: the start-up object stamps and reloads the clock, and the
// queued pause event lets the offline control welcome the player back.
TEST_F(GameStartupHooksTest, ComingBackAfterAMinuteOpensTheWelcomeBackWindow) {
    test::SeenWindows windows;
    GameEntry::Control().GetControl<OffLineControl>().Enter();
    OffLine().GetOffLineData()->SetRewarded();
    WindowPause pause(*m_Game);
    pause.OnFocus(false);
    Drain();
    EXPECT_TRUE(windows.opened.empty());
    AdvanceSeconds(60);
    pause.OnFocus(true);
    Drain();
    EXPECT_EQ(windows.opened, std::vector<std::string>{"UIWelcomBackWindow"});
    EXPECT_TRUE(GameEntry::Control().GetControl<OffLineControl>().GetReward());
    GameEntry::Control().GetControl<OffLineControl>().Exit();
}

} // namespace
} // namespace brumbix
