/*
 * Keeps typed preferences in memory and mirrors them to an SQLite file. Getters read the map
 * m_Values alone; setters and deletes change it and list the changed entries in m_Dirty, which
 * Commit writes in one transaction. A failed commit leaves the marks in place, so the next one
 * tries the same changes again. Open checks the file, moves a broken one aside and falls back to a
 * store without a database; statements must be prepared before anything is written. m_Dirty holds
 * iterators into m_Values, so it has to be cleared before the map is.
 */
#include "host/PreferencesStore.h"

#include "host/CivilTime.h"
#include "host/Clock.h"
#include "host/Console.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <sqlite3.h>
#include <system_error>
#include <type_traits>

namespace brumbix::host {
namespace {

// Marks a database as ours, so that another program's database is never taken for a store.
constexpr int kApplicationId = 0x42525856;

// These numbers are written to the Kind column, so changing one would make existing rows read as
// another type. Load accepts 0 to 2, and a new kind needs that range widened too.
enum class Kind { Int = 0, Float = 1, Text = 2 };

// About a second of frames.
constexpr int kCommitsBetweenCheckpoints = 60;

// Decides the fate of the file: NotAStore lets Open move it aside and start anew, Failed leaves it
// untouched and keeps values in memory.
enum class OpenOutcome { NotAStore, Failed };

struct OpenedDatabase {
    sqlite3* db = nullptr;
    bool fresh = false; // an empty database, made a store just now
};

struct OpenFailure {
    OpenOutcome outcome = OpenOutcome::Failed;
    std::string reason;
};

// The low byte of an extended SQLite code is its primary code: SQLITE_CORRUPT_VTAB is 267, and 267
// & 0xff is 11, SQLITE_CORRUPT.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Failures of the moment or of the machine, not of the file's content.
bool IsPassing(int code) {
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_INTERRUPT:
        return true;
    default:
        return false;
    }
}

// Runs a statement that returns at most one value and hands back its first column as text.
int QueryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(stmt, 0);
            out = text != nullptr ? reinterpret_cast<const char*>(text) : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            // No row is a success with an empty text, which the caller cannot tell from a NULL or
            // empty value.
            out.clear();
            rc = SQLITE_OK;
        }
    }
    // Also reached when preparing failed; finalizing a null statement does nothing.
    sqlite3_finalize(stmt);
    return rc;
}

// The reason comes by value because text from sqlite3_errmsg belongs to the connection: it is
// copied before the close frees it.
Failure<OpenFailure> Fail(sqlite3* db, OpenOutcome outcome, std::string reason) {
    sqlite3_close_v2(db);
    return host::Fail(OpenFailure{outcome, std::move(reason)});
}

Failure<OpenFailure> FailWith(sqlite3* db, int rc) {
    // SQLite hands back a null connection when it has no memory for one; then the message can come
    // from the code alone.
    std::string reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return Fail(db, IsDamage(rc) ? OpenOutcome::NotAStore : OpenOutcome::Failed, std::move(reason));
}

bool IsEmptyFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0 && !ec;
}

// Opens the file and checks that it is a store (or an empty database that becomes one). Nothing is
// written to a file before it is known to be ours.
Result<OpenedDatabase, OpenFailure> OpenDatabase(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    // Opening does not yet read the content, so a file that is no database is found out by the
    // first query below. A failed open may still leave a connection, which FailWith closes.
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        return FailWith(db, rc);
    }
    sqlite3_extended_result_codes(db, 1);
    // Waits up to two seconds for another connection's lock before a statement gives SQLITE_BUSY.
    sqlite3_busy_timeout(db, 2000);

    std::string applicationId;
    std::string objects;
    if ((rc = QueryText(db, "PRAGMA application_id", applicationId)) != SQLITE_OK ||
        (rc = QueryText(db, "SELECT count(*) FROM sqlite_schema", objects)) != SQLITE_OK) {
        return FailWith(db, rc);
    }
    // Fresh needs both: no application id and no schema objects. A database with tables but id 0
    // belongs to some other program and is refused below.
    const bool fresh = applicationId == "0" && objects == "0";
    if (!fresh && applicationId != std::to_string(kApplicationId)) {
        return Fail(db, OpenOutcome::NotAStore, "not a preferences store");
    }
    if (!fresh) {
        std::string check;
        if ((rc = QueryText(db, "PRAGMA quick_check", check)) != SQLITE_OK) {
            return FailWith(db, rc);
        }
        // A sound database answers with the single row "ok"; otherwise the first row describes the
        // first problem found, and that goes into the reason.
        if (check != "ok") {
            return Fail(db, OpenOutcome::NotAStore, "damaged: " + check);
        }
        sqlite3_stmt* probe = nullptr;
        // Preparing is enough: SQLite looks up the table and its three columns at that point, so a
        // missing one fails here without any row being read.
        rc = sqlite3_prepare_v2(db, "SELECT Key, Kind, Value FROM Preferences LIMIT 0", -1, &probe, nullptr);
        sqlite3_finalize(probe);
        if (rc != SQLITE_OK) {
            const bool passing = IsPassing(rc);
            return Fail(db, passing ? OpenOutcome::Failed : OpenOutcome::NotAStore, sqlite3_errmsg(db));
        }
    }

    // A commit in WAL mode is one append to the log, synced before the commit returns: a kill (or a power
    // cut) at any moment leaves the whole transaction or none of it, and the next open recovers the log.
    std::string mode;
    if ((rc = QueryText(db, "PRAGMA journal_mode=WAL", mode)) != SQLITE_OK) {
        return FailWith(db, rc);
    }
    if (mode != "wal") {
        return Fail(db, OpenOutcome::Failed, "cannot switch to write-ahead logging (" + mode + ")");
    }
    if ((rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK) {
        return FailWith(db, rc);
    }
    if (fresh) {
        // Table and application id are set in one transaction: a kill in between leaves an empty
        // database, which the next open again sees as fresh. IF NOT EXISTS covers another process
        // that made the table after the check above.
        const std::string create = "BEGIN IMMEDIATE;"
                                   "CREATE TABLE IF NOT EXISTS Preferences(Key TEXT PRIMARY KEY NOT NULL,"
                                   " Kind INTEGER NOT NULL, Value) WITHOUT ROWID;"
                                   "PRAGMA application_id=" +
                                   std::to_string(kApplicationId) + ";COMMIT;";
        if ((rc = sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK) {
            return FailWith(db, rc);
        }
    }
    return OpenedDatabase{db, fresh};
}

std::string Stamp(const Clock& clock) {
    const CivilTime t = ToCivil(clock.LocalNowTicks());
    char text[32];
    std::snprintf(text, sizeof text, "%04d_%02d_%02d_%02d_%02d_%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link also counts as a taken name.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// Moves the file and its log files aside under a name no file has yet; never replaces anything.
bool MoveAside(const std::filesystem::path& file, const Clock& clock, std::filesystem::path& moved) {
    const std::string base = file.string() + ".broken-" + Stamp(clock);
    moved = base;
    // The log names are tested too, since a rename would replace a file already there. The first
    // clash gives the ending "-2", the next "-3".
    for (int n = 2; Exists(moved) || Exists(moved.string() + "-wal") || Exists(moved.string() + "-shm");
         ++n) {
        moved = base + "-" + std::to_string(n);
    }
    std::error_code ec;
    std::filesystem::rename(file, moved, ec);
    if (ec) {
        return false;
    }
    // The logs must go along under matching names: SQLite finds a log by its database's name, and
    // the log may hold commits that are not in the main file yet.
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path side = file.string() + suffix;
        if (Exists(side)) {
            std::filesystem::rename(side, moved.string() + suffix, ec);
            if (ec) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

PreferencesStore::PreferencesStore() = default;

PreferencesStore::PreferencesStore(sqlite3* db) : m_Db(db) {}

PreferencesStore::~PreferencesStore() {
    // The order matters: the report tells how this last commit went, and the commit needs the
    // statements that CloseDb finalizes. Commit also calls m_BeforeCommit, so whatever that
    // callback uses must still be alive here.
    Commit();
    ReportSession();
    CloseDb();
}

std::unique_ptr<PreferencesStore> PreferencesStore::Open(const std::filesystem::path& file) {
    return Open(file, Clock());
}

std::unique_ptr<PreferencesStore> PreferencesStore::Open(const std::filesystem::path& file,
                                                         const Clock& clock) {
    std::error_code ec;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    // A 0-byte file is a store that was never written or lost what it held; either way it starts anew.
    // (With its log beside it, it may still hold everything: that opens as usual.)
    const bool wasEmpty = IsEmptyFile(file) && !Exists(file.string() + "-wal");
    // The first round opens the file as it is; if it is broken it is moved aside, and the second
    // round creates a new store under the same name. A failure in the second round ends in memory
    // only.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Result<OpenedDatabase, OpenFailure> opened = OpenDatabase(file);
        OpenFailure result;
        if (!opened) {
            result = opened.error();
        } else {
            if (opened.value().fresh && wasEmpty && attempt == 0) {
                ConsolePrint(ConsoleLevel::Warning, "The preferences store " + file.string() +
                                                        " is an empty file (0 bytes); starting a new one.");
            }
            std::unique_ptr<PreferencesStore> store(new PreferencesStore(opened.value().db));
            const auto read = [&store]() -> Result<void, ReadFailure> {
                if (!store->Prepare()) {
                    // Message and code are read here, while the connection is open; both come from
                    // its most recent failed call.
                    return host::Fail(
                        ReadFailure{sqlite3_errmsg(store->m_Db), sqlite3_extended_errcode(store->m_Db)});
                }
                return store->Load();
            }();
            if (read) {
                return store;
            }
            // Only what the file holds makes it broken; a lock or a failing disk leaves it be.
            result = {IsPassing(read.error().code) ? OpenOutcome::Failed : OpenOutcome::NotAStore,
                      read.error().reason};
            // Load may already have queued copies of bad rows. Dropping them leaves the store's
            // destructor nothing to commit, and closing the database now lets the file be moved
            // aside.
            store->m_Dirty.clear();
            store->m_Values.clear();
            store->CloseDb();
        }
        if (result.outcome == OpenOutcome::Failed || attempt > 0) {
            ConsolePrint(ConsoleLevel::Error, "Cannot open the preferences store " + file.string() + ": " +
                                                  result.reason + "; values are kept in memory only.");
            return std::make_unique<PreferencesStore>();
        }
        std::filesystem::path moved;
        if (!MoveAside(file, clock, moved)) {
            ConsolePrint(ConsoleLevel::Error,
                         "The preferences store " + file.string() + " is broken (" + result.reason +
                             ") and cannot be moved aside; values are kept in memory only.");
            return std::make_unique<PreferencesStore>();
        }
        ConsolePrint(ConsoleLevel::Error, "The preferences store " + file.string() + " is broken (" +
                                              result.reason + "); moved it to " + moved.string() +
                                              " and started a new one.");
    }
    return std::make_unique<PreferencesStore>();
}

bool PreferencesStore::Prepare() {
    const auto prepare = [this](const char* sql, sqlite3_stmt** stmt) {
        return sqlite3_prepare_v3(m_Db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK;
    };
    // The chain stops at the first statement that fails, so the connection's error still describes
    // that one; those already prepared are finalized by CloseDb.
    return prepare("BEGIN IMMEDIATE", &m_Begin) && prepare("COMMIT", &m_CommitTx) &&
           prepare("ROLLBACK", &m_Rollback) &&
           prepare("INSERT INTO Preferences(Key, Kind, Value) VALUES(?1, ?2, ?3)"
                   " ON CONFLICT(Key) DO UPDATE SET Kind = excluded.Kind, Value = excluded.Value",
                   &m_Upsert) &&
           prepare("DELETE FROM Preferences WHERE Key = ?1", &m_Delete) &&
           prepare("DELETE FROM Preferences", &m_Clear);
}

Result<void, PreferencesStore::ReadFailure> PreferencesStore::Load() {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_Db, "SELECT Key, Kind, Value FROM Preferences", -1, &stmt, nullptr) !=
        SQLITE_OK) {
        return host::Fail(ReadFailure{});
    }
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        // The text is fetched before its byte count, so the count is that of the UTF-8 form; with
        // it, a key containing a zero byte is kept whole.
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        std::string key(keyText != nullptr ? keyText : "",
                        static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
        // Read before the value is fetched in any form, because SQLite leaves the type undefined
        // after a conversion.
        const int type = sqlite3_column_type(stmt, 2);
        const sqlite3_int64 kind = sqlite3_column_int64(stmt, 1);
        Value value;
        const char* fault = nullptr;
        if (sqlite3_column_type(stmt, 1) != SQLITE_INTEGER || kind < 0 || kind > 2) {
            fault = "a value of an unknown kind";
        } else if (static_cast<Kind>(kind) == Kind::Int) {
            const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
            if (type != SQLITE_INTEGER) {
                // The range test matters because SQLite integers have 64 bits: 2147483648 would
                // not survive the cast to int. When a fault is set, the value converted below is
                // not used.
                fault = "an integer stored as another type";
            } else if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                fault = "an integer beyond 32 bits";
            }
            value = static_cast<int>(v);
        } else if (static_cast<Kind>(kind) == Kind::Float) {
            // SQLite keeps a NaN as NULL.
            if (type != SQLITE_FLOAT && type != SQLITE_INTEGER && type != SQLITE_NULL) {
                fault = "a float stored as another type";
            }
            value = type == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                        : static_cast<float>(sqlite3_column_double(stmt, 2));
        } else {
            // Write stores texts as blobs; a value stored as SQL text is accepted too.
            if (type != SQLITE_BLOB && type != SQLITE_TEXT) {
                fault = "a text stored as another type";
            }
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, 2));
            value = std::string(bytes != nullptr ? bytes : "",
                                static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2)));
        }
        // A bad row costs its own key and not the whole store: loading goes on, and the key reads
        // as missing until it is set again.
        if (fault != nullptr) {
            SetAside(std::move(key), stmt, fault);
        } else if (auto it = m_Values.find(key); it == m_Values.end() || !it->second.dirty) {
            // A copy set aside while loading is newer than the row of the same key.
            m_Values.insert_or_assign(std::move(key), Entry{std::move(value)});
        }
    }
    if (rc != SQLITE_DONE) {
        // Read before finalizing, which may replace the message.
        ReadFailure failure{sqlite3_errmsg(m_Db), rc};
        sqlite3_finalize(stmt);
        return host::Fail(std::move(failure));
    }
    sqlite3_finalize(stmt);
    return {};
}

void PreferencesStore::SetAside(std::string key, sqlite3_stmt* row, std::string_view reason) {
    // The row stays in the file as it is; the copy is written with the next commit.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 2));
    // The view points into the current row and holds until the next step; SetString copies it in
    // time. A number is given as its text, so an out-of-range 3000000000 is kept as those ten
    // characters.
    const std::string_view raw(bytes != nullptr ? bytes : "",
                               static_cast<std::size_t>(sqlite3_column_bytes(row, 2)));
    const std::string aside = std::string(QuarantinePrefix) + key;
    SetString(aside, raw);
    ConsolePrint(ConsoleLevel::Error, "The preferences store holds " + std::string(reason) + " under " + key +
                                          "; it is skipped and a copy is kept under " + aside + ".");
}

void PreferencesStore::CloseDb() {
    // Statements go before the connection they belong to. Nulling everything lets the destructor
    // call this again after Open has done so, since SQLite ignores null here.
    for (sqlite3_stmt* stmt : {m_Begin, m_CommitTx, m_Rollback, m_Upsert, m_Delete, m_Clear}) {
        sqlite3_finalize(stmt);
    }
    m_Begin = m_CommitTx = m_Rollback = m_Upsert = m_Delete = m_Clear = nullptr;
    sqlite3_close_v2(m_Db);
    m_Db = nullptr;
}

const PreferencesStore::Value* PreferencesStore::Find(std::string_view key) const {
    auto it = m_Values.find(key);
    // An entry with present false is a deleted key still waiting for its commit, and reads as
    // missing. The pointer leads into the map and is good until that entry changes or goes.
    return it != m_Values.end() && it->second.present ? &it->second.value : nullptr;
}

int PreferencesStore::GetInt(std::string_view key, int defaultValue) const {
    const Value* v = Find(key);
    // Types are not converted: after SetFloat(key, 2.0f), GetInt returns the default. GetFloat and
    // GetString behave alike.
    const int* i = v != nullptr ? std::get_if<int>(v) : nullptr;
    return i != nullptr ? *i : defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* v = Find(key);
    const float* f = v != nullptr ? std::get_if<float>(v) : nullptr;
    return f != nullptr ? *f : defaultValue;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* v = Find(key);
    const std::string* s = v != nullptr ? std::get_if<std::string>(v) : nullptr;
    return s != nullptr ? *s : std::string(defaultValue);
}

template <typename T>
void PreferencesStore::Set(std::string_view key, T value) {
    auto it = m_Values.find(key);
    if (it == m_Values.end()) {
        if constexpr (std::is_same_v<T, std::string_view>) {
            it = m_Values.emplace(std::string(key), Entry{Value(std::string(value))}).first;
        } else {
            it = m_Values.emplace(std::string(key), Entry{Value(value)}).first;
        }
    } else {
        Value& stored = it->second.value;
        if constexpr (std::is_same_v<T, std::string_view>) {
            // Keeps the text's buffer, so that rewriting a value every frame allocates nothing.
            if (auto* text = std::get_if<std::string>(&stored)) {
                text->assign(value);
            } else {
                stored = std::string(value);
            }
        } else {
            stored = value;
        }
        // Revives a key deleted since the last commit: it is already in m_Dirty, and Write will
        // now upsert it instead of deleting it.
        it->second.present = true;
    }
    // The flag keeps an entry in the list once, so a key set 60 times between commits is written
    // once, with its last value. An equal value is marked as well.
    if (!it->second.dirty) {
        it->second.dirty = true;
        m_Dirty.push_back(it);
    }
}

void PreferencesStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void PreferencesStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

bool PreferencesStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void PreferencesStore::DeleteKey(std::string_view key) {
    auto it = m_Values.find(key);
    if (it == m_Values.end() || !it->second.present) {
        return;
    }
    // The entry stays in the map as a marker, because Write needs its key for the DELETE; Commit
    // erases it once that has succeeded. Deleting a key that never reached the file matches no row
    // and does no harm.
    it->second.present = false;
    if (!it->second.dirty) {
        it->second.dirty = true;
        m_Dirty.push_back(it);
    }
}

void PreferencesStore::DeleteAll() {
    // Cleared first, as its iterators point into m_Values. Earlier changes are dropped with the
    // values, while those made after this call are kept: Write empties the table before it writes
    // them.
    m_Dirty.clear();
    m_Values.clear();
    m_DeleteAll = true;
}

bool PreferencesStore::Save() {
    Commit();
    // True when nothing is left to write and there is a file to hold it. A store in memory only
    // gives false, and so does one that is held with changes waiting.
    return m_Db != nullptr && m_Dirty.empty() && !m_DeleteAll;
}

bool PreferencesStore::Write() {
    const auto run = [](sqlite3_stmt* stmt) {
        const int rc = sqlite3_step(stmt);
        // A statement has to be reset before it can run again; the result is taken first. None of
        // these statements returns rows, so SQLITE_DONE is the one good outcome.
        sqlite3_reset(stmt);
        return rc == SQLITE_DONE;
    };
    const auto fail = [this] {
        m_WriteCode = sqlite3_extended_errcode(m_Db);
        m_WriteError = sqlite3_errmsg(m_Db);
        return false;
    };
    // BEGIN IMMEDIATE takes the write lock at once, so a competing writer shows up here, before
    // any row is touched.
    if (!run(m_Begin)) {
        return fail();
    }
    bool ok = !m_DeleteAll || run(m_Clear);
    for (auto it = m_Dirty.begin(); ok && it != m_Dirty.end(); ++it) {
        const std::string& key = (*it)->first;
        const Entry& entry = (*it)->second;
        sqlite3_stmt* stmt = entry.present ? m_Upsert : m_Delete;
        // SQLITE_STATIC makes SQLite use the string in place. That holds because the map is not
        // changed until the statement has run, and the bindings are cleared afterwards.
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (entry.present) {
            if (const int* i = std::get_if<int>(&entry.value)) {
                sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Int));
                sqlite3_bind_int(stmt, 3, *i);
            } else if (const float* f = std::get_if<float>(&entry.value)) {
                sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Float));
                // Every float fits a double exactly, so the cast in Load gives back the same
                // value.
                sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
            } else {
                const std::string& text = std::get<std::string>(entry.value);
                sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Text));
                // A blob keeps the bytes as they are, including zero bytes and text that is not
                // valid UTF-8.
                sqlite3_bind_blob(stmt, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
        }
        ok = run(stmt);
        sqlite3_clear_bindings(stmt);
    }
    if (ok && run(m_CommitTx)) {
        return true;
    }
    // The error is recorded before the rollback, which would replace it. The rollback's own result
    // is ignored: SQLite may already have ended the transaction, as it can on a full disk.
    fail();
    run(m_Rollback);
    return false;
}

bool PreferencesStore::WriteMakingRoom() {
    if (Write()) {
        return true;
    }
    if ((m_WriteCode & 0xff) != SQLITE_FULL) {
        return false;
    }
    // A checkpoint reads and writes the whole log: after one that did not help, wait a while.
    if (m_CheckpointWait > 0) {
        // After a checkpoint that did not help, the next 60 commits that find the disk full stop
        // here, and the 61st tries a checkpoint again. The plain write above is still tried each
        // time.
        --m_CheckpointWait;
        return false;
    }
    // The log keeps every page written since the last checkpoint; copying it into the store and cutting
    // it to nothing may free the room that the write needs.
    const int code = m_WriteCode;
    // The second Write may fail in another way and overwrite both fields; the saved pair lets the
    // report name the full disk that started this.
    const std::string error = m_WriteError;
    if (sqlite3_wal_checkpoint_v2(m_Db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK &&
        Write()) {
        // Warns the first time only, as a disk that stays nearly full may need this again and
        // again.
        if (!m_MadeRoom) {
            m_MadeRoom = true;
            ConsolePrint(ConsoleLevel::Warning,
                         "The disk of the preferences store is full; made room by checkpointing its log.");
        }
        return true;
    }
    m_CheckpointWait = kCommitsBetweenCheckpoints;
    m_WriteCode = code;
    m_WriteError = error;
    return false;
}

void PreferencesStore::ReportFailure() {
    ++m_FailedCommits;
    m_Failing = true;
    // The low byte groups the extended codes, so different I/O errors share one report; the index
    // lies between 0 and 255.
    const int kind = m_WriteCode & 0xff;
    if (m_Reported[static_cast<std::size_t>(kind)]) {
        return;
    }
    m_Reported[static_cast<std::size_t>(kind)] = true;
    ConsolePrint(ConsoleLevel::Error, "Cannot write the preferences store (" + m_WriteError +
                                          "); the changes are kept in memory and tried again at every "
                                          "commit. Further failures of this kind are counted, not logged.");
}

void PreferencesStore::ReportSession() const {
    if (m_FailedCommits == 0) {
        return;
    }
    const std::string count = std::to_string(m_FailedCommits) + " commit(s) of the preferences store failed";
    // m_Failing tells how the last attempt to write ended: three failures followed by a good
    // commit give the warning with a count of 3, not the error.
    if (m_Failing) {
        ConsolePrint(ConsoleLevel::Error,
                     count + "; the last state was NOT saved: " + std::to_string(m_Dirty.size()) +
                         " change(s) since the last good commit are lost.");
    } else {
        ConsolePrint(ConsoleLevel::Warning, count + "; the last state was saved.");
    }
}

void PreferencesStore::Commit() {
    if (m_BeforeCommit) {
        // Runs before the test for changes, and even while the store is held, so that values it
        // sets go into this same commit. It must not call Commit or Save, which would call it
        // again without end.
        m_BeforeCommit();
    }
    // A pending DeleteAll counts as work even with no entry marked, since the table still has to
    // be emptied.
    if (m_Held || (m_Dirty.empty() && !m_DeleteAll)) {
        return;
    }
    // Without a database the write is skipped and the changes count as done, so the list does not
    // grow for the whole run.
    if (m_Db != nullptr && !WriteMakingRoom()) {
        // The values stay in memory and marked, so the next commit tries them again.
        ReportFailure();
        return;
    }
    m_Failing = false;
    for (auto it : m_Dirty) {
        if (it->second.present) {
            it->second.dirty = false;
        } else {
            // The deletion is now in the file, so the marker can go. Each entry is in the list
            // once, and the list is cleared right after, so no erased iterator is used again.
            m_Values.erase(it);
        }
    }
    m_Dirty.clear();
    m_DeleteAll = false;
}

} // namespace brumbix::host
