// brumbix_saveseed STORE KEY PATCH...
//
// Merges each PATCH (a JSON object) into the record saved under KEY in a preferences store
// (Preferences.sqlite of a data folder) and saves it back enciphered, as the game would have saved it:
// a game can so be staged further than a script plays it in a few seconds (a finished vehicle, coins).
// The record must be there already; the game must not be running.
#include "framework/core/setting/StoredForm.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <string>

namespace {

int Fail(const std::string& message) {
    std::cerr << "brumbix_saveseed: " << message << "\n";
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: brumbix_saveseed STORE KEY PATCH...\n";
        return 2;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return Fail(std::string(argv[1]) + ": cannot be opened");
    }
    const std::string key = argv[2];
    std::string stored;
    sqlite3_stmt* read = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT Value FROM Preferences WHERE Key = ?1", -1, &read, nullptr) ==
        SQLITE_OK) {
        sqlite3_bind_text(read, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(read) == SQLITE_ROW && sqlite3_column_text(read, 0) != nullptr) {
            stored = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
        }
    }
    sqlite3_finalize(read);
    if (stored.empty()) {
        sqlite3_close(db);
        return Fail("nothing saved under " + key);
    }
    nlohmann::json record;
    try {
        record = nlohmann::json::parse(brumbix::StoredForm::Read(stored));
        for (int i = 3; i < argc; ++i) {
            record.merge_patch(nlohmann::json::parse(argv[i]));
        }
    } catch (const std::exception& e) {
        sqlite3_close(db);
        return Fail(key + ": " + e.what());
    }
    const std::string value = brumbix::StoredForm::Write(record.dump());
    sqlite3_stmt* write = nullptr;
    bool done = false;
    if (sqlite3_prepare_v2(db, "UPDATE Preferences SET Value = ?2 WHERE Key = ?1", -1, &write, nullptr) ==
        SQLITE_OK) {
        sqlite3_bind_text(write, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_blob(write, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        done = sqlite3_step(write) == SQLITE_DONE && sqlite3_changes(db) == 1;
    }
    sqlite3_finalize(write);
    sqlite3_close(db);
    return done ? 0 : Fail("cannot save " + key);
}
