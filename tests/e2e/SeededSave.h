#pragma once

#include "e2e/GameRun.h"
#include "framework/core/json/JsonData.h"
#include "framework/core/setting/StoredForm.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <vector>

namespace brumbix::test {

// A stored record read back as JSON; an empty object when there is none.
inline JsonData ReadRecord(const std::filesystem::path& store, const std::string& key) {
    const auto values = ReadStore(store);
    const auto it = values.find(key);
    return it != values.end() ? JsonData::parse(StoredForm::Read(it->second)) : JsonData::object();
}

// Stores the record at an existing key again, enciphered, to seed a save between two runs.
inline void WriteRecord(const std::filesystem::path& store, const std::string& key, const JsonData& record) {
    const std::string value = StoredForm::Write(record.dump());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(db, "UPDATE Preferences SET Value = ?1 WHERE Key = ?2", -1, &statement, nullptr),
        SQLITE_OK);
    sqlite3_bind_blob(statement, 1, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, key.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
    EXPECT_EQ(sqlite3_changes(db), 1) << key;
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// Sets one field of a stored record.
inline void SetField(const std::filesystem::path& store, const std::string& key, const std::string& field,
                     const JsonData& value) {
    JsonData record = ReadRecord(store, key);
    ASSERT_TRUE(record.contains(field)) << key << " " << field;
    record[field] = value;
    WriteRecord(store, key, record);
}

// The rows of a shipped table, split at tabs, the header left out.
inline std::vector<std::vector<std::string>> TableRows(const std::string& name) {
    const char* source = std::getenv("BRUMBIX_SOURCE_DIR");
    std::ifstream table(std::filesystem::path(source != nullptr ? source : ".") / "content/Tables" / name);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::vector<std::string> fields;
        std::stringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) {
            fields.push_back(field);
        }
        rows.push_back(std::move(fields));
    }
    return rows;
}

// A value of the shipped Define table.
inline double Define(int id) {
    for (const std::vector<std::string>& row : TableRows("Define.txt")) {
        if (row.size() >= 4 && row[1] == std::to_string(id)) {
            return std::stod(row[3]);
        }
    }
    ADD_FAILURE() << "no Define " << id;
    return 0;
}

// A save one upgrade away from the finished first vehicle: every quality-one part of role 1 at its
// maximum but the first, one level short, and the vehicle's level to match.
inline void SeedFirstVehicleOneUpgradeShort(const std::filesystem::path& store) {
    const std::string role = "Brumbix.ModuleData.5.1";
    int levels = 0;
    for (const std::vector<std::string>& row : TableRows("Culture.txt")) {
        if (row.size() < 16 || row[3] != "1" || std::stoi(row[15]) == 0) {
            continue;
        }
        const int max = std::stoi(row[15]);
        const bool first = levels == 0;
        const std::string key = "Brumbix.ModuleData.3." + row[1];
        SetField(store, key, "CurrentLevel", first ? max - 1 : max);
        SetField(store, key, "IsLock", false);
        levels += first ? max - 1 : max;
    }
    ASSERT_EQ(levels + 1, ReadRecord(store, role).value("MaxLevel", 0));
    SetField(store, role, "CurrentLevel", levels);
}

} // namespace brumbix::test
