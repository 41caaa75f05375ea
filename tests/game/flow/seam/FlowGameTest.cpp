/*
 * Takes one offline offer through its life: nothing is live before the check, the checked control
 * stays live even with no reward to give, and clearing the control manager ends it.
 */
#include "game/flow/seam/FlowGame.h"

#include "framework/core/control/ControlManager.h"
#include "framework/core/log/LoggerManager.h"
#include "support/FrameworkFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix::test {
namespace {

// The offline offer answers from its control.
class FlowGameTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        GameEntry::Logger().Init();
    }
    LogCapture m_Log;
};

TEST_F(FlowGameTest, TheOfflineControlIsLiveOnceCheckedUntilItExits) {
    FlowGame game;
    EXPECT_FALSE(game.OffLineControlLive()) << "none checked yet";
    game.OffLineTakeAndCheck();
    EXPECT_TRUE(game.OffLineControlLive());
    EXPECT_FALSE(game.OffLineGetReward()) << "no time away, no offer";
    // The game object outlives its control here, so the live check has to notice the loss by
    // itself.
    GameEntry::Control().Clear();
    EXPECT_FALSE(game.OffLineControlLive()) << "a prestige drops the checked control";
    EXPECT_TRUE(m_Log.Warnings().empty());
}

} // namespace
} // namespace brumbix::test
