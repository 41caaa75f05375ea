#include "e2e/GameRun.h"
#include "framework/core/json/JsonData.h"
#include "framework/core/setting/StoredForm.h"
#include "framework/core/utility/Common.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sstream>
#include <string>

namespace brumbix::test {
namespace {

const char* const kAccount = "Brumbix.ModuleData.1.1109";

void WriteValue(const std::filesystem::path& file, const std::string& key, const std::string& value) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(db, "UPDATE Preferences SET Value = ?1 WHERE Key = ?2", -1, &statement, nullptr),
        SQLITE_OK);
    sqlite3_bind_blob(statement, 1, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, key.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
    EXPECT_EQ(sqlite3_changes(db), 1);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// A value of the shipped Define table.
double Define(int id) {
    const char* source = std::getenv("BRUMBIX_SOURCE_DIR");
    std::ifstream table(std::filesystem::path(source != nullptr ? source : ".") /
                        "content/Tables/Define.txt");
    for (std::string line; std::getline(table, line);) {
        std::vector<std::string> fields;
        std::stringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) {
            fields.push_back(field);
        }
        if (fields.size() >= 4 && fields[1] == std::to_string(id)) {
            return std::stod(fields[3]);
        }
    }
    ADD_FAILURE() << "no Define " << id;
    return 0;
}

JsonData Account(const std::filesystem::path& store) {
    const auto values = ReadStore(store);
    const auto it = values.find(kAccount);
    return it != values.end() ? JsonData::parse(StoredForm::Read(it->second)) : JsonData::object();
}

double Coins(const JsonData& account) {
    return account.value("CoinProduceTotal", 0.0) - account.value("CoinCostTotal", 0.0);
}

// A player who has finished the tutorial plays a minute, quits and comes back two hours later: the
// welcome-back window offers the maximum offline time at the base production, and the plain claim saves
// it into the coins.
TEST(OffLineScriptTest, TwoHoursAwayAreWelcomedBackAndPaid) {
    TempFolder data;
    TempFolder output;
    const std::filesystem::path store = data.Path() / "Preferences.sqlite";
    const Outcome first =
        RunGame({"--headless", "--seconds", "5", "--data-dir", data.Path().string()}, output.Path());
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // The tutorial is not part of the game yet: the save says it was finished.
    JsonData account = Account(store);
    ASSERT_TRUE(account.contains("IsFinishGuide"));
    account["IsFinishGuide"] = true;
    WriteValue(store, kAccount, StoredForm::Write(account.dump()));
    const auto minute = output.Path() / "minute.txt";
    std::ofstream(minute, std::ios::binary) << "wait 60\n";
    const Outcome played = RunGame(
        {"--headless", "--data-dir", data.Path().string(), "--script", minute.string()}, output.Path());
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const double before = Coins(Account(store));

    // Nothing is built on a fresh save, so the production is the base rate.
    const double reward = Define(36) * Define(37) * Define(2) / 100.0;
    ASSERT_GT(reward, 0.0);
    const auto back = output.Path() / "back.txt";
    std::ofstream(back, std::ios::binary)
        << "wait 3\n"
        << "expect UIWelcomBackWindow/Panel/ResultNum \"" << Utility::Common::FormatNumber(reward) << "\"\n"
        << "expect UIWelcomBackWindow/Panel/TimeMax 02:00:00\n"
        << "screenshot " << (output.Path() / "welcome.png").string() << "\n"
        << "tap UIWelcomBackWindow/Panel/OkBtn\n"
        << "wait 1\n";
    const Outcome returned = RunGame({"--headless", "--data-dir", data.Path().string(), "--clock-offset",
                                      "7200", "--script", back.string()},
                                     output.Path());
    ASSERT_EQ(returned.exitCode, 0) << returned.out << returned.err;
    const double after = Coins(Account(store));
    // The reward, and the few seconds of production of the run itself.
    EXPECT_GE(after - before, reward);
    EXPECT_LE(after - before, reward + 10 * Define(2));
}

} // namespace
} // namespace brumbix::test
