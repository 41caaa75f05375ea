/*
 * Exercises the store by writing values, closing it and opening it again on the same file, then
 * looking at the values, the log and the folder. The fixture supplies a folder, a log capture and
 * a clock set to a known second, which makes the names of files moved aside predictable. Two
 * parameterised suites do damage first: one to the whole file, which must be moved aside
 * unchanged, the other to a single row, which must be copied under another key while the rest
 * loads. Some tests never call Commit and rely on the store writing its values when it is
 * destroyed.
 */
#include "host/PreferencesStore.h"

#include "host/CivilTime.h"
#include "host/Clock.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace brumbix::host {
namespace {

// A file that cannot be opened gives an empty string, the same as a file of 0 bytes.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream truncates the file and closes at the end of this statement, so the next
    // reader of the path finds the bytes written out.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Goes straight to SQLite, past the store, and creates the file when there is none. A failed
// ASSERT leaves only this helper; the calling test goes on.
void RunSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class PreferencesStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 2026-12-30 06:01:02 local, so that the name of a file moved aside is known.
        m_Clock.SetSource(std::make_unique<ManualClockSource>(FromCivil(2026, 12, 30, 6, 1, 2), 0));
    }

    std::unique_ptr<PreferencesStore> Open() { return PreferencesStore::Open(File(), m_Clock); }
    std::filesystem::path File() const { return m_Folder.Path() / "Preferences.sqlite"; }

    test::LogCapture m_Log;
    test::TempFolder m_Folder;
    Clock m_Clock;
};

TEST_F(PreferencesStoreTest, ValuesSurviveReopeningWithTheirKinds) {
    // The explicit length keeps all 4 bytes; without it the string would stop at the zero byte and
    // hold just "a".
    const std::string binary("a\0b\xff", 4);
    const std::string long300(300, 'x');
    {
        auto store = Open();
        ASSERT_TRUE(store->IsPersistent());
        store->SetInt("int", -7);
        store->SetInt("max", 2147483647);
        store->SetFloat("float", 0.1f);
        store->SetFloat("nan", std::nanf(""));
        store->SetString("empty", "");
        store->SetString("binary", binary);
        store->SetString("long", long300);
        store->SetString("中文 key", "值");
        // Pasted into SQL text, this key's quote would end the literal early; reading the value
        // back shows that the key is handled as data.
        store->SetString("quote'); DROP TABLE Preferences; --", "kept");
        // Read back at once, before any commit.
        EXPECT_EQ(store->GetInt("int"), -7);
        EXPECT_EQ(store->GetString("binary"), binary);
        store->Commit();
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("int"), -7);
    EXPECT_EQ(store->GetInt("max"), 2147483647);
    EXPECT_EQ(store->GetFloat("float"), 0.1f);
    // NaN is unequal even to itself, hence isnan; the default of 1 would show up here if the value
    // had not been found.
    EXPECT_TRUE(std::isnan(store->GetFloat("nan", 1.0f)));
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "default"), "");
    EXPECT_EQ(store->GetString("binary"), binary);
    EXPECT_EQ(store->GetString("long"), long300);
    EXPECT_EQ(store->GetString("中文 key"), "值");
    EXPECT_EQ(store->GetString("quote'); DROP TABLE Preferences; --"), "kept");
    // A value of another kind, or none, reads as the caller's default.
    EXPECT_EQ(store->GetInt("float", 5), 5);
    EXPECT_EQ(store->GetFloat("int", 2.5f), 2.5f);
    EXPECT_EQ(store->GetString("int", "d"), "d");
    EXPECT_EQ(store->GetInt("missing", 9), 9);
    EXPECT_TRUE(m_Log.Errors().empty());
}

TEST_F(PreferencesStoreTest, DeletesAndOverwritesPersistInTheOrderOfTheFrame) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetInt("c", 3);
        store->Commit();
        store->DeleteKey("a");
        store->SetString("b", "now text"); // another kind under the same key
        store->DeleteKey("c");
        store->SetInt("c", 33); // deleted and written again in one frame
        EXPECT_FALSE(store->HasKey("a"));
        store->Commit();
    }
    {
        auto store = Open();
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetString("b"), "now text");
        EXPECT_EQ(store->GetInt("c"), 33);
        store->DeleteAll();
        store->SetInt("after", 1); // written after DeleteAll in the same frame: kept
        EXPECT_FALSE(store->HasKey("b"));
        store->Save();
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(store->GetInt("after"), 1);
}

TEST_F(PreferencesStoreTest, ACommitLandsWhileTheStoreStaysOpen) {
    auto writer = Open();
    writer->SetInt("frame", 1);
    writer->Commit();
    writer->SetInt("frame", 2); // not committed: another reader must not see it yet
    // A second store on the same file while the first is still open: no value here would mean that
    // Commit waits for the close, and 2 that SetInt reaches the file at once.
    auto reader = Open();
    EXPECT_EQ(reader->GetInt("frame"), 1);
}

// make leaves a damaged file at the path it is given. It is a plain function pointer, so the
// lambdas in the table cannot capture anything.
struct BrokenCase {
    const char* name;
    void (*make)(const std::filesystem::path& file);
};

const BrokenCase kBrokenCases[] = {
    {"text", [](const std::filesystem::path& f) { WriteBytes(f, "not a database at all\n"); }},
    {"random bytes",
     [](const std::filesystem::path& f) {
         std::string bytes(8192, '\0');
         for (std::size_t i = 0; i < bytes.size(); ++i) {
             // Computed from the index, so every run damages the file alike: index 0 gives 0,
             // index 1 gives 2654435761 >> 13 = 324027, whose low byte is 187.
             bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
         }
         WriteBytes(f, bytes);
     }},
    {"another program's database",
     [](const std::filesystem::path& f) { RunSql(f, "CREATE TABLE Scores(Name TEXT, Points INTEGER)"); }},
    {"marked as a store but without its table",
     [](const std::filesystem::path& f) {
         RunSql(f, "PRAGMA application_id=1112692822; CREATE TABLE Other(x)");
     }},
    {"cut short",
     [](const std::filesystem::path& f) {
         {
             auto store = PreferencesStore::Open(f);
             for (int i = 0; i < 200; ++i) {
                 store->SetString("key" + std::to_string(i), std::string(500, 'v'));
             }
         }
         // The store is destroyed by now, so its 200 values of 500 characters, at least 100000
         // bytes, are in the file. Keeping the first half leaves a valid SQLite header with later
         // pages gone.
         const std::string bytes = ReadBytes(f);
         WriteBytes(f, bytes.substr(0, bytes.size() / 2));
     }},
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; otherwise it
// would dump the raw bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

class BrokenStoreTest : public PreferencesStoreTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenStoreTest, IsMovedAsideWithAnErrorAndANewStoreStarts) {
    GetParam().make(File());
    // SQLite keeps a write-ahead log and its index in these side files. With them gone, the main
    // file read below is all the store has to go by; removing one that does not exist is no error.
    for (const char* side : {"-wal", "-shm"}) {
        std::filesystem::remove(File().string() + side);
    }
    const std::string before = ReadBytes(File());
    // A case may have opened a store itself, so the log is emptied to make the count below cover
    // just the Open that follows.
    m_Log.Clear();

    auto store = Open();

    const std::filesystem::path moved = File().string() + ".broken-2026_12_30_06_01_02";
    ASSERT_TRUE(std::filesystem::exists(moved));
    // Compared inside EXPECT_TRUE, so a mismatch prints the short message and not thousands of
    // binary bytes.
    EXPECT_TRUE(ReadBytes(moved) == before) << "the broken file was changed";
    ASSERT_EQ(m_Log.Errors().size(), 1u);
    EXPECT_NE(m_Log.Errors()[0].find(moved.string()), std::string::npos) << m_Log.Errors()[0];
    ASSERT_TRUE(store->IsPersistent());
    store->SetInt("fresh", 1);
    // Closes the new store without Commit; the next line finds the value, so destruction wrote it.
    // The error count then shows that reopening the new file reports nothing more.
    store.reset();
    EXPECT_EQ(Open()->GetInt("fresh"), 1);
    EXPECT_EQ(m_Log.Errors().size(), 1u);
}

// Test names may hold only letters, digits and underscores, so "another program's database"
// becomes "another_program_s_database". Two cases whose names differ only in other characters
// would collide.
INSTANTIATE_TEST_SUITE_P(Files, BrokenStoreTest, ::testing::ValuesIn(kBrokenCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
});

struct RowCase {
    const char* name;
    const char* damage; // SQL run on the row of key "k"
    const char* copy;   // what the copy set aside holds
};

// The row starts as the integer 1, so cases that change just Kind expect the copy "1". 4294967296
// is 2 to the power 32: cut to 32 bits it would read as a plausible 0, so it has to be refused
// rather than narrowed.
const RowCase kRowCases[] = {
    {"a value of an unknown kind", "UPDATE Preferences SET Kind = 9 WHERE Key = 'k'", "1"},
    {"a kind that is not a number", "UPDATE Preferences SET Kind = 'int' WHERE Key = 'k'", "1"},
    {"an integer stored as text", "UPDATE Preferences SET Value = '12' WHERE Key = 'k'", "12"},
    {"an integer beyond 32 bits", "UPDATE Preferences SET Value = 4294967296 WHERE Key = 'k'", "4294967296"},
    {"a text stored as a number", "UPDATE Preferences SET Kind = 2, Value = 5 WHERE Key = 'k'", "5"},
    {"a float stored as text", "UPDATE Preferences SET Kind = 1, Value = 'half' WHERE Key = 'k'", "half"},
};

void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

class UnreadableRowTest : public PreferencesStoreTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(UnreadableRowTest, IsSetAsideAndTheRestLoads) {
    {
        auto store = Open();
        store->SetInt("k", 1);
        store->SetString("other", "kept");
        store->SetFloat("f", 2.5f);
    }
    RunSql(File(), GetParam().damage);
    m_Log.Clear();

    {
        auto store = Open();
        ASSERT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->GetString("other"), "kept");
        EXPECT_EQ(store->GetFloat("f"), 2.5f);
        // The damaged key counts as absent, so the game gets its default, while the old value
        // stays readable as text under the Quarantine prefix.
        EXPECT_FALSE(store->HasKey("k"));
        EXPECT_EQ(store->GetString("Quarantine.k"), GetParam().copy);
        ASSERT_EQ(m_Log.Errors().size(), 1u);
        EXPECT_NE(m_Log.Errors()[0].find("under k;"), std::string::npos) << m_Log.Errors()[0];
    }
    // One bad row must not cost the whole file: nothing may have been moved aside.
    for (const auto& entry : std::filesystem::directory_iterator(m_Folder.Path())) {
        EXPECT_EQ(entry.path().string().find(".broken-"), std::string::npos) << entry.path();
    }
    // The copy was written; the row itself is left as it was until the game writes the key again.
    auto store = Open();
    EXPECT_EQ(store->GetString("Quarantine.k"), GetParam().copy);
    // An ordinary write has to replace the damaged row, whatever its Kind or Value now holds, and
    // be readable after a reopen.
    store->SetInt("k", 7);
    store.reset();
    EXPECT_EQ(Open()->GetInt("k"), 7);
}

INSTANTIATE_TEST_SUITE_P(Rows, UnreadableRowTest, ::testing::ValuesIn(kRowCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
});

TEST_F(PreferencesStoreTest, AnEmptyFileStartsANewStoreWithAWarning) {
    WriteBytes(File(), "");
    auto store = Open();
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_TRUE(m_Log.Errors().empty());
    // Lines() includes warnings while Errors() does not, so together the checks demand exactly one
    // message, of the milder level.
    ASSERT_EQ(m_Log.Lines().size(), 1u);
    EXPECT_EQ(m_Log.Lines()[0].level, ConsoleLevel::Warning);
    EXPECT_NE(m_Log.Lines()[0].text.find("empty file"), std::string::npos) << m_Log.Lines()[0].text;
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".broken-2026_12_30_06_01_02"));
    store->SetInt("k", 1);
    store->Commit();
    m_Log.Clear();
    // While the writer is open the values may all be in its log, beside a main file of 0 bytes.
    EXPECT_EQ(Open()->GetInt("k"), 1);
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(PreferencesStoreTest, ASecondBrokenFileInTheSameSecondGetsItsOwnName) {
    WriteBytes(File(), "first broken file");
    Open().reset();
    // The first Open moved the broken file aside and started a new store under the old name; that
    // one has to go before the second broken file is planted.
    std::filesystem::remove(File());
    WriteBytes(File(), "second broken file");
    Open().reset();
    EXPECT_EQ(ReadBytes(File().string() + ".broken-2026_12_30_06_01_02"), "first broken file");
    EXPECT_EQ(ReadBytes(File().string() + ".broken-2026_12_30_06_01_02-2"), "second broken file");
}

TEST_F(PreferencesStoreTest, AnUnopenableFileKeepsValuesInMemoryAndTouchesNothing) {
    // SQLite cannot open a directory as a database. The store must then fall back to memory and
    // report it once, without renaming the folder as it would a broken file.
    std::filesystem::create_directory(File()); // a folder where the file should be
    auto store = Open();
    EXPECT_FALSE(store->IsPersistent());
    ASSERT_EQ(m_Log.Errors().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(File()));
    store->SetInt("k", 4);
    store->Commit();
    EXPECT_EQ(store->GetInt("k"), 4);
}

TEST(InMemoryPreferencesStoreTest, KeepsValuesWithoutAFile) {
    PreferencesStore store;
    store.SetInt("k", 1);
    // Deletes a value that was never committed, so Commit has to cope with a key that was both set
    // and removed since the last one.
    store.DeleteKey("k");
    store.Commit();
    EXPECT_FALSE(store.HasKey("k"));
    store.SetFloat("f", 1.5f);
    store.Commit();
    EXPECT_EQ(store.GetFloat("f"), 1.5f);
    EXPECT_FALSE(store.IsPersistent());
}

} // namespace
} // namespace brumbix::host
