#include "e2e/GameRun.h"
#include "e2e/SeededSave.h"
#include "framework/core/setting/StoredForm.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace brumbix::test {
namespace {

const char* const kAccount = "Brumbix.ModuleData.1.1109";
const char* const kFirstRole = "Brumbix.ModuleData.5.1";
const char* const kOffLine = "Brumbix.ModuleData.9.0";

nlohmann::json Record(const std::map<std::string, std::string>& store, const std::string& key) {
    const auto found = store.find(key);
    if (found == store.end()) {
        ADD_FAILURE() << "nothing saved under " << key;
        return nlohmann::json::object();
    }
    return nlohmann::json::parse(StoredForm::Read(found->second), nullptr, false);
}

// The steps the run showed, in order, with the scene path of what each pointed at.
std::vector<std::pair<int, std::string>> StepsShown(const std::string& out) {
    std::vector<std::pair<int, std::string>> steps;
    const std::regex line("Tutorial step ([0-9]+) points at (\\S+)");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it) {
        steps.emplace_back(std::stoi((*it)[1].str()), (*it)[2].str());
    }
    return steps;
}

// Taps the proxy the guide lays over the step's target as it stands in the scene, where the hand points.
constexpr const char* kFollow = "tap UIGuideWindow/GuideBtn\nwait 1.5\n";

// Checks that the run showed `expected` steps in order, each pointing at an object whose scene path ends
// with the expected one.
void ExpectSteps(const std::string& log, const std::vector<std::pair<int, std::string>>& expected) {
    const auto steps = StepsShown(log);
    ASSERT_EQ(steps.size(), expected.size()) << log;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].first, expected[i].first);
        const std::string& path = steps[i].second;
        EXPECT_TRUE(
            path.size() >= expected[i].second.size() &&
            path.compare(path.size() - expected[i].second.size(), std::string::npos, expected[i].second) == 0)
            << path;
    }
}

// No welcome back on the next start, whatever time the runs take in between.
void NoTimeAway(const std::filesystem::path& store) {
    SetField(store, kOffLine, "Rewarded", true);
    SetField(store, kOffLine, "LastOffLineTime", "2099-01-01T00:00:00+00:00");
}

// A new player follows every step of the tutorial by tapping where the hand points: the first tap to the
// time machine, then the daily tasks and the x100 switch as they open, and the second vehicle's step once
// it can be bought. The tutorial is saved as done and a returning player sees no step.
TEST(GuideScriptTest, ANewPlayerFollowsTheWholeTutorialAndTheNextRunShowsNone) {
    TempFolder data;
    TempFolder output;
    const std::filesystem::path store = data.Path() / "Preferences.sqlite";
    const auto shot = [&output](int step) {
        return (output.Path() / ("guide-" + std::to_string(step) + ".png")).string();
    };
    std::string script = "wait 4\n";
    for (int i = 1; i <= 13; ++i) {
        if (i == 1 || i == 2 || i == 5) {
            script += "screenshot " + shot(i) + "\n";
        }
        script += kFollow;
        // A group ends here; the next starts when a window closes, as the floating coins of a tap do.
        if (i == 4 || i == 7 || i == 11) {
            script += "tap ProduceBtn\nwait 2.5\n";
        }
    }
    // The free time travel's coins; the finished tutorial brings the day's login reward and opens the
    // daily tasks' group (after two minutes of play) and the x100 switch (at 20K coins).
    script += "expect UITimeTravelGetWindow/Panel/Des \"You traveled 300 seconds into the future\"\n"
              "tap UITimeTravelGetWindow/Panel/OkBtn\n"
              "wait 10\n"
              "tap UIEveryDayWindow/Panel/OkBtn\n"
              "wait 1\n"
              "tap UIGetItemWindow/Panel/OkBtn\n"
              "wait 600\n"
              "tap ProduceBtn\n"
              "wait 3\n";
    script += std::string(kFollow) + kFollow + kFollow;
    // Step 17 claimed the task's double reward.
    script += "expect UIGetItemWindow/Panel/Count 20\n"
              "tap UIGetItemWindow/Panel/OkBtn\n"
              "wait 1\n"
              "tap ProduceBtn\n"
              "wait 3\n";
    script += std::string(kFollow) + "wait 2\n";
    const auto scriptFile = output.Path() / "guide.txt";
    std::ofstream(scriptFile, std::ios::binary) << script;
    const std::vector<std::string> common = {"--headless", kWithGuide, "--data-dir", data.Path().string()};
    std::vector<std::string> args = common;
    args.insert(args.end(), {"--script", scriptFile.string()});
    const Outcome first = RunGame(args, output.Path());
    ASSERT_EQ(first.exitCode, 0) << first.err << first.out;

    const std::string log = first.out + first.err;
    ExpectSteps(log, {
                         {1, "UIMainWindow/Vehicle/ProduceBtn"},
                         {2, "Part_00/UpgradeBtn"},
                         {3, "Part_00/UpgradeBtn"},
                         {4, "UIMainWindow/Vehicle/ProduceBtn"},
                         {5, "UIMainWindow/RightColumn/N2OBtn"},
                         {6, "UIDoubleWindow/Panel/Bottom/DiamondBtn"},
                         {7, "UIDoubleWindow/Panel/CloseBtn"},
                         {8, "UIMainWindow/Tabs/CarToggle"},
                         {9, "UIMainWindow/Tabs/UpgradeToggle"},
                         {10, "UIUpgradeListBehaviour/Viewport/Content/Part_03/UseBtn"},
                         {11, "UIMainWindow/Tabs/MainToggle"},
                         {12, "UIMainWindow/RightColumn/EngineBtn"},
                         {13, "UITimeTravelWindow/Panel/Bottom/FreeBtn"},
                         {16, "UIMainWindow/LeftColumn/DayTaskBtn"},
                         {17, "UIDayTaskWindow/Panel/DailyTaskPanel/Viewport/Content/Task_0/Reward/VideoBtn"},
                         {18, "UIDayTaskWindow/Panel/CloseBtn"},
                         {14, "UIMainWindow/GrowLevelBtn"},
                     });
    EXPECT_EQ(log.find("which is not built yet"), std::string::npos) << "no step is skipped";
    EXPECT_EQ(log.find("error:"), std::string::npos) << log;
    for (int i : {1, 2, 5}) {
        EXPECT_GT(std::filesystem::file_size(shot(i)), 0u);
    }

    auto values = ReadStore(store);
    EXPECT_TRUE(Record(values, kAccount).value("IsFinishGuide", false));
    for (int id = 1; id <= 18; ++id) {
        EXPECT_EQ(Record(values, "Brumbix.ModuleData.16." + std::to_string(id)).value("IsFinish", false),
                  id != 15)
            << id;
    }

    // The returning player: nothing dims the screen and the buttons answer at once.
    NoTimeAway(store);
    const auto again = output.Path() / "again.txt";
    std::ofstream(again, std::ios::binary)
        << "wait 4\ntap Part_00/UpgradeBtn\nwait 1\ntap ProduceBtn\nwait 2\n";
    args = common;
    args.insert(args.end(), {"--script", again.string()});
    const Outcome second = RunGame(args, output.Path());
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_TRUE(StepsShown(second.out + second.err).empty()) << second.err;

    // Two thirds of the first vehicle built and coins for the second: its step points at the cars tab,
    // which the tap opens. It is offered whenever a vehicle can be bought, so it is not saved as done.
    NoTimeAway(store);
    SetField(store, kFirstRole, "CurrentLevel", 1000);
    SetField(store, kAccount, "CoinProduceTotal", 2e10);
    const auto vehicle = output.Path() / "vehicle.txt";
    std::ofstream(vehicle, std::ios::binary) << "wait 4\n"
                                             << kFollow << "expect Part_00/Work/Label \"In use\"\n";
    args = common;
    args.insert(args.end(), {"--script", vehicle.string()});
    const Outcome third = RunGame(args, output.Path());
    ASSERT_EQ(third.exitCode, 0) << third.err;
    ExpectSteps(third.out + third.err, {{15, "UIMainWindow/Tabs/CarToggle"}});
    EXPECT_FALSE(Record(ReadStore(store), "Brumbix.ModuleData.16.15").value("IsFinish", true));
}

} // namespace
} // namespace brumbix::test
