#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace brumbix::host {

// Typed int, float and text values by key, kept in the writable folder. A value written is read back at
// once; Commit (once per frame, by the frame loop) makes every write since the last commit durable
// together, so the writes of one frame land all or none.
class PreferencesStore {
public:
    using Value = std::variant<int, float, std::string>;

    // In memory only: nothing is written anywhere.
    PreferencesStore();
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // The store in `file`, created when missing.
    static std::unique_ptr<PreferencesStore> Open(const std::filesystem::path& file);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Makes every write so far durable now.
    void Save();
    // The end-of-frame commit.
    void Commit();

private:
    std::map<std::string, Value, std::less<>> m_Values;
};

} // namespace brumbix::host
