#include "game/flow/seam/FlowGame.h"

#include "framework/core/log/LoggerManager.h"
#include "host/Console.h"
#include "support/FrameworkFixture.h"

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
        host::SetConsoleSink([this](host::ConsoleLevel level, std::string_view text) {
            if (level == host::ConsoleLevel::Warning) {
                warnings.emplace_back(text);
            } else if (level == host::ConsoleLevel::Error) {
                errors.emplace_back(text);
            }
        });
    }
    void TearDown() override {
        host::SetConsoleSink({});
        FrameworkFixture::TearDown();
    }
    int Warned(std::string_view part) const {
        int n = 0;
        for (const std::string& line : warnings) {
            n += line.find(part) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

TEST_F(FlowGameTest, AnOfferWithoutItsControlAnswersNoneAndWarnsOnce) {
    FlowGame game;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(game.OffLineControlLive());
        game.OffLineTakeAndCheck();
        EXPECT_FALSE(game.OffLineGetReward());
        game.EveryDayEnter();
        EXPECT_FALSE(game.EveryDayGetReward());
        EXPECT_EQ(game.HumanLoggerSnapshot(i), "");
    }
    EXPECT_EQ(Warned("offline-reward control"), 1);
    EXPECT_EQ(Warned("daily-login control"), 1);
    EXPECT_EQ(Warned("start-of-day snapshot"), 1);
    EXPECT_EQ(warnings.size(), 3u);
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace brumbix::test
