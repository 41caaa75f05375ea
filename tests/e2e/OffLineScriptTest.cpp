#include "e2e/GameRun.h"
#include "e2e/SeededSave.h"
#include "framework/core/utility/Common.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace brumbix::test {
namespace {

const char* const kAccount = "Brumbix.ModuleData.1.1109";

JsonData Account(const std::filesystem::path& store) {
    return ReadRecord(store, kAccount);
}

double Coins(const JsonData& account) {
    return account.value("CoinProduceTotal", 0.0) - account.value("CoinCostTotal", 0.0);
}

// A player who has finished the tutorial plays a minute, quits and comes back two hours later: the
// welcome-back window offers the maximum offline time at the base production, and the plain claim saves
// it into the coins.
TEST(OffLineScriptTest, TwoHoursAwayAreWelcomedBackAndPaid) {
    TempFolder data;
    TempFolder output;
    const std::filesystem::path store = data.Path() / "Preferences.sqlite";
    const Outcome first =
        RunGame({"--headless", "--seconds", "5", "--data-dir", data.Path().string()}, output.Path());
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // The tutorial is not part of the game yet: the save says it was finished.
    SetField(store, kAccount, "IsFinishGuide", true);
    const auto minute = output.Path() / "minute.txt";
    std::ofstream(minute, std::ios::binary) << "wait 60\n";
    const Outcome played = RunGame(
        {"--headless", "--data-dir", data.Path().string(), "--script", minute.string()}, output.Path());
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const double before = Coins(Account(store));

    // Nothing is built on a fresh save, so the production is the base rate.
    const double reward = Define(36) * Define(37) * Define(2) / 100.0;
    ASSERT_GT(reward, 0.0);
    const auto back = output.Path() / "back.txt";
    std::ofstream(back, std::ios::binary)
        << "wait 3\n"
        << "expect UIWelcomBackWindow/Panel/ResultNum \"" << Utility::Common::FormatNumber(reward) << "\"\n"
        << "expect UIWelcomBackWindow/Panel/TimeMax 02:00:00\n"
        << "screenshot " << (output.Path() / "welcome.png").string() << "\n"
        << "tap UIWelcomBackWindow/Panel/OkBtn\n"
        << "wait 1\n";
    const Outcome returned = RunGame({"--headless", "--data-dir", data.Path().string(), "--clock-offset",
                                      "7200", "--script", back.string()},
                                     output.Path());
    ASSERT_EQ(returned.exitCode, 0) << returned.out << returned.err;
    const double after = Coins(Account(store));
    // The reward, and the few seconds of production of the run itself.
    EXPECT_GE(after - before, reward);
    EXPECT_LE(after - before, reward + 10 * Define(2));
}

} // namespace
} // namespace brumbix::test
