#pragma once

#include "host/Result.h"

#include <bitset>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace brumbix::host {

class Clock;

// Typed int, float and text values by key, kept in the writable folder. A value written is read back at
// once; Commit (once per frame, by the frame loop) makes every write since the last commit durable
// together, so the writes of one frame land all or none. Main thread only.
class PreferencesStore {
public:
    using Value = std::variant<int, float, std::string>;

    // In memory only: nothing is written anywhere.
    PreferencesStore();
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // Where a row that cannot be read is copied, unchanged, as text: this prefix and its key.
    static constexpr std::string_view QuarantinePrefix = "Quarantine.";

    // The store in `file`, created when missing. A file that SQLite cannot read as a store is moved
    // aside, stamped with the local time of `clock`, and a new one is started; when no file can be opened
    // at all the store keeps its values in memory only. Either way an Error line goes to the console. A
    // single row of an unknown kind or of the wrong type is skipped with an Error line and copied under
    // QuarantinePrefix + its key; the other rows load.
    static std::unique_ptr<PreferencesStore> Open(const std::filesystem::path& file);
    static std::unique_ptr<PreferencesStore> Open(const std::filesystem::path& file, const Clock& clock);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Makes every write so far durable now; false when they are not (they stay in memory, and the next
    // commit tries them again).
    bool Save();
    // The end-of-frame commit.
    void Commit();
    // While held, neither Commit nor Save writes anything: a change that spans frames (a prestige) lands
    // whole at the first commit after the release, or not at all.
    void HoldCommits(bool hold) { m_Held = hold; }
    bool CommitsHeld() const { return m_Held; }
    // Runs first in every commit, for writes a higher layer holds back to the end of the frame; empty: none.
    void SetBeforeCommit(std::function<void()> hook) { m_BeforeCommit = std::move(hook); }

    // True when the values live in a file (false for the in-memory store and after a failed open).
    bool IsPersistent() const { return m_Db != nullptr; }

private:
    struct Entry {
        Value value;
        bool present = true; // false: deleted, kept until the delete is committed
        bool dirty = false;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    // Why the rows could not be read, with SQLite's code (0 when the query would not even prepare).
    struct ReadFailure {
        std::string reason;
        int code = 0;
    };

    explicit PreferencesStore(sqlite3* db);
    // The failure when the rows are not a store's.
    [[nodiscard]] Result<void, ReadFailure> Load();
    void SetAside(std::string key, sqlite3_stmt* row, std::string_view reason);
    bool Prepare();
    void CloseDb();
    const Value* Find(std::string_view key) const;
    template <typename T>
    void Set(std::string_view key, T value);
    bool Write();
    bool WriteMakingRoom();
    void ReportFailure();
    void ReportSession() const;

    Entries m_Values;
    std::function<void()> m_BeforeCommit;
    std::vector<Entries::iterator> m_Dirty; // entries changed since the last commit, each once
    bool m_DeleteAll = false;               // DeleteAll since the last commit
    bool m_Held = false;
    sqlite3* m_Db = nullptr;
    sqlite3_stmt* m_Begin = nullptr;
    sqlite3_stmt* m_CommitTx = nullptr;
    sqlite3_stmt* m_Rollback = nullptr;
    sqlite3_stmt* m_Upsert = nullptr;
    sqlite3_stmt* m_Delete = nullptr;
    sqlite3_stmt* m_Clear = nullptr;
    // Failed commits: each kind (SQLite's primary code) is reported once, the count at shutdown.
    std::bitset<256> m_Reported;
    int m_FailedCommits = 0;
    bool m_Failing = false;
    bool m_MadeRoom = false;  // a full disk was got round once: said once
    int m_CheckpointWait = 0; // failed full-disk commits to go before the next checkpoint
    int m_WriteCode = 0;
    std::string m_WriteError;
};

} // namespace brumbix::host
