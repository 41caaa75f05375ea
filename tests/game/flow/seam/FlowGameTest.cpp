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

// The offers whose controls are not built keep the answer of "none on offer" and say so once each; the
// offline offer answers from its control.
class FlowGameTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        GameEntry::Logger().Init();
    }
    int Warned(std::string_view part) const {
        int n = 0;
        for (const std::string& line : m_Log.Warnings()) {
            n += line.find(part) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    LogCapture m_Log;
};

TEST_F(FlowGameTest, AnOfferWithoutItsControlAnswersNoneAndWarnsOnce) {
    FlowGame game;
    for (int i = 0; i < 3; ++i) {
        game.EveryDayEnter();
        EXPECT_FALSE(game.EveryDayGetReward());
    }
    EXPECT_EQ(Warned("daily-login control"), 1);
    EXPECT_EQ(m_Log.Warnings().size(), 1u);
    EXPECT_TRUE(m_Log.Errors().empty());
}

TEST_F(FlowGameTest, TheOfflineControlIsLiveOnceCheckedUntilItExits) {
    FlowGame game;
    EXPECT_FALSE(game.OffLineControlLive()) << "none checked yet";
    game.OffLineTakeAndCheck();
    EXPECT_TRUE(game.OffLineControlLive());
    EXPECT_FALSE(game.OffLineGetReward()) << "no time away, no offer";
    GameEntry::Control().Clear();
    EXPECT_FALSE(game.OffLineControlLive()) << "a prestige drops the checked control";
    EXPECT_TRUE(m_Log.Warnings().empty());
}

} // namespace
} // namespace brumbix::test
