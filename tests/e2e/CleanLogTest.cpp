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

// A new player's first minute: taps, upgrades, every tab, the shop, the settings and the tasks (each
// opened and closed again). None of it may log an Error, and no button is refused as not built.
TEST(CleanLogTest, ALaunchAndAMinuteOfPlayLogNoError) {
    TempFolder data;
    TempFolder output;
    std::string script = "wait 3\n";
    for (int i = 0; i < 30; ++i) {
        script += "tap ProduceBtn\nwait 0.3\n";
    }
    script += "tap Part_00/UpgradeBtn\nwait 0.5\ntap Part_00/UpgradeBtn\nwait 0.5\n";
    script += "tap StoreBtn\nwait 2.5\ntap UIShopWindow/Panel/CloseBtn\nwait 0.5\n";
    script += "tap SetBtn\nwait 2.5\ntap UISetWindow/Panel/Close\nwait 0.5\n";
    script += "tap DayTaskBtn\nwait 1\ntap UIDayTaskWindow/Panel/CloseBtn\nwait 0.5\n";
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
        refused += line.find("is not built yet") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(refused, 0u) << "every button of the first minute opens its window";
}

} // namespace
} // namespace brumbix::test
