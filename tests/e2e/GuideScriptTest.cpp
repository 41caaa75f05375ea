#include "e2e/GameRun.h"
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

constexpr int kShownSteps = 11;

// A new player follows the tutorial by tapping where the hand points (the proxy the guide lays over the
// step's target as it stands in the scene), from the first tap to the time machine. The steps whose
// windows are not built yet are skipped; the tutorial is saved as done and the next run shows none.
TEST(GuideScriptTest, ANewPlayerFollowsTheWholeTutorialAndTheNextRunShowsNone) {
    TempFolder data;
    TempFolder output;
    const auto shot = [&output](int step) {
        return (output.Path() / ("guide-" + std::to_string(step) + ".png")).string();
    };
    std::string script = "wait 4\n";
    for (int i = 1; i <= kShownSteps; ++i) {
        if (i == 1 || i == 2 || i == 5) {
            script += "screenshot " + shot(i) + "\n";
        }
        script += "tap UIGuideWindow/GuideBtn\nwait 1.5\n";
        // A group ends here; the next starts when a window closes, as the floating coins of a tap do.
        if (i == 4 || i == 7 || i == 10) {
            script += "tap ProduceBtn\nwait 2.5\n";
        }
    }
    script += "wait 2\n";
    const auto scriptFile = output.Path() / "guide.txt";
    std::ofstream(scriptFile, std::ios::binary) << script;
    const std::vector<std::string> common = {"--headless", kWithGuide, "--data-dir", data.Path().string()};
    std::vector<std::string> args = common;
    args.insert(args.end(), {"--script", scriptFile.string()});
    const Outcome first = RunGame(args, output.Path());
    ASSERT_EQ(first.exitCode, 0) << first.err << first.out;

    const std::string log = first.out + first.err;
    const auto steps = StepsShown(log);
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "UIMainWindow/Vehicle/ProduceBtn"},
        {2, "Part_00/UpgradeBtn"},
        {3, "Part_00/UpgradeBtn"},
        {4, "UIMainWindow/Vehicle/ProduceBtn"},
        {5, "UIMainWindow/RightColumn/N2OBtn"},
        {6, "UIDoubleWindow/Panel/Bottom/DiamondBtn"},
        {7, "UIDoubleWindow/Panel/CloseBtn"},
        {8, "UIMainWindow/Tabs/CarToggle"},
        {9, "UIMainWindow/Tabs/UpgradeToggle"},
        {11, "UIMainWindow/Tabs/MainToggle"},
        {12, "UIMainWindow/RightColumn/EngineBtn"},
    };
    ASSERT_EQ(steps.size(), expected.size()) << log;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].first, expected[i].first);
        const std::string& path = steps[i].second;
        EXPECT_TRUE(
            path.size() >= expected[i].second.size() &&
            path.compare(path.size() - expected[i].second.size(), std::string::npos, expected[i].second) == 0)
            << path;
    }
    EXPECT_NE(log.find("The tutorial step 10 points at UISkillItemBehaviour_UseBtn"), std::string::npos);
    EXPECT_NE(log.find("The tutorial step 13 points at UITimeTravelWindow_FreeBtn"), std::string::npos);
    EXPECT_EQ(log.find("error:"), std::string::npos) << log;
    for (int i : {1, 2, 5}) {
        EXPECT_GT(std::filesystem::file_size(shot(i)), 0u);
    }

    const auto store = ReadStore(data.Path() / "Preferences.sqlite");
    EXPECT_TRUE(Record(store, "Brumbix.ModuleData.1.1109").value("IsFinishGuide", false));
    for (int id = 1; id <= 13; ++id) {
        EXPECT_TRUE(Record(store, "Brumbix.ModuleData.16." + std::to_string(id)).value("IsFinish", false))
            << id;
    }
    EXPECT_FALSE(Record(store, "Brumbix.ModuleData.16.14").value("IsFinish", true)) << "weak steps wait";

    // The returning player: nothing dims the screen and the buttons answer at once.
    const auto again = output.Path() / "again.txt";
    std::ofstream(again, std::ios::binary)
        << "wait 4\ntap Part_00/UpgradeBtn\nwait 1\ntap ProduceBtn\nwait 2\n";
    args = common;
    args.insert(args.end(), {"--script", again.string()});
    const Outcome second = RunGame(args, output.Path());
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_TRUE(StepsShown(second.out + second.err).empty()) << second.err;
}

} // namespace
} // namespace brumbix::test
