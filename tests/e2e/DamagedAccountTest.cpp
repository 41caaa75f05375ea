#include "e2e/GameRun.h"
#include "framework/core/json/JsonData.h"
#include "framework/core/setting/StoredForm.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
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

// A returning player whose account record no longer reads keeps what was built: the account is rebuilt
// from what the record still gives, and the game goes on from the login, not from a new game.
TEST(DamagedAccountTest, APlayerWithADamagedAccountKeepsTheirGame) {
    TempFolder data;
    TempFolder output;
    const std::filesystem::path file = data.Path() / "Preferences.sqlite";
    const Outcome first =
        RunGame({"--headless", "--seconds", "20", "--data-dir", data.Path().string()}, output.Path());
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto before = ReadStore(file);
    ASSERT_TRUE(before.contains(kAccount));
    std::string text = StoredForm::Read(before.at(kAccount));
    const JsonData account = JsonData::parse(text);
    // One byte changed near the end: the record is no longer JSON, but the coins before it still read.
    const std::size_t colon = text.rfind(':');
    ASSERT_NE(colon, std::string::npos);
    text[colon] = ';';
    WriteValue(file, kAccount, StoredForm::Write(text));

    const Outcome second =
        RunGame({"--headless", "--seconds", "5", "--data-dir", data.Path().string()}, output.Path());
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_NE(second.err.find("rebuilt"), std::string::npos) << second.err;
    EXPECT_NE(second.err.find("只有非首次登陆才能登陆打点"), std::string::npos) << second.err;
    EXPECT_NE(second.err.find("已经启动过"), std::string::npos) << second.err;

    const auto after = ReadStore(file);
    EXPECT_EQ(after.at("Quarantine." + std::string(kAccount)), StoredForm::Write(text));
    const JsonData rebuilt = JsonData::parse(StoredForm::Read(after.at(kAccount)));
    EXPECT_GE(rebuilt.at("CoinProduceTotal").get<double>(), account.at("CoinProduceTotal").get<double>());
    EXPECT_EQ(rebuilt.at("RegisterData"), account.at("RegisterData"));
    EXPECT_EQ(rebuilt.at("CurrentRoleId"), account.at("CurrentRoleId"));
    // The parts and skills were not made anew.
    for (const auto& [key, value] : before) {
        if (key.rfind("Brumbix.ModuleData.3.", 0) == 0 || key.rfind("Brumbix.ModuleData.11.", 0) == 0) {
            EXPECT_EQ(after.at(key), value) << key;
        }
    }
}

} // namespace
} // namespace brumbix::test
