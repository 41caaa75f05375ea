#include "e2e/GameRun.h"
#include "e2e/SavedRecords.h"
#include "framework/core/setting/StoredForm.h"
#include "support/TempFolder.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace brumbix::test {
namespace {

constexpr const char* kAccountKey = "Brumbix.ModuleData.1.1109";
constexpr const char* kMusicResumed = "advert ended, music resumed";

nlohmann::json Account(const std::filesystem::path& data) {
    const std::vector<nlohmann::json> records = ReadRecords(data / "Preferences.sqlite", kAccountKey);
    return records.empty() ? nlohmann::json::object() : records.front();
}

Outcome Play(const TempFolder& data, const TempFolder& output, const std::string& script,
             std::vector<std::string> options) {
    const auto file = output.Path() / "play.txt";
    std::ofstream(file, std::ios::binary) << script;
    std::vector<std::string> args = {"--headless",         "--no-guide", "--data-dir",
                                     data.Path().string(), "--script",   file.string()};
    args.insert(args.end(), options.begin(), options.end());
    return RunGame(args, output.Path());
}

// From a fresh save: the boost window opens from the main screen, its video button plays the test
// advert, and the video's outcome decides the boost. Ticks come 0.2 to 0.3 s after each whole second
// from the tap, so the checks stand clear of them.
const char* const kOpenAndWatch = "wait 4\n"
                                  "tap N2OBtn\n"
                                  "wait 1\n"
                                  "expect UIDoubleWindow/Panel/Time 00:00:00\n"
                                  "tap UIDoubleWindow/Panel/Bottom/VideoBtn\n"
                                  "wait 1.5\n"
                                  "expect TestAdvertSheet/Title \"Test advert\"\n"
                                  "wait 4.1\n";

TEST(AdvertScriptTest, AWatchedVideoBuysOneBlockOfDoubleSpeed) {
    TempFolder data;
    TempFolder output;
    const std::string script = std::string(kOpenAndWatch) +
                               "expect UIDoubleWindow/Panel/Time 00:29:57\n"
                               "tap UIDoubleWindow/Panel/CloseBtn\n"
                               "wait 0.2\n"
                               "expect UIMainWindow/RightColumn/N2OBtn/N2OTime 00:29:57\n";
    const Outcome run = Play(data, output, script, {});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Saved as it ran down: at most what the last check showed, a tick or two less by the quit.
    const int saved = Account(data.Path()).value("DoubleSpeedTime", -1);
    EXPECT_LE(saved, 1797);
    EXPECT_GE(saved, 1790);
    EXPECT_NE((run.out + run.err).find(kMusicResumed), std::string::npos);
}

TEST(AdvertScriptTest, AnAbandonedOrFailedVideoGrantsNothingAndTheMusicPlaysAgain) {
    for (const char* outcome : {"abandon", "fail"}) {
        SCOPED_TRACE(outcome);
        TempFolder data;
        TempFolder output;
        std::string script = kOpenAndWatch;
        if (std::string(outcome) == "fail") {
            // No sheet shows for a video that never loads.
            script.replace(script.find("expect TestAdvertSheet"),
                           std::string("expect TestAdvertSheet/Title \"Test advert\"\n").size(), "");
        }
        script += "expect UIDoubleWindow/Panel/Time 00:00:00\n"
                  "tap UIDoubleWindow/Panel/CloseBtn\n"
                  "wait 0.2\n"
                  "expect UIMainWindow/RightColumn/N2OBtn/N2OTime Boost\n";
        const Outcome run = Play(data, output, script, {"--adverts", outcome});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(Account(data.Path()).value("DoubleSpeedTime", -1), 0);
        EXPECT_NE((run.out + run.err).find(kMusicResumed), std::string::npos);
    }
}

// The energy offer is open from 601 s to 661 s online (Defines 51 and 52); its video pays a time-travel
// item of its seconds. The run takes it early in that span, at 616 s.
TEST(AdvertScriptTest, TheEnergyOfferIsTakenWithAVideo) {
    TempFolder data;
    TempFolder output;
    const std::string script = "wait 615\n"
                               "tap UIMainWindow/RightColumn/EnergyBtn\n"
                               "wait 1\n"
                               "expect UIEnergyWindow/Panel/EnergyPanel/Title \"Energy box\"\n"
                               "tap UIEnergyWindow/Panel/EnergyPanel/OkBtn\n"
                               "wait 6\n";
    const Outcome run = Play(data, output, script, {"--dt", "0.1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json account = Account(data.Path());
    EXPECT_EQ(account.value("EnergyShowTime", -1), 0) << "the offer closed";
    int energyGrants = 0;
    for (const nlohmann::json& item :
         ReadRecords(data.Path() / "Preferences.sqlite", "Brumbix.ModuleData.6.")) {
        energyGrants += item.value("Source", 0) == 9 && item.value("ItemID", 0) == 101 ? 1 : 0;
    }
    EXPECT_EQ(energyGrants, 1);
}

} // namespace
} // namespace brumbix::test
