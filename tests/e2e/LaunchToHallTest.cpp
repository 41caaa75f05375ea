#include "e2e/GameRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace brumbix::test {
namespace {

int CountPrefix(const std::map<std::string, std::string>& store, const std::string& prefix) {
    int count = 0;
    for (const auto& [key, value] : store) {
        count += key.rfind(prefix, 0) == 0 ? 1 : 0;
    }
    return count;
}

// A new player is registered from an empty folder and reaches the hall; the next run logs the same player
// in and keeps every record.
TEST(LaunchToHallTest, ANewPlayerReachesTheHallAndComesBackToTheSameRecords) {
    TempFolder data;
    TempFolder output;
    const std::vector<std::string> args = {"--headless", "--seconds", "30", "--data-dir",
                                           data.Path().string()};
    const Outcome first = RunGame(args, output.Path());
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.err.find("这里打点注册事件"), std::string::npos) << first.err;
    // The hall's first-launch check ran and stamped the start time.
    EXPECT_NE(first.err.find("从来没有启动过，默认为新用户"), std::string::npos) << first.err;
    EXPECT_EQ(first.err.find("UIMainWindow has no template"), std::string::npos) << first.err;

    const auto store = ReadStore(data.Path() / "Preferences.sqlite");
    EXPECT_TRUE(store.contains("Brumbix.ModuleData.1.1109"));
    EXPECT_NE(store.at("Brumbix.Virure.FirstLauchTime"), "-1");
    // Parts, systems, role, skills, guide, gifts and refits of the starting role.
    for (int module : {3, 4, 5, 11, 16, 18, 20}) {
        EXPECT_GT(CountPrefix(store, "Brumbix.ModuleData." + std::to_string(module) + "."), 0) << module;
    }

    const Outcome second =
        RunGame({"--headless", "--seconds", "5", "--data-dir", data.Path().string()}, output.Path());
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(second.err.find("这里打点注册事件"), std::string::npos) << second.err;
    EXPECT_NE(second.err.find("只有非首次登陆才能登陆打点"), std::string::npos) << second.err;
    EXPECT_NE(second.err.find("已经启动过"), std::string::npos) << second.err;
    const auto again = ReadStore(data.Path() / "Preferences.sqlite");
    for (const auto& [key, value] : store) {
        if (key.rfind("Brumbix.ModuleData.", 0) == 0 || key.rfind("Brumbix.Module.", 0) == 0) {
            EXPECT_TRUE(again.contains(key)) << key;
        }
    }
    EXPECT_EQ(again.at("Brumbix.Virure.UserAccount"), store.at("Brumbix.Virure.UserAccount"));
}

} // namespace
} // namespace brumbix::test
