#include "e2e/GameRun.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace brumbix::test {
namespace {

// Every line of the run's log file at the level, the tag as the logger writes it ("]:Error").
std::vector<std::string> LogLines(const std::filesystem::path& logs, const std::string& level) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(logs)) {
        if (entry.path().filename().string().rfind("Common_", 0) != 0) {
            continue;
        }
        std::istringstream in(ReadAll(entry.path()));
        std::string line;
        while (std::getline(in, line)) {
            if (line.find("]:" + level) != std::string::npos) {
                found.push_back(line);
            }
        }
    }
    return found;
}

// A new player's first minute: taps, upgrades, every tab, and buttons whose windows are not built yet.
// None of it may log an Error; each refused button logs a Warning.
TEST(CleanLogTest, ALaunchAndAMinuteOfPlayLogNoError) {
    TempFolder data;
    TempFolder output;
    std::string script = "wait 3\n";
    for (int i = 0; i < 30; ++i) {
        script += "tap ProduceBtn\nwait 0.3\n";
    }
    script += "tap Part_00/UpgradeBtn\nwait 0.5\ntap Part_00/UpgradeBtn\nwait 0.5\n";
    script += "tap StoreBtn\nwait 2.5\ntap SetBtn\nwait 2.5\ntap DayTaskBtn\nwait 2.5\n";
    script +=
        "tap CarToggle\nwait 0.5\ntap UpgradeToggle\nwait 0.5\ntap RefitToggle\nwait 0.5\ntap MainToggle\n";
    script += "wait 40\n";
    const auto scriptFile = output.Path() / "minute.txt";
    std::ofstream(scriptFile, std::ios::binary) << script;

    const Outcome run = RunGame(
        {"--headless", "--no-guide", "--data-dir", data.Path().string(), "--script", scriptFile.string()},
        output.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto logs = data.Path() / "Logs";
    ASSERT_TRUE(std::filesystem::is_directory(logs));
    EXPECT_EQ(LogLines(logs, "Error"), std::vector<std::string>{});
    std::size_t refused = 0;
    for (const std::string& line : LogLines(logs, "Warn")) {
        refused += line.find("UIShopWindow is not built yet") != std::string::npos ||
                           line.find("UISetWindow is not built yet") != std::string::npos ||
                           line.find("UIDayTaskWindow is not built yet") != std::string::npos
                       ? 1
                       : 0;
    }
    EXPECT_EQ(refused, 3u) << "one Warning per refused button";
}

} // namespace
} // namespace brumbix::test
