#include "e2e/GameRun.h"
#include "e2e/SeededSave.h"
#include "framework/core/utility/Common.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace brumbix::test {
namespace {

constexpr const char* kAccount = "Brumbix.ModuleData.1.1109";
constexpr const char* kFirstRole = "Brumbix.ModuleData.5.1";
constexpr const char* kOffLine = "Brumbix.ModuleData.9.0";
constexpr const char* kDaily = "Brumbix.ModuleData.10.0";
constexpr const char* kFrame = "Brumbix.ModuleData.3.1101";
constexpr const char* kTasks = "UIDayTaskWindow/Panel";
constexpr const char* kNoTimeAway = "2099-01-01T00:00:00+00:00";

// The clock offset of the run a day later: the same time of day tomorrow, but no later than 20:00, so that
// the run three hours after it still falls on tomorrow's login day at whatever hour the test runs.
long DayLaterOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const long sinceMidnight = local.tm_hour * 3600L + local.tm_min * 60L + local.tm_sec;
    return 86400 - std::max(0L, sinceMidnight - 20 * 3600L);
}

// A field of a shipped table's row, by id (second field) and column.
std::string TableField(const std::string& table, const std::string& id, std::size_t column) {
    for (const std::vector<std::string>& row : TableRows(table)) {
        if (row.size() > column && row[1] == id) {
            return row[column];
        }
    }
    ADD_FAILURE() << "no " << table << " row " << id;
    return {};
}

// The count of a goods field such as "2*100".
double GoodsCount(const std::string& goods) {
    const auto star = goods.find('*');
    return star == std::string::npos ? 0 : std::stod(goods.substr(star + 1));
}

double Diamonds(const JsonData& account) {
    return account.value("DiamondProduceTotal", 0.0) + account.value("DiamondFromShopProduceTotal", 0.0) -
           account.value("DiamondCostTotal", 0.0) - account.value("DiamondFromShopCostTotal", 0.0);
}

// The language choices in the order of the language list, each with the column of its texts in the
// Language table (the table's columns start with zh-Hans, the list with English).
std::size_t LanguageColumn(int choice) {
    const int column = choice == 0 ? 1 : choice == 1 ? 0 : choice;
    return 3 + static_cast<std::size_t>(column);
}

// One new player's game over several runs in one data folder, played through the game's own buttons.
// Every window a run reaches is drawn into the gallery folder (BRUMBIX_GALLERY, else a temporary one).
class Playthrough {
public:
    Playthrough() {
        const char* gallery = std::getenv("BRUMBIX_GALLERY");
        m_Shots = gallery != nullptr && *gallery != '\0' ? std::filesystem::path(gallery) : m_Output.Path();
        std::filesystem::create_directories(m_Shots);
    }

    std::filesystem::path Store() const { return m_Data.Path() / "Preferences.sqlite"; }

    // The script line that draws the screen as `name`.png and remembers it for the final check.
    std::string Shot(const std::string& name) {
        m_Drawn.insert(name);
        return "screenshot " + ShotFile(name).string() + "\n";
    }

    const std::set<std::string>& Drawn() const { return m_Drawn; }
    std::filesystem::path ShotFile(const std::string& name) const { return m_Shots / (name + ".png"); }

    // Plays one run of the game to the end of `script`; false (with the reason added) when it fails.
    bool Play(const std::string& stage, const std::string& script, std::vector<std::string> options = {}) {
        const auto file = m_Output.Path() / (stage + ".txt");
        std::ofstream(file, std::ios::binary) << script;
        std::vector<std::string> args = {"--headless", "--data-dir", m_Data.Path().string(), "--script",
                                         file.string()};
        args.insert(args.end(), options.begin(), options.end());
        const Outcome run = RunGame(args, m_Output.Path());
        EXPECT_EQ(run.exitCode, 0) << stage << ": " << run.err << "\nthe run's log ends:\n"
                                   << LastLogLines(40);
        return run.exitCode == 0;
    }

    // The end of the newest log file, to show what the game did before a script failed.
    std::string LastLogLines(std::size_t count) const {
        std::filesystem::path newest;
        for (const auto& entry : std::filesystem::directory_iterator(m_Data.Path() / "Logs")) {
            if (entry.path().extension() == ".log" && entry.path().filename() > newest.filename()) {
                newest = entry.path();
            }
        }
        std::vector<std::string> lines;
        std::ifstream log(newest);
        for (std::string line; std::getline(log, line);) {
            // The adverts' chatter left out.
            if (line.find("Interstitial") == std::string::npos && line.find("TopOn") == std::string::npos &&
                line.find("adjust") == std::string::npos) {
                lines.push_back(line);
            }
        }
        std::string tail;
        for (std::size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i) {
            tail += lines[i] + "\n";
        }
        return tail;
    }

    // The Error lines of every run's log file.
    std::string ErrorLines() const {
        std::string errors;
        for (const auto& entry : std::filesystem::directory_iterator(m_Data.Path() / "Logs")) {
            std::ifstream log(entry.path());
            for (std::string line; std::getline(log, line);) {
                if (line.find("]:Error") != std::string::npos) {
                    errors += entry.path().filename().string() + ": " + line + "\n";
                }
            }
        }
        return errors;
    }

private:
    TempFolder m_Data;
    TempFolder m_Output;
    std::filesystem::path m_Shots;
    std::set<std::string> m_Drawn;
};

std::string Taps(const std::string& path, int count, const std::string& wait = "1") {
    std::string lines;
    for (int i = 0; i < count; ++i) {
        lines += "tap " + path + "\nwait " + wait + "\n";
    }
    return lines;
}

// The first run shows the tutorial from its first step to the time machine, then the first day's login
// reward and a gift box; each later run restarts the game on the same save: tasks, the shop's three
// currencies, settings and every language, zoom and the spin; the build-up to a gift and a prestige; a
// day later; a finished first vehicle, its refit and the second vehicle hours after; the quality test.
TEST(PlaythroughTest, ANewPlayerReachesEveryWindowThroughTheGamesOwnButtons) {
    Playthrough game;
    const auto started = std::chrono::steady_clock::now();

    // 1. A new player: launch, the whole tutorial, its free time travel, the daily reward, a box.
    // The boot shows the background and the launch bar over it for half a second of frame time.
    std::string script = "wait 1.2\nexpect UILaunchWindow/Bottom/Desc Loading...\n"
                         "expect-shown UIBGWindow/Bg\n" +
                         game.Shot("UIBGWindow") + game.Shot("UILaunchWindow") + "wait 2.8\n";
    for (int step = 1; step <= 13; ++step) {
        if (step == 1) {
            script += game.Shot("UIGuideWindow");
        }
        if (step == 6) {
            script += "expect UIDoubleWindow/Panel/Time 00:00:00\n" + game.Shot("UIDoubleWindow");
        }
        if (step == 13) {
            script += game.Shot("UITimeTravelWindow");
        }
        script += "tap UIGuideWindow/GuideBtn\n";
        if (step == 3) {
            script += "wait 2 frames\n" + game.Shot("UIClickFXWindow");
        }
        if (step == 10) {
            script += "wait 2 frames\n" + game.Shot("UIClickSkillWindow");
        }
        script += "wait 1.5\n";
        if (step == 4 || step == 7 || step == 11) {
            script += "tap ProduceBtn\nwait 2 frames\n" + game.Shot("UITextWindow") + "wait 2.5\n";
        }
    }
    const std::string travel = Utility::Common::FormatNumber(Define(31));
    script += "expect UITimeTravelGetWindow/Panel/Des \"You traveled " + travel +
              " seconds into the future\"\n" + game.Shot("UITimeTravelGetWindow") +
              "tap UITimeTravelGetWindow/Panel/OkBtn\nwait 20\n";
    const std::string dayOne = TableField("Reward.txt", "1", 3);
    script += "expect UIEveryDayWindow/Panel/Title \"Daily reward\"\n" + game.Shot("UIEveryDayWindow") +
              "tap UIEveryDayWindow/Panel/OkBtn\nwait 0.5\n" + "expect UIGetItemWindow/Panel/Count " +
              Utility::Common::FormatNumber(GoodsCount(dayOne)) + "\n" + game.Shot("UIGetItemWindow") +
              "tap UIGetItemWindow/Panel/OkBtn\n";
    // The box floats in once its delay has passed with no window open; its prize is drawn at random.
    script += "wait " + std::to_string(static_cast<int>(Define(10)) + 10) + "\n" +
              game.Shot("UIBoxFloatWindow") + "tap UIBoxFloatWindow/Root/BoxBtn\nwait 0.5\n" +
              "expect UIBoxWindow/Panel/NameDown \"Watch a video to open it!\"\n" + game.Shot("UIBoxWindow") +
              "tap UIBoxWindow/Panel/OpenBtn\nwait 1\nexpect TestAdvertSheet/Title \"Test advert\"\n" +
              "expect-shown UILoadingWindow/Load\n" + game.Shot("test-advert") +
              "wait 6\ntap UIBoxWindow/Panel/OkBtn\nwait 1\n";
    ASSERT_TRUE(game.Play("new-player", script, {kWithGuide}));
    {
        const JsonData account = ReadRecord(game.Store(), kAccount);
        EXPECT_TRUE(account.value("IsFinishGuide", false)) << account.dump();
        for (int step = 1; step <= 13; ++step) {
            EXPECT_TRUE(ReadRecord(game.Store(), "Brumbix.ModuleData.16." + std::to_string(step))
                            .value("IsFinish", false))
                << step;
        }
        const JsonData daily = ReadRecord(game.Store(), kDaily);
        EXPECT_EQ(daily.value("Days", 0), 1) << daily.dump();
        EXPECT_TRUE(daily.value("Rewarded", false)) << daily.dump();
        EXPECT_GE(Diamonds(account), Define(4) + GoodsCount(dayOne)) << account.dump();
    }
    SetField(game.Store(), kOffLine, "LastOffLineTime", kNoTimeAway);

    // 2. Tasks, lists, the shop's three currencies, settings, every language, zoom and the spin (last, as
    // its prize is drawn at random).
    const double diamondsBefore = Diamonds(ReadRecord(game.Store(), kAccount));
    script = "wait 4\n" + game.Shot("UIMainWindow") + Taps("ProduceBtn", 20, "0.2") +
             "tap DayTaskBtn\nwait 1\n" + "expect UIDayTaskWindow/Panel/Title Tasks\n" +
             game.Shot("UIDayTaskWindow") + "tap " + kTasks +
             "/DailyTaskPanel/Viewport/Content/Task_0/Reward/GetBtn\nwait 1\n" +
             "tap UITimeTravelGetWindow/Panel/OkBtn\nwait 1\n" + "tap " + kTasks +
             "/Tabs/AchiveToggle\nwait 0.5\n" + game.Shot("UIDayTaskWindow-achievements") + "tap " + kTasks +
             "/CloseBtn\nwait 0.5\n";
    script += "tap UIMainWindow/Top/SkillListBtn\nwait 1\nexpect UIMainSkillListWindow/Panel/Title Skills\n" +
              game.Shot("UIMainSkillListWindow") + "tap UIMainSkillListWindow/Panel/CloseBtn\nwait 0.5\n" +
              "tap UIMainWindow/Top/PartListBtn\nwait 1\nexpect UIMainPartListWindow/Panel/Title Parts\n" +
              game.Shot("UIMainPartListWindow") + "tap UIMainPartListWindow/Panel/CloseBtn\nwait 1\n";
    const double bought = GoodsCount(TableField("Shop.txt", "10002", 7));
    const double video = GoodsCount(TableField("Shop.txt", "10001", 7));
    const double nitroPrice = std::stod(TableField("Shop.txt", "10014", 6));
    // Real money (the test store approves), a video, and diamonds behind the confirm dialog.
    script += "tap UIMainWindow/Top/DiamondBtn\nwait 1\nexpect UIShopWindow/Panel/Title Shop\n" +
              game.Shot("UIShopWindow") + "tap Shop_10002/Btn\nwait 1\n" +
              "expect UIGetItemWindow/Panel/Count " + Utility::Common::FormatNumber(bought) +
              "\ntap UIGetItemWindow/Panel/OkBtn\nwait 1\n" +
              "tap UIShopWindow/Panel/CloseBtn\nwait 0.5\ntap UIMainWindow/LeftColumn/StoreBtn\nwait 1\n" +
              "tap Shop_10001/Btn\nwait 7\ntap UIGetItemWindow/Panel/OkBtn\nwait 1\n" +
              "tap UIShopWindow/Panel/CloseBtn\nwait 0.5\ntap UIMainWindow/Top/CoinBtn\nwait 1\n" +
              "tap Shop_10014/Btn\nwait 0.5\n" + game.Shot("UIDialogOkAndCancelWindow") +
              "tap UIDialogOkAndCancelWindow/Panel/Buttons/Right\nwait 1\n" +
              "tap UIGetItemWindow/Panel/OkBtn\nwait 1\ntap UIShopWindow/Panel/CloseBtn\nwait 0.5\n";
    // Every setting, the quick language choice and then each language of the list, back to English.
    script +=
        "tap SetBtn\nwait 1\nexpect UISetWindow/Panel/Title Settings\n" + game.Shot("UISetWindow") +
        "tap UISetWindow/Panel/MusicRow/Toggle\nwait 0.3\ntap UISetWindow/Panel/SfxRow/Toggle\nwait 0.3\n" +
        "tap UISetWindow/Panel/VibraRow/Toggle\nwait 0.3\n" +
        "drag UISetWindow/Panel/RotateRow/Slider -150 0 0.3\nwait 0.3\n" +
        "tap UISetWindow/Panel/LanguageRow/Choices/Chinese\nwait 0.3\n" +
        "expect UIMainWindow/LeftColumn/StoreBtn/StoreBtnLabel " + TableField("Language.txt", "900711", 3) +
        "\ntap UISetWindow/Panel/LanguageRow/Choices/English\nwait 0.3\n" +
        "tap UISetWindow/Panel/LanguageRow/LanguageBtn\nwait 1\n" + game.Shot("UILanguageWindow");
    // The list shows eight rows at once; the last four come into view when it is scrolled.
    for (int choice : {1, 6, 3, 4, 11, 8, 5, -1, 2, 7, 9, 10}) {
        if (choice < 0) {
            script += "drag UILanguageWindow/Panel/Sv 0 -800 0.4\nwait 1\n";
            continue;
        }
        script += "tap UILanguageWindow/Panel/Sv/Viewport/Content/Row" + std::to_string(choice) +
                  "\nwait 0.3\n" + "expect UIMainWindow/LeftColumn/StoreBtn/StoreBtnLabel \"" +
                  TableField("Language.txt", "900711", LanguageColumn(choice)) + "\"\n";
        if (choice == 3 || choice == 10) {
            script += game.Shot("UILanguageWindow-" + std::to_string(choice));
        }
    }
    // The quick choice marks the language it last set: Chinese first, then English again.
    script +=
        "tap UILanguageWindow/Panel/Close\nwait 0.3\n"
        "tap UISetWindow/Panel/LanguageRow/Choices/Chinese\nwait 0.3\n"
        "tap UISetWindow/Panel/LanguageRow/Choices/English\nwait 0.3\n"
        "expect UIMainWindow/LeftColumn/StoreBtn/StoreBtnLabel Shop\ntap UISetWindow/Panel/OkBtn\nwait 1\n";
    script += "tap ZoomBtn\nwait 1\nexpect UIZoomWindow/Top/Name1 Comet\n" + game.Shot("UIZoomWindow") +
              "tap UIZoomWindow/Bottom/ShareBtn\nwait 0.3\n" +
              "expect UIToastWindow/Normal/Text \"Copied to the clipboard\"\n" + game.Shot("UIToastWindow") +
              "tap UIZoomWindow/Bottom/ZoomBtn\nwait 1\n";
    script += "tap UIMainWindow/LeftColumn/SpinBtn\nwait 1\n" + game.Shot("UISpinWindow") +
              "tap UISpinWindow/Panel/OpenBtn\nwait 6\n" + game.Shot("UISpinWindow-prize");
    ASSERT_TRUE(game.Play("tasks-shop-settings", script, {"--store", "approve"}));
    {
        const JsonData account = ReadRecord(game.Store(), kAccount);
        EXPECT_EQ(account.value("DiamondFromShopProduceTotal", 0.0), bought) << account.dump();
        // The nitro's price in diamonds, charged once; free diamonds came from the video and the task.
        EXPECT_EQ(account.value("DiamondCostTotal", 0.0) + account.value("DiamondFromShopCostTotal", 0.0),
                  nitroPrice)
            << account.dump();
        EXPECT_GE(Diamonds(account), diamondsBefore + bought + video - nitroPrice) << account.dump();
        const auto store = ReadStore(game.Store());
        EXPECT_EQ(store.at("Brumbix.Virure.Music"), "0.0");
        EXPECT_EQ(store.at("Brumbix.Virure.Sfx"), "0.0");
        EXPECT_EQ(store.at("Brumbix.Virure.Vibra"), "0");
        EXPECT_EQ(store.at("Brumbix.Virure.Language"), "0");
        EXPECT_NE(store.at("Platform.TestStore.Ledger").find("\"shopId\":10002"), std::string::npos);
    }
    SetField(game.Store(), kOffLine, "LastOffLineTime", kNoTimeAway);

    // 3. Play on for an hour of frame time: the late tutorial steps, the frame and the wheels to the
    // engine, whose gift opens the profit window (its advert abandoned), then a prestige.
    script = "wait 3000\n" + Taps("Part_00/UpgradeBtn", 2) + "wait 3 frames\n" +
             game.Shot("UIPartUnlockTipWindow") + Taps("Part_00/UpgradeBtn", 10) +
             Taps("Part_01/UpgradeBtn", 5) + "wait 2\n" + game.Shot("UIProfitWindow") +
             "tap UIProfitWindow/Panel/VideoBtn\nwait 1\n" +
             // Closed early, the advert's sheet goes at once; the loading indicator under it stays until
             // the game hears of the close in this frame's update.
             "tap TestAdvertSheet/CloseBtn\nexpect-shown UILoadingWindow/Load\n" +
             game.Shot("UILoadingWindow") + "wait 6\n" + "tap UIProfitWindow/Panel/CloseBtn\nwait 1\n" +
             "tap UIMainWindow/LeftColumn/PrestigeBtn\nwait 1\n" +
             "expect UIPrestigeWindow/Panel/Info/Num \"Prestiges so far: 0\"\n" +
             game.Shot("UIPrestigeWindow") + "tap UIPrestigeWindow/Panel/OkBtn\nwait 0.3\n" +
             game.Shot("UIPrestigeWindow-confirm") + "tap UIPrestigeWindow/Panel/Confirm/LeftBtn\nwait 8\n" +
             "expect UIMainWindow/Top/PrestigeTotal 1.00X\n";
    ASSERT_TRUE(game.Play("prestige", script, {"--dt", "0.5", "--adverts", "abandon"}));
    {
        EXPECT_EQ(ReadRecord(game.Store(), kFrame).value("CurrentLevel", -1), 0);
        EXPECT_EQ(ReadRecord(game.Store(), kFirstRole).value("CurrentLevel", -1), 0);
        const JsonData account = ReadRecord(game.Store(), kAccount);
        EXPECT_TRUE(account.value("IsFinishGuide", false));
        // Bought diamonds survive a prestige; everything else starts again.
        EXPECT_EQ(account.value("DiamondFromShopProduceTotal", 0.0), bought) << account.dump();
        EXPECT_EQ(ReadStore(game.Store()).at("Backup"), "");
    }

    // 4. A day later: the offline earnings at the base rate for the longest time paid, the login reward,
    // and the energy box after ten minutes online, its advert watched and its coins flying in.
    const double offline = Define(2) * Define(37) * Define(36) / 100;
    const std::string offlineText = Utility::Common::FormatNumber(offline);
    script = "wait 4\nexpect UIWelcomBackWindow/Panel/ResultNum " + offlineText + "\n" +
             game.Shot("UIWelcomBackWindow") + "tap UIWelcomBackWindow/Panel/OkBtn\nwait 1\n" +
             "tap UIEveryDayWindow/Panel/OkBtn\nwait 2\ntap UIGetItemWindow/Panel/OkBtn\nwait 2\n" +
             "wait 610\ntap UIMainWindow/RightColumn/EnergyBtn\nwait 1\n" +
             "expect UIEnergyWindow/Panel/EnergyPanel/Title \"Energy box\"\n" + game.Shot("UIEnergyWindow") +
             "tap UIEnergyWindow/Panel/EnergyPanel/OkBtn\nwait 3.6\n" + game.Shot("UIRewardWindow") +
             "wait 4\n";
    // The energy box pays its seconds of time travel at the base rate.
    const double energy = Define(53) * Define(2);
    const long dayLater = DayLaterOffset();
    const double coinsBefore = [&] {
        const JsonData account = ReadRecord(game.Store(), kAccount);
        return account.value("CoinProduceTotal", 0.0) - account.value("CoinCostTotal", 0.0);
    }();
    ASSERT_TRUE(
        game.Play("a-day-later", script, {"--clock-offset", std::to_string(dayLater), "--dt", "0.1"}));
    {
        const JsonData account = ReadRecord(game.Store(), kAccount);
        // The offline coins once, not doubled, on top of whole ticks at the base rate and the energy box.
        const double earned = account.value("CoinProduceTotal", 0.0) - account.value("CoinCostTotal", 0.0) -
                              coinsBefore - offline;
        EXPECT_GE(earned, Define(2) * 600 + energy) << account.dump();
        const JsonData daily = ReadRecord(game.Store(), kDaily);
        EXPECT_TRUE(daily.value("Rewarded", false)) << daily.dump();
    }

    // 5. Hours later (the advert that would double the offline coins fails to load), on a save one upgrade
    // short of the finished first vehicle (building it in play would take weeks): its reward, a refit, the
    // vehicle list and the second vehicle.
    SeedFirstVehicleOneUpgradeShort(game.Store());
    SetField(game.Store(), kAccount, "CoinProduceTotal", 2e10);
    const std::string refitRow = "UIRefitListBehaviour/Viewport/Content/Part_01";
    script = "wait 4\n" + game.Shot("UIWelcomBackWindow-hours") +
             "tap UIWelcomBackWindow/Panel/VideoBtn\nwait 7\n" + game.Shot("advert-failed") +
             "tap UIWelcomBackWindow/Panel/OkBtn\nwait 1\n" +
             "tap Part_00/UpgradeBtn\nwait 1.5\nexpect UIRoleRewardWindow/Top/Desc \"Comet is complete!\"\n" +
             game.Shot("UIRoleRewardWindow") + "tap UIRoleRewardWindow/Bottom/RewardBtn\nwait 1.5\n" +
             "tap UIMainWindow/Tabs/RefitToggle\nwait 0.5\ntap " + refitRow + "/UpgradeBtn\nwait 0.5\n" +
             "tap " + refitRow + "/InstallBtn\nwait 0.5\nexpect " + refitRow +
             "/UnloadBtn/Unload \"Take off\"\n" + game.Shot("refit-tab") +
             "tap UIMainWindow/Vehicle/RoleListBtn\nwait 1.2\n" + game.Shot("UIRoleListWindow") +
             "tap UIRoleListWindow/Panel/CloseBtn\nwait 0.5\n" +
             "tap UIMainWindow/Tabs/CarToggle\nwait 0.5\ntap Part_01/UnlockBtn\nwait 0.5\n" +
             game.Shot("UIRoleUnlock2Window") + "tap UIRoleUnlock2Window/Panel/CoinBtn\nwait 1.5\n" +
             "expect UIMainWindow/Vehicle/CarName Vortex\n" + game.Shot("second-vehicle");
    ASSERT_TRUE(game.Play("hours-later", script,
                          {"--clock-offset", std::to_string(dayLater + 3 * 3600), "--adverts", "fail"}));
    {
        const JsonData account = ReadRecord(game.Store(), kAccount);
        EXPECT_EQ(account.value("CurrentRoleId", 0), 2) << account.dump();
        EXPECT_EQ(ReadRecord(game.Store(), "Brumbix.ModuleData.20.102").value("RefitStatus", -1), 2);
    }

    // 6. The quality test, which the game shows over the launch when asked to.
    script = "wait 4\nexpect UIQualityTestWindow/Panel/Title \"Quality test\"\n" +
             game.Shot("UIQualityTestWindow");
    ASSERT_TRUE(game.Play("quality-test", script, {"--quality-test"}));

    EXPECT_EQ(game.ErrorLines(), "");
    for (const std::string& name : game.Drawn()) {
        EXPECT_GT(std::filesystem::file_size(game.ShotFile(name)), 0u) << name;
    }
    const auto took =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
    std::cout << "the playthrough took " << took.count() << " s\n";
}

} // namespace
} // namespace brumbix::test
