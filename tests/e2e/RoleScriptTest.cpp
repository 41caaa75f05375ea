#include "e2e/GameRun.h"
#include "e2e/SeededSave.h"
#include "framework/core/utility/Common.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace brumbix::test {
namespace {

const char* const kAccount = "Brumbix.ModuleData.1.1109";
const char* const kFirstRole = "Brumbix.ModuleData.5.1";
const char* const kSecondRole = "Brumbix.ModuleData.5.2";
const char* const kOffLine = "Brumbix.ModuleData.9.0";

Outcome Play(const TempFolder& data, const TempFolder& output, const std::string& name,
             const std::string& script) {
    const auto file = output.Path() / name;
    std::ofstream(file, std::ios::binary) << script;
    return RunGame({"--headless", "--data-dir", data.Path().string(), "--script", file.string()},
                   output.Path());
}

nlohmann::json ReadJson(const std::string& relative) {
    const char* source = std::getenv("BRUMBIX_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(source != nullptr ? source : ".") / relative, std::ios::binary);
    return nlohmann::json::parse(in, nullptr, false);
}

const nlohmann::json* Named(const nlohmann::json& children, const std::string& name) {
    for (const nlohmann::json& child : children) {
        if (child.value("name", "") == name) {
            return &child;
        }
    }
    return nullptr;
}

// The check that the second vehicle's model is on screen: its first part's first renderer, drawn at the
// build-up of level 0 (the scene's curve at 0 between the renderer's start and end values).
std::string SecondModelAtLevel0() {
    const nlohmann::json model = ReadJson("content/Entity/Car/Vortex.prefab");
    const nlohmann::json scene = ReadJson("content/Scene/Game.scene");
    const nlohmann::json* frame = Named(model["children"], "Vortex_RallyFrame");
    const nlohmann::json* manager = Named(scene["children"], "HumanManager");
    if (frame == nullptr || manager == nullptr) {
        ADD_FAILURE() << "no Vortex_RallyFrame or HumanManager";
        return {};
    }
    const nlohmann::json& entry = (*frame)["components"][0]["meshData"][0];
    const double start = entry["startValue"].get<double>();
    const double end = entry["endValue"].get<double>();
    const double curve0 = (*manager)["components"][0]["animationCurve"][0][1].get<double>();
    std::ostringstream line;
    line << "expect-build HumanManager/Vortex/Vortex_RallyFrame/" << entry["renderer"].get<std::string>()
         << " " << start + (end - start) * curve0 << "\n";
    return line.str();
}

// The second vehicle's coin price, from the Role table's unlock items ("1*coins;2*diamonds").
double SecondCoinPrice() {
    for (const std::vector<std::string>& row : TableRows("Role.txt")) {
        if (row.size() > 7 && row[1] == "2" && row[7].rfind("1*", 0) == 0) {
            return std::stod(row[7].substr(2, row[7].find(';') - 2));
        }
    }
    ADD_FAILURE() << "no coin price for role 2";
    return 0;
}

// A save one upgrade away from the finished first vehicle, with coins enough for the second.
void SeedNearlyFinished(const std::filesystem::path& store) {
    SeedFirstVehicleOneUpgradeShort(store);
    // Past the tutorial; today's login reward is collected first in the run.
    SetField(store, kAccount, "IsFinishGuide", true);
    SetField(store, kAccount, "CoinProduceTotal", 2e10);
    // No time away to welcome back on the next start.
    SetField(store, kOffLine, "Rewarded", true);
    SetField(store, kOffLine, "LastOffLineTime", "2099-01-01T00:00:00+00:00");
}

// The last upgrade finishes the first vehicle: its reward is taken once, the refit tab follows, and the
// second vehicle is bought from the cars tab for its coin price; its model and parts come up, and a new
// start finds it current.
TEST(RoleScriptTest, FinishingTheFirstVehicleAndBuyingTheSecond) {
    TempFolder data;
    TempFolder output;
    const std::filesystem::path store = data.Path() / "Preferences.sqlite";
    const Outcome first =
        RunGame({"--headless", "--seconds", "3", "--data-dir", data.Path().string()}, output.Path());
    ASSERT_EQ(first.exitCode, 0) << first.err;
    SeedNearlyFinished(store);

    const Outcome played = Play(data, output, "finish.txt",
                                "wait 4\n"
                                "tap UIEveryDayWindow/Panel/OkBtn\n"
                                "wait 1\n"
                                "tap UIGetItemWindow/Panel/OkBtn\n"
                                "wait 0.5\n"
                                "expect UIMainWindow/Vehicle/CarName Comet\n"
                                "tap Part_00/UpgradeBtn\n"
                                "wait 1.5\n"
                                "expect UIRoleRewardWindow/Top/Desc \"Comet is complete!\"\n"
                                "tap UIRoleRewardWindow/Bottom/RewardBtn\n"
                                "wait 1.5\n"
                                "expect UIMainWindow/Vehicle/CarProgress \"Progress 100%\"\n"
                                "tap UIMainWindow/Tabs/CarToggle\n"
                                "wait 0.5\n"
                                "expect Part_00/Work/Label \"In use\"\n"
                                "tap Part_01/UnlockBtn\n"
                                "wait 0.5\n"
                                "expect UIRoleUnlock2Window/Panel/CoinBtn/Coin " +
                                    Utility::Common::FormatNumber(SecondCoinPrice()) + "\n" +
                                    "tap UIRoleUnlock2Window/Panel/CoinBtn\n"
                                    "wait 1.5\n"
                                    "expect UIMainWindow/Vehicle/CarName Vortex\n"
                                    "expect UIMainWindow/Vehicle/CarProgress \"Progress 0.0%\"\n" +
                                    SecondModelAtLevel0() +
                                    "tap UIMainWindow/Tabs/MainToggle\n"
                                    "wait 0.5\n"
                                    "expect Part_00/Name \"Rally frame\"\n");
    ASSERT_EQ(played.exitCode, 0) << played.out << played.err;

    const JsonData account = ReadRecord(store, kAccount);
    EXPECT_EQ(account.value("CurrentRoleId", 0), 2);
    EXPECT_EQ(ReadRecord(store, kFirstRole).value("CurrentLevel", 0),
              ReadRecord(store, kFirstRole).value("MaxLevel", -1));
    const JsonData second = ReadRecord(store, kSecondRole);
    EXPECT_EQ(second.value("LockType", 0), 1);
    EXPECT_GT(second.value("MaxLevel", 0), 0);
    // The coin price of the second vehicle charged once, from the seeded balance.
    const double coins = account.value("CoinProduceTotal", 0.0) - account.value("CoinCostTotal", 0.0);
    EXPECT_LT(coins, 2e10);
    EXPECT_GT(coins, 2e10 - SecondCoinPrice());

    const Outcome again = Play(data, output, "again.txt",
                               "wait 4\n"
                               "expect UIMainWindow/Vehicle/CarName Vortex\n"
                               "expect Part_00/Name \"Rally frame\"\n");
    ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
}

} // namespace
} // namespace brumbix::test
