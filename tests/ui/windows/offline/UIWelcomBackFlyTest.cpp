/*
 * Checks that claiming offline income opens the reward window with the right amount, starting from
 * the position of the button that was pressed. The fixture saves the offline data, moves the clock
 * on by an hour, reloads the model and opens the welcome-back window over the main window. The
 * tests compute the expected reward from the model before clicking, then compare it with the
 * arguments recorded for the reward window. A video claim needs one more step, the event that the
 * video has finished.
 */
#include "../../main/mainwindow/MainScreenFixture.h"
#include "framework/core/control/ControlManager.h"
#include "game/flow/control/offline/OffLineControl.h"
#include "game/state/event/EventID.h"
#include "game/state/game/GameModel.h"
#include "game/state/offline/OffLineModel.h"
#include "host/scene/GameObject.h"
#include "ui/windows/offline/UIWelcomBackWindow.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

using RewardType = OffLineModel::RewardType;

// The real welcome-back window over the real main window, an hour after the game was last seen.
class UIWelcomBackFlyTest : public MainScreenFixture {
protected:
    // Adds the offline model to the ones the base fixture names, because SetUp and Reward fetch it
    // by type.
    std::vector<std::string> ModelNames() const override {
        std::vector<std::string> names = MainScreenFixture::ModelNames();
        names.emplace_back("OffLineModel");
        return names;
    }
    // The absence is built by saving first, then advancing the clock, then initialising the model
    // again so that it works from the saved data. Saving after the advance would leave no hour to
    // pay for. The production rate is set beforehand, and the main window opens before the
    // welcome-back window that lies over it.
    void SetUp() override {
        MainScreenFixture::SetUp();
        GameEntry::Model().GetModel<GameModel>()->SetCoinProduceSpeed(50);
        // Has to be registered before the window is opened below, so that the opening uses the
        // real template.
        realTemplates.insert(UIInfo::UIWelcomBackWindow.Path());
        OffLine().RefreshOffLineData(0, 0);
        OffLine().SaveData(true);
        AdvanceSeconds(3600);
        GameEntry::Model().InitModelData(EModuleType::OffLine);
        OffLine().RefreshOffLineData(0, 0);
        OpenMain();
        UI().OpenWindow(UIInfo::UIWelcomBackWindow);
        const auto windows =
            UI().GetLayer(UIInfo::UIWelcomBackWindow.GetLayerType())->GetWindowList("UIWelcomBackWindow");
        ASSERT_EQ(windows.size(), 1u);
        window = dynamic_cast<UIWelcomBackWindow*>(windows.front());
        ASSERT_NE(window, nullptr);
        Drain();
    }
    OffLineModel& OffLine() { return *GameEntry::Model().GetModel<OffLineModel>(); }
    // Asks the model for the amount at the current production rate, so the tests compare against
    // the model's own figure and not a copied formula.
    std::uint64_t Reward(RewardType type) {
        return OffLine().GetRewardNum(GameEntry::Model().GetModel<GameModel>()->CoinProduceSpeed(), type);
    }
    host::GameObject* Button(const char* path) { return window->WindowObject()->Find(path); }

    UIWelcomBackWindow* window = nullptr;
};

// Each claim flies the coins it pays, from the button that claimed them.
TEST_F(UIWelcomBackFlyTest, EachClaimFliesItsOwnAmountFromItsButton) {
    struct Case {
        const char* button;
        RewardType type;
    };
    for (const Case& c :
         {Case{"Panel/OkBtn", RewardType::Default}, Case{"Panel/CloseBtn", RewardType::Default},
          Case{"Panel/DiamondCard/DiamondBtn", RewardType::Diamond}}) {
        SCOPED_TRACE(c.button);
        // Topped up in each round so that the diamond claim can be paid for.
        Account().AddDiamondProduce(100);
        // Clears the record of earlier rounds, so the comparison below sees this claim's reward
        // window alone.
        opened.clear();
        // A claim may have closed the window, so it is opened again when needed. The pointer from
        // SetUp stays in use, which relies on the same window object being shown again.
        if (!UI().IsUIShow(UIInfo::UIWelcomBackWindow)) {
            UI().OpenWindow(UIInfo::UIWelcomBackWindow);
            Drain();
        }
        const std::uint64_t reward = Reward(c.type);
        // An hour at 50 a second is 50 * 3600 = 180000 coins of plain production; the loose bound
        // just rules out an empty or tiny reward that would make the comparison meaningless.
        ASSERT_GT(reward, 1000u) << "an hour at 50 coins a second";
        host::GameObject* button = Button(c.button);
        ASSERT_NE(button, nullptr);
        window->OnClick(button);
        Drain();
        ASSERT_EQ(Arguments("UIRewardWindow"),
                  std::vector<std::string>{"reward 1 " + std::to_string(reward)});
        EXPECT_EQ(opened.back().from, button->GetTransform().Position());
    }
}

// A video claim flies the video's amount once its video has played, from the button that asked for it.
TEST_F(UIWelcomBackFlyTest, AVideoClaimFliesTheVideosAmountWhenTheVideoEnds) {
    host::GameObject* button = Button("Panel/VideoCard/VideoClaimBtn");
    ASSERT_NE(button, nullptr);
    // Taken before the click, while the reward is still unclaimed.
    const std::uint64_t reward = Reward(RewardType::Video);
    window->OnClick(button);
    Drain();
    EXPECT_EQ(Opened("UIRewardWindow"), 0) << "nothing flies before the video";
    // The sender must be the offline control, as that is how a finished video is matched to the
    // one who asked for it.
    GameEntry::Event().FireNow(this, EventID::PlayAdvertFinish,
                               ObjectRef(&GameEntry::Control().GetControl<OffLineControl>()), -1);
    Drain();
    ASSERT_EQ(Arguments("UIRewardWindow"), std::vector<std::string>{"reward 1 " + std::to_string(reward)});
    EXPECT_EQ(opened.back().from, button->GetTransform().Position());
}

} // namespace
} // namespace brumbix::test
