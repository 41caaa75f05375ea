#include "e2e/GameRun.h"
#include "framework/core/json/JsonData.h"
#include "framework/core/setting/StoredForm.h"
#include "support/KillRounds.h"
#include "support/TempFolder.h"

#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sqlite3.h>
#include <string>
#include <thread>
#include <vector>

namespace brumbix::test {
namespace {

const char* const kAccount = "Brumbix.ModuleData.1.1109";
const char* const kFirstPrestige = "Brumbix.ModuleData.14.0";
const char* const kBuiltPart = "Brumbix.ModuleData.3.1106";
const char* const kBackup = "Backup";
const char* const kOffLine = "Brumbix.ModuleData.9.0";

// The first vehicle's parts of system 1 with their number of unlock conditions.
const std::map<int, int> kPartConditions = {{1102, 1}, {1103, 1}, {1104, 1}, {1105, 2}, {1106, 1},
                                            {1107, 1}, {1108, 2}, {1109, 1}, {1110, 3}};

std::string Key(int module, int id) {
    return "Brumbix.ModuleData." + std::to_string(module) + "." + std::to_string(id);
}

JsonData Record(const std::map<std::string, std::string>& store, const std::string& key) {
    const auto it = store.find(key);
    return it == store.end() ? JsonData() : JsonData::parse(StoredForm::Read(it->second));
}

void WriteValues(const std::filesystem::path& file, const std::map<std::string, JsonData>& records) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    for (const auto& [key, record] : records) {
        const std::string value = StoredForm::Write(record.dump());
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE Preferences SET Value = ?1 WHERE Key = ?2", -1, &statement,
                                     nullptr),
                  SQLITE_OK);
        sqlite3_bind_blob(statement, 1, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, key.c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        EXPECT_EQ(sqlite3_changes(db), 1) << key;
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
}

// Now in UTC, as a record's date.
std::string UtcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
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

// Every run saves the time it quits, and the next one shows the welcome back when it starts two seconds or
// more after that, which a slow build can take between runs; its window would take the script's taps.
void NoTimeAway(const std::filesystem::path& file) {
    JsonData offLine = Record(ReadStore(file), kOffLine);
    ASSERT_TRUE(offLine.is_object());
    offLine["Rewarded"] = true;
    offLine["LastOffLineTime"] = "2099-01-01T00:00:00+00:00";
    WriteValues(file, {{kOffLine, offLine}});
}

// A returning player past the tutorial, with 5 million coins made and every part of the first vehicle's
// system 1 unlocked, back the same day with today's login reward collected: a prestige now is worth 0.22.
void SeedPrestigeReady(const TempFolder& data, const TempFolder& output) {
    const Outcome first =
        RunGame({"--headless", "--seconds", "2", "--data-dir", data.Path().string()}, output.Path());
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const std::filesystem::path file = data.Path() / "Preferences.sqlite";
    const auto store = ReadStore(file);
    std::map<std::string, JsonData> changed;
    JsonData account = Record(store, kAccount);
    ASSERT_TRUE(account.is_object());
    account["IsFinishGuide"] = true;
    account["CoinProduceTotal"] = 5e6;
    changed[kAccount] = account;
    for (const auto& [id, conditions] : kPartConditions) {
        JsonData part = Record(store, Key(3, id));
        ASSERT_TRUE(part.is_object()) << id;
        part["IsLock"] = false;
        part["FinishList"] = JsonData::array();
        for (int i = 0; i < conditions; ++i) {
            part["FinishList"].push_back(i);
        }
        changed[Key(3, id)] = part;
    }
    WriteValues(file, changed);
    NoTimeAway(file);
    const Outcome collected = Play(data, output,
                                   "wait 3\n"
                                   "tap UIEveryDayWindow/Panel/OkBtn\n"
                                   "wait 1\n"
                                   "tap UIGetItemWindow/Panel/OkBtn\n"
                                   "wait 0.5\n");
    ASSERT_EQ(collected.exitCode, 0) << collected.err;
    // That run saved its quitting time: cleared again, as the next run may start seconds later.
    NoTimeAway(file);
}

const char* const kPrestige = "wait 3\n"
                              "expect UIMainWindow/Top/PrestigeTotal 1.00X\n"
                              "expect UIMainWindow/LeftColumn/PrestigeBtn/PrestigeNext 1.22X\n"
                              "tap UIMainWindow/LeftColumn/PrestigeBtn\n"
                              // Long enough for its template to load on a loaded machine too.
                              "wait 1.5\n"
                              "expect UIPrestigeWindow/Panel/Info/Num \"Prestiges so far: 0\"\n"
                              "expect UIPrestigeWindow/Panel/Info/Des \"This prestige: x1.22\"\n"
                              "expect UIPrestigeWindow/Panel/Info/Preview \"Multiplier afterwards: x1.22\"\n"
                              "tap UIPrestigeWindow/Panel/OkBtn\n"
                              "wait 0.3\n"
                              "tap UIPrestigeWindow/Panel/Confirm/LeftBtn\n";

TEST(PrestigeScriptTest, APrestigeStartsANewGameThatProducesWithItsMultiplier) {
    TempFolder data;
    TempFolder output;
    SeedPrestigeReady(data, output);
    const std::filesystem::path file = data.Path() / "Preferences.sqlite";

    const Outcome run = Play(data, output,
                             std::string(kPrestige) + "wait 8\n"
                                                      "expect UIMainWindow/Top/PrestigeTotal 1.22X\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto store = ReadStore(file);
    const JsonData prestige = Record(store, kFirstPrestige);
    ASSERT_TRUE(prestige.is_object());
    EXPECT_NEAR(prestige.at("value").get<double>(), 0.22, 1e-9);
    EXPECT_FALSE(store.contains("Brumbix.ModuleData.14.1"));
    EXPECT_EQ(store.at(kBackup), "") << "restored and blanked";
    // Kept: the player is past the tutorial. Reset: the parts and the coins.
    const JsonData account = Record(store, kAccount);
    EXPECT_TRUE(account.at("IsFinishGuide").get<bool>());
    EXPECT_LT(account.at("CoinProduceTotal").get<double>(), 1e6);
    EXPECT_TRUE(Record(store, kBuiltPart).at("IsLock").get<bool>());
    EXPECT_EQ(Record(store, Key(5, 1)).at("Id").get<int>(), 1);

    // The next run produces with the multiplier: 1.22 times the base of a new game.
    NoTimeAway(file);
    const Outcome next = Play(data, output, "wait 2\nexpect UIMainWindow/Top/PrestigeTotal 1.22X\n");
    ASSERT_EQ(next.exitCode, 0) << next.err;
    TempFolder fresh;
    const Outcome plain = Play(fresh, output, "wait 2\n");
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    // The frame built up on both, so that whole coins a second show the factor.
    for (const TempFolder* folder : {&data, &fresh}) {
        const std::filesystem::path store = folder->Path() / "Preferences.sqlite";
        JsonData frame = Record(ReadStore(store), Key(3, 1101));
        ASSERT_TRUE(frame.is_object());
        frame["CurrentLevel"] = 150;
        WriteValues(store, {{Key(3, 1101), frame}});
        NoTimeAway(store);
    }
    const auto speedOf = [&](const TempFolder& folder, const std::string& script) {
        const double start = Record(ReadStore(folder.Path() / "Preferences.sqlite"), kAccount)
                                 .at("CoinProduceTotal")
                                 .get<double>();
        const Outcome timed = Play(folder, output, script);
        EXPECT_EQ(timed.exitCode, 0) << timed.err;
        return Record(ReadStore(folder.Path() / "Preferences.sqlite"), kAccount)
                   .at("CoinProduceTotal")
                   .get<double>() -
               start;
    };
    const double boosted = speedOf(data, "wait 20.5\n");
    const double base = speedOf(fresh, "wait 20.5\n");
    ASSERT_GT(base, 0);
    EXPECT_NEAR(boosted / base, 1.22, 0.02) << boosted << " against " << base;
}

// A prestige killed at any moment leaves the save as it was before it or as it is after it, never
// between: the parts are all built with no prestige record, or all gone with it.
TEST(PrestigeScriptTest, APrestigeKilledAtAnyMomentLeavesTheSaveBeforeOrAfterIt) {
    TempFolder seeded;
    TempFolder output;
    SeedPrestigeReady(seeded, output);
    const std::filesystem::path seedFile = seeded.Path() / "Preferences.sqlite";
    const std::string script = std::string(kPrestige) + "wait 8\n";
    std::ofstream(output.Path() / "prestige.txt", std::ios::binary) << script;

    // How long a whole prestige takes here, to spread the kills over it.
    TempFolder timing;
    std::filesystem::copy_file(seedFile, timing.Path() / "Preferences.sqlite");
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(Play(timing, output, script).exitCode, 0);
    const auto span =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    int before = 0;
    int after = 0;
    const int rounds = KillRounds(20);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempFolder data;
        std::filesystem::copy_file(seedFile, data.Path() / "Preferences.sqlite");
        const int pid = StartGame({"--headless", "--data-dir", data.Path().string(), "--script",
                                   (output.Path() / "prestige.txt").string()},
                                  output.Path());
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(
            std::uniform_int_distribution<long>(0, static_cast<long>(span.count()) + 50)(random)));
        kill(pid, SIGKILL);
        FinishGame(pid, output.Path());

        const auto store = ReadStore(data.Path() / "Preferences.sqlite");
        for (const auto& [key, value] : store) {
            ASSERT_NE(key.rfind("Quarantine.", 0), 0u) << key;
        }
        const JsonData prestige = Record(store, kFirstPrestige);
        const JsonData part = Record(store, kBuiltPart);
        ASSERT_TRUE(part.is_object()) << "the parts are there, before or after";
        ASSERT_TRUE(Record(store, kAccount).is_object());
        const auto backup = store.find(kBackup);
        EXPECT_TRUE(backup == store.end() || backup->second.empty()) << "no prestige is left half done";
        if (prestige.is_object()) {
            EXPECT_TRUE(part.at("IsLock").get<bool>()) << "after: a new game";
            ++after;
        } else {
            EXPECT_FALSE(part.at("IsLock").get<bool>()) << "before: as it was built";
            ++before;
        }
    }
    std::cout << "killed before the prestige " << before << " times, after it " << after << " times\n";
}

// An open limited gift taken by video pays twice its time travel, and a gift box opened by video pays its
// prize; both through the test advert.
TEST(PrestigeScriptTest, AGiftAndABoxAreOpenedByAdvert) {
    TempFolder data;
    TempFolder output;
    SeedPrestigeReady(data, output);
    const std::filesystem::path file = data.Path() / "Preferences.sqlite";
    JsonData gift = Record(ReadStore(file), Key(18, 10020));
    ASSERT_TRUE(gift.is_object());
    gift["GiftStatus"] = 2;
    gift["OpenTime"] = UtcNow();
    gift["GiftPartId"] = 1103;
    WriteValues(file, {{Key(18, 10020), gift}});

    const Outcome run = Play(data, output,
                             // The gift on offer opens by itself when the hall starts; a tap on its
                             // button would race that opening.
                             "wait 4\n"
                             "expect UIProfitWindow/Panel/Profit/Num x7.2K\n"
                             "tap UIProfitWindow/Panel/VideoBtn\n"
                             "wait 1\n"
                             "expect TestAdvertSheet/Title \"Test advert\"\n"
                             "wait 6\n"
                             "tap UITimeTravelGetWindow/Panel/OkBtn\n"
                             "wait 24\n"
                             "tap UIBoxFloatWindow/Root/BoxBtn\n"
                             "wait 0.5\n"
                             "expect UIBoxWindow/Panel/NameDown \"Watch a video to open it!\"\n"
                             "tap UIBoxWindow/Panel/OpenBtn\n"
                             "wait 1\n"
                             "expect TestAdvertSheet/Title \"Test advert\"\n"
                             "wait 6\n"
                             "tap UIBoxWindow/Panel/OkBtn\n"
                             "wait 1\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto store = ReadStore(file);
    EXPECT_EQ(Record(store, Key(18, 10020)).at("GiftStatus").get<int>(), 3);
    int fromGift = 0;
    int fromBox = 0;
    for (const auto& [key, value] : store) {
        if (key.rfind("Brumbix.ModuleData.6.", 0) != 0) {
            continue;
        }
        const JsonData item = JsonData::parse(StoredForm::Read(value));
        if (item.at("Source").get<int>() == 8) {
            EXPECT_EQ(item.at("ItemID").get<int>(), 101);
            EXPECT_EQ(item.at("ItemCount").get<std::uint64_t>(), 14400u);
            ++fromGift;
        } else if (item.at("Source").get<int>() == 4) {
            ++fromBox;
        }
    }
    EXPECT_EQ(fromGift, 1);
    EXPECT_EQ(fromBox, 1);
}

} // namespace
} // namespace brumbix::test
