// brumbix_saveedit STORE KEY FIELD VALUE [KEY FIELD VALUE]...
//
// Sets the top-level FIELD of the stored record at KEY (of a preferences store, Preferences.sqlite of a
// data folder) to VALUE, a JSON value, and stores the record enciphered again. The record must exist and
// be a JSON object; every edit is checked before any is written, so a bad one changes nothing.
#include "framework/core/setting/StoredForm.h"

#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

int Usage() {
    std::cerr << "usage: brumbix_saveedit STORE KEY FIELD VALUE [KEY FIELD VALUE]...\n";
    return 2;
}

// Returns true only when the key exists, its value deciphers and the text is a JSON object. The
// causes of failure are not told apart, so the caller has a single message for them.
bool ReadRecord(sqlite3* db, const std::string& key, nlohmann::json& record) {
    sqlite3_stmt* statement = nullptr;
    bool found = false;
    if (sqlite3_prepare_v2(db, "SELECT Value FROM Preferences WHERE Key = ?1", -1, &statement, nullptr) ==
        SQLITE_OK) {
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, 0));
            // Built with an explicit length, because enciphered bytes may contain nulls. SQLite
            // returns a null pointer for an empty blob, and the empty literal then stands in with
            // length 0.
            const std::string stored(data != nullptr ? data : "",
                                     static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
            try {
                // With exceptions turned off, bad JSON gives a discarded value, for which
                // is_object() is false. The catch below is for StoredForm::Read.
                record = nlohmann::json::parse(brumbix::StoredForm::Read(stored), nullptr, false);
                found = record.is_object();
            } catch (const std::exception&) {
                found = false;
            }
        }
    }
    // Finalizing a null statement does nothing, so this also serves the path where preparing
    // failed.
    sqlite3_finalize(statement);
    return found;
}

bool WriteRecord(sqlite3* db, const std::string& key, const nlohmann::json& record) {
    const std::string stored = brumbix::StoredForm::Write(record.dump());
    sqlite3_stmt* statement = nullptr;
    bool done = false;
    if (sqlite3_prepare_v2(db, "UPDATE Preferences SET Value = ?1 WHERE Key = ?2", -1, &statement, nullptr) ==
        SQLITE_OK) {
        sqlite3_bind_blob(statement, 1, stored.data(), static_cast<int>(stored.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, key.c_str(), -1, SQLITE_TRANSIENT);
        // An UPDATE that matches no row still ends with SQLITE_DONE, so the change count is what
        // shows that the record was there.
        done = sqlite3_step(statement) == SQLITE_DONE && sqlite3_changes(db) == 1;
    }
    sqlite3_finalize(statement);
    return done;
}

} // namespace

int main(int argc, char** argv) {
    // The store and at least one whole triple are needed, which makes the valid counts 5, 8, 11
    // and so on.
    if (argc < 5 || (argc - 2) % 3 != 0) {
        return Usage();
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::cerr << argv[1] << ": cannot be opened: " << sqlite3_errmsg(db) << "\n";
        // SQLite usually hands back a handle even when opening fails; it supplies the message
        // above and still has to be closed.
        sqlite3_close(db);
        return 1;
    }
    // Edits are gathered here and nothing is written until all arguments have passed, so any
    // return inside the loop leaves the store as it was.
    std::map<std::string, nlohmann::json> records;
    for (int i = 2; i + 2 < argc; i += 3) {
        const std::string key = argv[i];
        const nlohmann::json value = nlohmann::json::parse(argv[i + 2], nullptr, false);
        if (value.is_discarded()) {
            std::cerr << key << ": " << argv[i + 2] << " is not a JSON value\n";
            sqlite3_close(db);
            return 1;
        }
        // Each record is read once. Two edits of one key therefore build on each other: setting a
        // and then b on the same key writes one record holding both.
        if (!records.contains(key)) {
            nlohmann::json record;
            if (!ReadRecord(db, key, record)) {
                std::cerr << key << ": no stored record of that key\n";
                sqlite3_close(db);
                return 1;
            }
            records[key] = std::move(record);
        }
        // Replaces the field, or adds it when the record has none of that name.
        records[key][argv[i + 1]] = value;
    }
    // A failed write is reported and the remaining records are still tried; the exit status is
    // then 1.
    bool done = true;
    for (const auto& [key, record] : records) {
        if (!WriteRecord(db, key, record)) {
            std::cerr << key << ": not written: " << sqlite3_errmsg(db) << "\n";
            done = false;
        }
    }
    sqlite3_close(db);
    return done ? 0 : 1;
}
