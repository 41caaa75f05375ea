#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace brumbix::test {

// Reading a finished run's saved game (`store`: its Preferences.sqlite) as the tests check it.

// One saved value as stored, if there is one.
std::optional<std::string> ReadPreference(const std::filesystem::path& store, const std::string& key);
// One saved record read back as JSON; a test failure and an empty object when nothing is saved there.
nlohmann::json ReadSavedRecord(const std::filesystem::path& store, const std::string& key);
// Every saved record whose key starts with `prefix`, read back as JSON.
std::vector<nlohmann::json> ReadRecords(const std::filesystem::path& store, const std::string& prefix);

} // namespace brumbix::test
