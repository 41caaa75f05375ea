#include "game/flow/seam/FlowGame.h"

#include "framework/core/log/LoggerManager.h"
#include "support/FrameworkFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix::test {
namespace {

// The offers whose controls are not built keep the answer of "none on offer" and say so once each.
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
        EXPECT_TRUE(game.OffLineControlLive());
        game.OffLineTakeAndCheck();
        EXPECT_FALSE(game.OffLineGetReward());
        EXPECT_EQ(game.HumanLoggerSnapshot(i), "");
    }
    EXPECT_EQ(Warned("offline-reward control"), 1);
    EXPECT_EQ(Warned("start-of-day snapshot"), 1);
    EXPECT_EQ(m_Log.Warnings().size(), 2u);
    EXPECT_TRUE(m_Log.Errors().empty());
}

} // namespace
} // namespace brumbix::test
