#include "e2e/GameRun.h"
#include "e2e/SavedRecords.h"
#include "e2e/SeededSave.h"
#include "framework/core/setting/StoredForm.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace brumbix::test {
namespace {

constexpr const char* kAccountKey = "Brumbix.ModuleData.1.1109";
constexpr const char* kSpinKey = "Brumbix.ModuleData.13.";
constexpr const char* kItemKey = "Brumbix.ModuleData.6.";
constexpr const char* kLoginKey = "Brumbix.ModuleData.10.";
constexpr int kSourceSpin = 3;

nlohmann::json One(const std::filesystem::path& data, const std::string& prefix) {
    const std::vector<nlohmann::json> records = ReadRecords(data / "Preferences.sqlite", prefix);
    return records.size() == 1 ? records.front() : nlohmann::json::object();
}

// A returning player who has finished the tutorial (the tutorial is not part of these runs).
void FinishTutorial(const std::filesystem::path& data) {
    nlohmann::json account = One(data, kAccountKey);
    ASSERT_FALSE(account.empty());
    account["IsFinishGuide"] = true;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data / "Preferences.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(db, "UPDATE Preferences SET Value = ?1 WHERE Key = ?2", -1, &statement, nullptr),
        SQLITE_OK);
    const std::string value = StoredForm::Write(account.dump());
    sqlite3_bind_text(statement, 1, value.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, kAccountKey, -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

Outcome Play(const TempFolder& data, const TempFolder& output, const std::string& script,
             std::vector<std::string> options = {}) {
    const auto file = output.Path() / "play.txt";
    std::ofstream(file, std::ios::binary) << script;
    std::vector<std::string> args = {"--headless", "--data-dir", data.Path().string(), "--script",
                                     file.string()};
    args.insert(args.end(), options.begin(), options.end());
    return RunGame(args, output.Path());
}

// The first visit of a login day: the daily window with the day marked, collected and announced.
std::string CollectDay(int day) {
    const std::string cell = "UIEveryDayWindow/Panel/Sr/Content/Day" + std::to_string(day);
    return "wait 5\n"
           "expect UIEveryDayWindow/Panel/Title \"Daily reward\"\n"
           "expect " +
           cell + "/Day \"Day " + std::to_string(day) +
           "\"\n"
           "tap UIEveryDayWindow/Panel/OkBtn\n"
           "wait 1\n";
}

class DailyScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        const Outcome first = Play(data, output, "wait 3\n");
        ASSERT_EQ(first.exitCode, 0) << first.err;
        FinishTutorial(data.Path());
        // No welcome back today, however long the runs take in between.
        SetField(data.Path() / "Preferences.sqlite", "Brumbix.ModuleData.9.0", "Rewarded", true);
        SetField(data.Path() / "Preferences.sqlite", "Brumbix.ModuleData.9.0", "LastOffLineTime",
                 "2099-01-01T00:00:00+00:00");
    }
    TempFolder data;
    TempFolder output;
};

TEST_F(DailyScriptTest, AFreeSpinPaysItsPrizeAndADayLaterBringsTheNextLoginRewardAndNewSpins) {
    // The button counts the day's free spins and the extra spins a prize may have granted.
    const auto spin = [](int extra) {
        return "tap SpinBtn\n"
               "wait 1\n"
               "expect UISpinWindow/Panel/OpenBtn/Time \"" +
               std::to_string(3 + extra) + " free spins\"\n";
    };
    // Day 1 pays 20 diamonds; its got-item window is closed by OK.
    const Outcome today = Play(data, output,
                               CollectDay(1) +
                                   "expect UIGetItemWindow/Panel/Count 20\n"
                                   "tap UIGetItemWindow/Panel/OkBtn\n"
                                   "wait 0.5\n" +
                                   spin(0) +
                                   "tap UISpinWindow/Panel/OpenBtn\n"
                                   // The prize is drawn at random and may be a spin ticket, so the spins
                                   // left are read from the saved wheel below, not from the button.
                                   "wait 6.5\n");
    ASSERT_EQ(today.exitCode, 0) << today.err;
    const nlohmann::json wheel = One(data.Path(), kSpinKey);
    EXPECT_EQ(wheel.value("SpinCount", -1), 1);
    EXPECT_EQ(wheel.value("RewardId", -1), 0) << "the prize was paid";
    const int extraSpins = wheel.value("CountAdd", 0);
    int prizes = 0;
    for (const nlohmann::json& item : ReadRecords(data.Path() / "Preferences.sqlite", kItemKey)) {
        prizes += item.value("Source", 0) == kSourceSpin ? 1 : 0;
    }
    EXPECT_EQ(prizes, 1);
    EXPECT_GE(One(data.Path(), kAccountKey).value("DiamondProduceTotal", 0), 40) << "20 + day 1's 20";

    // A day later: the welcome back comes first (the login day waits for it), then day 2 of the cycle,
    // whose time travel reports its coins over the got-item window, and the free spins back to three.
    const Outcome tomorrow =
        Play(data, output,
             "wait 3\n"
             "tap UIWelcomBackWindow/Panel/OkBtn\n" +
                 CollectDay(2) +
                 "expect UITimeTravelGetWindow/Panel/Des \"You traveled 900 seconds into "
                 "the future\"\n"
                 "tap UITimeTravelGetWindow/Panel/OkBtn\nwait 0.5\n"
                 "tap UIGetItemWindow/Panel/OkBtn\nwait 0.5\n" +
                 spin(extraSpins),
             {"--clock-offset", "86400"});
    ASSERT_EQ(tomorrow.exitCode, 0) << tomorrow.err;
    const std::vector<nlohmann::json> days = ReadRecords(data.Path() / "Preferences.sqlite", kLoginKey);
    ASSERT_EQ(days.size(), 2u);
    for (const nlohmann::json& day : days) {
        EXPECT_TRUE(day.value("Rewarded", false)) << day.dump();
    }
}

TEST_F(DailyScriptTest, ADailyTaskDoneByPlayingIsCollectedForItsDiamonds) {
    // Nitro bought with a video completes "Use nitro once" (10 diamonds); claimed from the tasks window.
    const Outcome run = Play(
        data, output,
        CollectDay(1) +
            "tap UIGetItemWindow/Panel/OkBtn\n"
            "wait 0.5\n"
            "tap N2OBtn\n"
            "wait 1\n"
            "tap UIDoubleWindow/Panel/Bottom/VideoBtn\n"
            "wait 6\n"
            "tap UIDoubleWindow/Panel/CloseBtn\n"
            "wait 0.5\n"
            "tap DayTaskBtn\n"
            "wait 1\n"
            "expect UIDayTaskWindow/Panel/Tabs/DayToggle/DayBadge/Count 1\n"
            "expect UIDayTaskWindow/Panel/DailyTaskPanel/Viewport/Content/Task_0/Name \"Use nitro once\"\n"
            "tap UIDayTaskWindow/Panel/DailyTaskPanel/Viewport/Content/Task_0/Reward/GetBtn\n"
            "wait 1\n"
            "expect UIGetItemWindow/Panel/Count 10\n"
            "tap UIGetItemWindow/Panel/OkBtn\n"
            "wait 0.5\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json account = One(data.Path(), kAccountKey);
    // 20 to start, 20 for day 1, 10 for the task.
    EXPECT_EQ(account.value("DiamondProduceTotal", 0), 50);
    EXPECT_EQ(account.value("DiamondCostTotal", -1), 0);
    const nlohmann::json task = One(data.Path(), "Brumbix.ModuleData.19.6");
    EXPECT_EQ(task.value("status", -1), 2) << "rewarded";
}

} // namespace
} // namespace brumbix::test
