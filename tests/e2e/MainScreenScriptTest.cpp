#include "e2e/GameRun.h"
#include "e2e/SavedRecords.h"
#include "framework/core/setting/StoredForm.h"
#include "support/TempFolder.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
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

// The rows of a shipped table, its header line left out.
std::vector<Row> ReadTable(const std::string& name) {
    const char* sourceDir = std::getenv("BRUMBIX_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(sourceDir != nullptr ? sourceDir : ".") / "content/Tables" / name);
    std::vector<Row> rows;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        Row row;
        std::stringstream fields(line);
        std::string field;
        while (std::getline(fields, field, '\t')) {
            row.push_back(field);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string Field(const Row& row, std::size_t column) {
    return column < row.size() ? row[column] : std::string();
}

double Number(const Row& row, std::size_t column) {
    return std::stod(Field(row, column));
}

const Row* FindRow(const std::vector<Row>& rows, const std::function<bool(const Row&)>& match) {
    for (const Row& row : rows) {
        if (match(row)) {
            return &row;
        }
    }
    return nullptr;
}

// What the shipped tables promise a new player: coins at the start, per tap and per second, and the
// price and output of the first part's first upgrade.
struct Economy {
    double startCoins = 0;
    double tapCoins = 0;
    double baseRate = 0;
    int firstPartId = 0;
    double upgradePrice = 0;
    double upgradedPartRate = 0;
    int firstPartMaxLevel = 0;
};

// A new account buys ten levels a time.
constexpr int kUpgradeStep = 10;

Economy ReadEconomy() {
    Economy economy;
    const std::vector<Row> define = ReadTable("Define.txt");
    const auto defineValue = [&define](const std::string& id) {
        const Row* row = FindRow(define, [&id](const Row& r) { return Field(r, 1) == id; });
        return row != nullptr ? Number(*row, 3) : std::nan("");
    };
    const int role = static_cast<int>(defineValue("1"));
    economy.baseRate = defineValue("2");
    economy.startCoins = defineValue("3");

    // Coins per tap: the Effect of the tap skill's (Skill Type 3) level-0 row.
    const std::vector<Row> skills = ReadTable("Skill.txt");
    const std::vector<Row> effects = ReadTable("SkillEffect.txt");
    const Row* tapSkill = FindRow(skills, [](const Row& r) { return Field(r, 3) == "3"; });
    const Row* tapEffect = tapSkill == nullptr ? nullptr : FindRow(effects, [tapSkill](const Row& r) {
        return Field(r, 5) == Field(*tapSkill, 1) && Field(r, 6) == "0";
    });
    economy.tapCoins = tapEffect != nullptr ? Number(*tapEffect, 8) : std::nan("");

    // The first row of the part list: the starting role's first system, lowest Sort.
    const Row* part = nullptr;
    const std::vector<Row> culture = ReadTable("Culture.txt");
    for (const Row& r : culture) {
        if (static_cast<int>(Number(r, 3)) != role) {
            continue;
        }
        if (part == nullptr || Number(r, 4) < Number(*part, 4) ||
            (Number(r, 4) == Number(*part, 4) && Number(r, 11) < Number(*part, 11))) {
            part = &r;
        }
    }
    if (part == nullptr) {
        ADD_FAILURE() << "no part of role " << role;
        return economy;
    }
    economy.firstPartId = std::stoi(Field(*part, 1));
    economy.firstPartMaxLevel = std::stoi(Field(*part, 15));
    EXPECT_TRUE(Field(*part, 14).empty() || Field(*part, 14) == "0") << "the first part is not open";

    // The price of one level at level 0 is the band's C (C + A * 0 * 0 + B * 0), computed in float as
    // the game does and cut to whole coins; ten levels cost ten of it.
    const std::vector<Row> costs = ReadTable("CultureCost.txt");
    const Row* band = FindRow(costs, [part](const Row& r) {
        return Field(r, 3) == Field(*part, 17) && Number(r, 4) <= 0 && 0 <= Number(r, 5);
    });
    economy.upgradePrice =
        band != nullptr ? std::trunc(static_cast<float>(Number(*band, 8))) * kUpgradeStep : std::nan("");

    // Output: Production per level times the tune-up factor, which at tune-up level 0 multiplies
    // (1 + Effect / 10000) over the tune-up's rows of level 0 or less.
    double tuneUp = 1.0;
    const std::string systemPart = Field(*part, 4) + "_" + Field(*part, 10);
    if (const Row* skill = FindRow(skills, [&](const Row& r) {
            return Field(r, 3) == "4" && static_cast<int>(Number(r, 4)) == role && Field(r, 5) == systemPart;
        })) {
        for (const Row& r : effects) {
            if (Field(r, 5) == Field(*skill, 1) && Number(r, 6) <= 0) {
                tuneUp *= 1.0 + Number(r, 8) / 10000.0;
            }
        }
    }
    economy.upgradedPartRate = Number(*part, 16) * kUpgradeStep * tuneUp;
    return economy;
}

double Coins(const nlohmann::json& account) {
    return account.value("CoinProduceTotal", 0.0) - account.value("CoinCostTotal", 0.0);
}

constexpr const char* kAccountKey = "Brumbix.ModuleData.1.1109";
constexpr int kTaps = 20;

// A new player taps the produce button, builds the first part once and lets the coins run; the coins
// and the part's level follow the shipped tables, and the next run picks up the same state.
TEST(MainScreenScriptTest, TapsAndTheFirstUpgradeEarnWhatTheTablesSayAndTheNextRunKeepsIt) {
    const Economy economy = ReadEconomy();
    ASSERT_GT(economy.upgradePrice, 0);
    ASSERT_LE(economy.upgradePrice, economy.startCoins) << "the first upgrade must be affordable at once";
    TempFolder data;
    TempFolder output;

    std::string script = "# the hall and its main window are up by then\nwait 4\n";
    for (int i = 0; i < kTaps; ++i) {
        // A tap a quarter of a second apart, as a player would.
        script += "tap ProduceBtn\nwait 0.25\n";
    }
    script += "tap Part_00/UpgradeBtn\nwait 10\n";
    const auto scriptFile = output.Path() / "play.txt";
    std::ofstream(scriptFile, std::ios::binary) << script;

    const std::vector<std::string> common = {"--headless", "--no-guide", "--data-dir", data.Path().string()};
    std::vector<std::string> args = common;
    args.insert(args.end(), {"--script", scriptFile.string()});
    const Outcome first = RunGame(args, output.Path());
    ASSERT_EQ(first.exitCode, 0) << first.err;

    const auto store = data.Path() / "Preferences.sqlite";
    const std::string partKey = "Brumbix.ModuleData.3." + std::to_string(economy.firstPartId);
    const nlohmann::json account = ReadSavedRecord(store, kAccountKey);
    const nlohmann::json part = ReadSavedRecord(store, partKey);
    EXPECT_EQ(part.value("CurrentLevel", -1), kUpgradeStep) << part.dump();
    // No boost ran, so every tick paid the plain rate.
    EXPECT_EQ(account.value("DoubleSpeedTime", -1), 0) << account.dump();
    EXPECT_EQ(account.value("ThreeSpeedTime", -1), 0) << account.dump();

    // Every coin tick also counts one second online, so the saved online time is the number of ticks.
    // Ticks before the upgrade paid the base rate, those after it the base rate plus the part's output:
    // coins = start + taps * tap - price + base * (ticks - after) + (base + part) * after.
    // The new rate takes hold a frame or two after the tap and the 10 s wait ends on a frame, so where the
    // tick's phase falls decides whether the ticks after it are 9, 10 or 11; the rest is exact.
    const auto ticks = account.value("OnlineTotalTime", std::int64_t{-1});
    const double earned = economy.startCoins + kTaps * economy.tapCoins - economy.upgradePrice;
    const double saved = Coins(account);
    bool matched = false;
    std::string expected;
    for (const std::int64_t after : {9, 10, 11}) {
        const double coins = earned + economy.baseRate * static_cast<double>(ticks - after) +
                             (economy.baseRate + economy.upgradedPartRate) * static_cast<double>(after);
        matched = matched || saved == coins;
        expected += " " + std::to_string(coins);
    }
    EXPECT_TRUE(matched) << "saved " << saved << ", expected one of" << expected << " (" << ticks
                         << " ticks)";

    // Back again: the same part level, on screen too, and no fewer coins.
    const auto again = output.Path() / "again.txt";
    std::ofstream(again, std::ios::binary)
        << "wait 3\nexpect Part_00/Progress \"Lv." << kUpgradeStep << "/" << economy.firstPartMaxLevel
        << "\"\nexpect Part_00/Produce \"" << economy.upgradedPartRate << "/s\"\n";
    args = common;
    args.insert(args.end(), {"--script", again.string()});
    const Outcome second = RunGame(args, output.Path());
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(ReadSavedRecord(store, partKey).value("CurrentLevel", -1), kUpgradeStep);
    EXPECT_GE(Coins(ReadSavedRecord(store, kAccountKey)), saved);
}

} // namespace
} // namespace brumbix::test
