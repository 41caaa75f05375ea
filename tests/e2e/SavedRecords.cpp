/*
 * Reads saved values from the Preferences table of a SQLite store for test checks. Query runs the
 * SQL and hands column 0 of each row to a callback, whose result decides whether to go on. A store
 * that cannot be opened, or SQL that fails to prepare, yields no rows, just as a missing key does.
 * The JSON readers decode each value with StoredForm::Read before parsing.
 */
#include "e2e/SavedRecords.h"

#include "framework/core/setting/StoredForm.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace brumbix::test {
namespace {

// Runs a query with one text parameter over the store, read only, a row at a time.
template <class Row>
void Query(const std::filesystem::path& store, const char* sql, const std::string& parameter, Row&& row) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(statement, 1, parameter.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                // SQLite owns this text and frees it on the next step or finalize, so the callback
                // has to copy what it keeps.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
                if (!row(text != nullptr ? text : "")) {
                    break;
                }
            }
        }
        sqlite3_finalize(statement);
    }
    // Needed after a failed open too, since SQLite usually hands back a handle even then.
    sqlite3_close(db);
}

} // namespace

std::optional<std::string> ReadPreference(const std::filesystem::path& store, const std::string& key) {
    std::optional<std::string> value;
    Query(store, "SELECT Value FROM Preferences WHERE Key = ?1", key, [&value](const char* text) {
        value = text;
        return false;
    });
    return value;
}

nlohmann::json ReadSavedRecord(const std::filesystem::path& store, const std::string& key) {
    const std::optional<std::string> text = ReadPreference(store, key);
    if (!text) {
        ADD_FAILURE() << "nothing saved under " << key;
        return nlohmann::json::object();
    }
    // Records are saved enciphered; read back they are the record's JSON.
    return nlohmann::json::parse(StoredForm::Read(*text), nullptr, false);
}

std::vector<nlohmann::json> ReadRecords(const std::filesystem::path& store, const std::string& prefix) {
    std::vector<nlohmann::json> records;
    // Comparing with substr takes "%" and "_" in the prefix literally, unlike LIKE.
    // "Brumbix.ModuleData.6." compares 21 characters, so its final dot keeps module 60 out.
    Query(store, "SELECT Value FROM Preferences WHERE substr(Key, 1, length(?1)) = ?1", prefix,
          [&records](const char* text) {
              // Text that does not parse is added as a discarded value instead of throwing.
              records.push_back(nlohmann::json::parse(StoredForm::Read(text), nullptr, false));
              return true;
          });
    return records;
}

} // namespace brumbix::test
