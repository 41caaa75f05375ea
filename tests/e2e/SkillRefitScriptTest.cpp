#include "e2e/GameRun.h"
#include "e2e/SavedRecords.h"
#include "framework/core/setting/StoredForm.h"
#include "framework/core/utility/Common.h"
#include "support/TempFolder.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <vector>

namespace brumbix::test {
namespace {

using Row = std::vector<std::string>;

// The row of a shipped table whose id (second field) is `id`.
Row TableRow(const std::string& table, const std::string& id) {
    const char* sourceDir = std::getenv("BRUMBIX_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(sourceDir != nullptr ? sourceDir : ".") / "content/Tables" /
                     table);
    std::string line;
    while (std::getline(in, line)) {
        Row row;
        std::stringstream fields(line);
        std::string field;
        while (std::getline(fields, field, '\t')) {
            row.push_back(field);
        }
        if (row.size() > 1 && row[1] == id) {
            return row;
        }
    }
    ADD_FAILURE() << "no row " << id << " in " << table;
    return {};
}

double NumberAt(const Row& row, std::size_t column) {
    return column < row.size() ? std::stod(row[column]) : 0.0;
}

bool WritePreference(const std::filesystem::path& file, const std::string& key, const std::string& value) {
    sqlite3* db = nullptr;
    bool done = false;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "UPDATE Preferences SET Value = ?2 WHERE Key = ?1", -1, &statement,
                               nullptr) == SQLITE_OK) {
            sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_blob(statement, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
            done = sqlite3_step(statement) == SQLITE_DONE && sqlite3_changes(db) == 1;
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return done;
}

void WriteRecord(const std::filesystem::path& store, const std::string& key, const nlohmann::json& record) {
    EXPECT_TRUE(WritePreference(store, key, StoredForm::Write(record.dump()))) << key;
}

double Coins(const nlohmann::json& account) {
    return account.value("CoinProduceTotal", 0.0) - account.value("CoinCostTotal", 0.0);
}

constexpr const char* kAccountKey = "Brumbix.ModuleData.1.1109";
constexpr const char* kRoleKey = "Brumbix.ModuleData.5.1";
constexpr const char* kTapSkillKey = "Brumbix.ModuleData.11.100003";
// The first vehicle's second paint, bought with coins and needed once: row 1 of the refit panel.
constexpr const char* kRefitId = "102";
constexpr const char* kRefitKey = "Brumbix.ModuleData.20.102";
constexpr const char* kRefitRow = "UIRefitListBehaviour/Viewport/Content/Part_01";
// The tap skill sits in row 2 of the upgrade panel, after the two offline skills that it does not list.
constexpr const char* kTapRow = "UIUpgradeListBehaviour/Viewport/Content/Part_02";
constexpr int kTapsBefore = 4;
constexpr int kTapsAfter = 10;

std::filesystem::path Script(const TempFolder& folder, const std::string& name, const std::string& text) {
    const auto file = folder.Path() / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

// The player buys the tap skill and taps for more; then, with the first vehicle finished (a seeded save),
// buys and fits a refit; each run after finds the same levels, records and production.
TEST(SkillRefitScriptTest, TheTapSkillRaisesTapsAndAFittedRefitRaisesProductionAcrossRuns) {
    const Row tapLevel0 = TableRow("SkillEffect.txt", "10000300");
    const Row tapLevel1 = TableRow("SkillEffect.txt", "10000301");
    const Row refit = TableRow("Remould.txt", kRefitId);
    const Row define1 = TableRow("Define.txt", "2");
    const Row define2 = TableRow("Define.txt", "3");
    const double tapBefore = NumberAt(tapLevel0, 8);
    const double tapAfter = NumberAt(tapLevel1, 8);
    const double tapPrice = NumberAt(tapLevel0, 9);
    const double baseRate = NumberAt(define1, 3);
    const double startCoins = NumberAt(define2, 3);
    ASSERT_LE(tapPrice, startCoins) << "the tap skill must be affordable at once";
    ASSERT_EQ(NumberAt(refit, 11), 1) << "a coin refit";
    ASSERT_EQ(NumberAt(refit, 14), 1) << "bought at once";

    TempFolder data;
    TempFolder output;
    const std::vector<std::string> common = {"--headless", "--data-dir", data.Path().string()};
    const auto run = [&](const std::filesystem::path& script) {
        std::vector<std::string> args = common;
        args.insert(args.end(), {"--script", script.string()});
        return RunGame(args, output.Path());
    };

    // 1. Taps, the tap skill, more taps.
    std::string play = "wait 4\n";
    for (int i = 0; i < kTapsBefore; ++i) {
        play += "tap ProduceBtn\nwait 0.25\n";
    }
    play += "tap UIMainWindow/Tabs/UpgradeToggle\nwait 0.5\n";
    play += std::string("tap ") + kTapRow + "/UseBtn\nwait 0.5\n";
    play += std::string("expect ") + kTapRow + "/Produce \"" + Utility::Common::FormatNumber(tapAfter) +
            " coins per tap\"\n";
    for (int i = 0; i < kTapsAfter; ++i) {
        play += "tap ProduceBtn\nwait 0.25\n";
    }
    const Outcome first = run(Script(output, "skill.txt", play));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto store = data.Path() / "Preferences.sqlite";
    EXPECT_EQ(ReadSavedRecord(store, kTapSkillKey).value("CurrentLevel", -1), 1);
    // No part was built, so every tick paid the base rate; the taps paid the old and then the new amount.
    nlohmann::json account = ReadSavedRecord(store, kAccountKey);
    const auto ticks = account.value("OnlineTotalTime", std::int64_t{-1});
    EXPECT_EQ(Coins(account), startCoins + kTapsBefore * tapBefore - tapPrice + kTapsAfter * tapAfter +
                                  baseRate * static_cast<double>(ticks))
        << account.dump();

    // 2. The first vehicle finished and the coins for the refit, then buy and fit it.
    nlohmann::json role = ReadSavedRecord(store, kRoleKey);
    ASSERT_GT(role.value("MaxLevel", 0), 0) << role.dump();
    role["CurrentLevel"] = role["MaxLevel"];
    WriteRecord(store, kRoleKey, role);
    const double price = static_cast<double>(static_cast<float>(NumberAt(refit, 13)));
    account["CoinProduceTotal"] = account.value("CoinProduceTotal", 0.0) + price;
    WriteRecord(store, kAccountKey, account);
    const double coinsBefore = Coins(account);

    const double rate = baseRate + NumberAt(refit, 10);
    const std::string rateText = Utility::Common::FormatNumber(rate) + "/s";
    const std::string fit =
        std::string("wait 4\n") + "tap UIMainWindow/Tabs/RefitToggle\nwait 0.5\n" + "tap " + kRefitRow +
        "/UpgradeBtn\nwait 0.5\n" + "tap " + kRefitRow + "/InstallBtn\nwait 0.5\n" + "expect " + kRefitRow +
        "/UnloadBtn/Unload \"Take off\"\n" + "expect UIMainWindow/Top/ProduceSpeed \"" + rateText + "\"\n";
    const Outcome second = run(Script(output, "refit.txt", fit));
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const nlohmann::json refitRecord = ReadSavedRecord(store, kRefitKey);
    EXPECT_EQ(refitRecord.value("RefitStatus", -1), 2) << refitRecord.dump();
    EXPECT_EQ(refitRecord.value("Current", -1), 1) << refitRecord.dump();
    // Charged the price once: what is left above the balance less the price is whole ticks, some at the
    // base rate before the purchase and at least one at the new rate after it.
    account = ReadSavedRecord(store, kAccountKey);
    const double earned = Coins(account) - (coinsBefore - price);
    bool wholeTicks = false;
    for (int after = 1; after <= 20 && !wholeTicks; ++after) {
        const double before = (earned - rate * after) / baseRate;
        wholeTicks = before >= 0 && before == static_cast<double>(static_cast<std::int64_t>(before));
    }
    EXPECT_TRUE(wholeTicks) << "earned " << earned << " since the purchase; " << account.dump();

    // 3. Back again: the refit still fitted, the tap still raised, the production the same.
    const std::string again = std::string("wait 4\n") + "expect UIMainWindow/Top/ProduceSpeed \"" + rateText +
                              "\"\n" + "tap UIMainWindow/Tabs/RefitToggle\nwait 0.5\n" + "expect " +
                              kRefitRow + "/UnloadBtn/Unload \"Take off\"\n" +
                              "tap UIMainWindow/Tabs/UpgradeToggle\nwait 0.5\n" + "expect " + kTapRow +
                              "/Produce \"" + Utility::Common::FormatNumber(tapAfter) + " coins per tap\"\n";
    const Outcome third = run(Script(output, "again.txt", again));
    ASSERT_EQ(third.exitCode, 0) << third.err;
    EXPECT_EQ(ReadSavedRecord(store, kRefitKey).value("RefitStatus", -1), 2);
    EXPECT_EQ(ReadSavedRecord(store, kTapSkillKey).value("CurrentLevel", -1), 1);
}

} // namespace
} // namespace brumbix::test
