/*
 * Tests how PreferencesStore behaves when the disk runs full, by putting a SQLite file system
 * layer with a byte quota under it. SmallDisk wraps the default layer and passes calls on,
 * refusing writes that would grow the files past the quota. The tests save a first state, set the
 * quota to exactly what is in use, and go on writing. They then check what is kept in memory, what
 * is on disk, what is logged, and what happens at shutdown. The quota and the list of open files
 * are static, so one SmallDisk may exist at a time.
 */
#include "host/Console.h"
#include "host/PreferencesStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace brumbix::host {
namespace {

// A disk of limited room under SQLite: the default file system, except that a write which would take the
// files opened through it past the quota fails as a full disk does. Installed as the default for the
// length of a test.
class SmallDisk {
public:
    // Starts from a copy of the real layer, so entries not replaced here keep working as they did.
    SmallDisk() {
        s_Real = sqlite3_vfs_find(nullptr);
        m_Vfs = *s_Real;
        m_Vfs.zName = "brumbix-small-disk";
        // SQLite allocates this many bytes for each file it opens: the wrapper first, then the
        // real layer's own file object right behind it.
        m_Vfs.szOsFile = static_cast<int>(sizeof(File)) + s_Real->szOsFile;
        m_Vfs.xOpen = &Open;
        // The 1 makes it the default, so stores pick it up without naming it.
        sqlite3_vfs_register(&m_Vfs, 1);
    }
    ~SmallDisk() {
        sqlite3_vfs_unregister(&m_Vfs);
        // The quota is static and would otherwise carry over into the next test.
        s_Quota = -1;
    }
    // SQLite keeps the address of m_Vfs, so the object must stay where it was registered.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Bytes the open files may hold in all; -1 for no limit.
    static void SetQuota(sqlite3_int64 bytes) { s_Quota = bytes; }
    // Asks the real files for their sizes now, so growth and truncation both count. Closed files
    // are not included.
    static sqlite3_int64 Used() {
        sqlite3_int64 used = 0;
        for (File* file : s_Open) {
            sqlite3_int64 size = 0;
            file->real->pMethods->xFileSize(file->real, &size);
            used += size;
        }
        return used;
    }

private:
    struct File {
        // Must stay the first member: SQLite passes a pointer to it, and Of casts that pointer
        // back to the whole File.
        sqlite3_file base;
        // Points into the same allocation, just behind this struct, so it is not freed on its own.
        sqlite3_file* real;
    };

    static File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
    static sqlite3_file* Real(sqlite3_file* f) { return Of(f)->real; }

    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
        File* file = Of(f);
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        const int rc = s_Real->xOpen(s_Real, name, file->real, flags, outFlags);
        // A null method table tells SQLite that there is nothing to close.
        if (rc != SQLITE_OK || file->real->pMethods == nullptr) {
            file->base.pMethods = nullptr;
            return rc;
        }
        // One table is shared by all files and filled again at each open. The wrappers do not rely
        // on it to find the real methods; they go through Real for the file at hand.
        s_Methods = *file->real->pMethods;
        s_Methods.xClose = &Close;
        // This and the other forwarders swap in the inner file, because the real methods expect
        // their own object and not the wrapper.
        s_Methods.xRead = [](sqlite3_file* g, void* p, int n, sqlite3_int64 o) {
            return Real(g)->pMethods->xRead(Real(g), p, n, o);
        };
        s_Methods.xWrite = &Write;
        s_Methods.xTruncate = [](sqlite3_file* g, sqlite3_int64 n) {
            return Real(g)->pMethods->xTruncate(Real(g), n);
        };
        s_Methods.xSync = [](sqlite3_file* g, int flags) { return Real(g)->pMethods->xSync(Real(g), flags); };
        s_Methods.xFileSize = [](sqlite3_file* g, sqlite3_int64* n) {
            return Real(g)->pMethods->xFileSize(Real(g), n);
        };
        s_Methods.xLock = [](sqlite3_file* g, int l) { return Real(g)->pMethods->xLock(Real(g), l); };
        s_Methods.xUnlock = [](sqlite3_file* g, int l) { return Real(g)->pMethods->xUnlock(Real(g), l); };
        s_Methods.xCheckReservedLock = [](sqlite3_file* g, int* out) {
            return Real(g)->pMethods->xCheckReservedLock(Real(g), out);
        };
        s_Methods.xFileControl = [](sqlite3_file* g, int op, void* arg) {
            return Real(g)->pMethods->xFileControl(Real(g), op, arg);
        };
        s_Methods.xSectorSize = [](sqlite3_file* g) { return Real(g)->pMethods->xSectorSize(Real(g)); };
        s_Methods.xDeviceCharacteristics = [](sqlite3_file* g) {
            return Real(g)->pMethods->xDeviceCharacteristics(Real(g));
        };
        s_Methods.xShmMap = [](sqlite3_file* g, int region, int size, int extend, void volatile** p) {
            return Real(g)->pMethods->xShmMap(Real(g), region, size, extend, p);
        };
        s_Methods.xShmLock = [](sqlite3_file* g, int offset, int n, int flags) {
            return Real(g)->pMethods->xShmLock(Real(g), offset, n, flags);
        };
        s_Methods.xShmBarrier = [](sqlite3_file* g) { Real(g)->pMethods->xShmBarrier(Real(g)); };
        s_Methods.xShmUnmap = [](sqlite3_file* g, int del) {
            return Real(g)->pMethods->xShmUnmap(Real(g), del);
        };
        // No memory-mapped reads: every page goes through xRead and xWrite.
        s_Methods.iVersion = std::min(s_Methods.iVersion, 2);
        file->base.pMethods = &s_Methods;
        s_Open.push_back(file);
        return SQLITE_OK;
    }
    static int Close(sqlite3_file* f) {
        // Taken off the list before closing, so Used does not ask a closed file for its size.
        s_Open.erase(std::remove(s_Open.begin(), s_Open.end(), Of(f)), s_Open.end());
        return Real(f)->pMethods->xClose(Real(f));
    }
    static int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 offset) {
        sqlite3_int64 size = 0;
        Real(f)->pMethods->xFileSize(Real(f), &size);
        // Only bytes past the current end count. In a file of 4096 bytes, writing 4096 at offset 0
        // grows it by 0, at offset 2048 by 2048.
        const sqlite3_int64 growth = offset + n > size ? offset + n - size : 0;
        // Overwriting existing bytes passes even on a full disk, and growth up to exactly the
        // quota is allowed. A refused write leaves the file untouched.
        if (s_Quota >= 0 && growth > 0 && Used() + growth > s_Quota) {
            return SQLITE_FULL;
        }
        return Real(f)->pMethods->xWrite(Real(f), p, n, offset);
    }

    sqlite3_vfs m_Vfs{};
    static inline sqlite3_vfs* s_Real = nullptr;
    static inline sqlite3_io_methods s_Methods{};
    static inline std::vector<File*> s_Open;
    static inline sqlite3_int64 s_Quota = -1;
};

class PreferencesStoreFullDiskTest : public ::testing::Test {
protected:
    // May be called while another store is open; the tests use a second connection to see what has
    // really been committed.
    std::unique_ptr<PreferencesStore> Open() { return PreferencesStore::Open(File()); }
    std::filesystem::path File() const { return m_Folder.Path() / "Preferences.sqlite"; }
    int Count(ConsoleLevel level) const { return m_Log.Count(level); }
    // One frame of play: a few values rewritten.
    static void Frame(PreferencesStore& store, int frame) {
        // Eight values of 400 characters. The letter moves on with each frame ('b' for 1, 'c' for
        // 2), so consecutive frames really change every value.
        for (int key = 0; key < 8; ++key) {
            store.SetString("value." + std::to_string(key),
                            std::string(400, static_cast<char>('a' + frame % 26)));
        }
        store.SetInt("frame", frame);
    }

    // First member, so the small disk is registered before a test opens a store and goes last.
    SmallDisk m_Disk;
    test::TempFolder m_Folder;
    test::LogCapture m_Log;
};

TEST_F(PreferencesStoreFullDiskTest, FailedCommitsKeepTheirChangesAndLandWhenThereIsRoomAgain) {
    auto store = Open();
    Frame(*store, 1);
    ASSERT_TRUE(store->Save());
    // Leaves no spare byte: from here any write that lengthens a file fails.
    SmallDisk::SetQuota(SmallDisk::Used());

    // A growing value cannot fit and the log has nothing to give back: many frames fail, one line says so.
    for (int frame = 2; frame <= 60; ++frame) {
        Frame(*store, frame);
        // 4096 bytes longer each frame, from 8192 at frame 2 to 245760 at frame 60.
        store->SetString("grows", std::string(static_cast<std::size_t>(frame) * 4096, 'g'));
        store->Commit();
    }
    EXPECT_FALSE(store->Save());
    // The store still answers with the newest values although none of them reached the disk; the
    // second connection below sees frame 1.
    EXPECT_EQ(store->GetInt("frame"), 60);
    EXPECT_EQ(Count(ConsoleLevel::Error), 1);
    EXPECT_EQ(Open()->GetInt("frame"), 1);

    SmallDisk::SetQuota(-1);
    store->Commit();
    EXPECT_TRUE(store->Save());
    // Cleared before the reset, so the lines read next come from the shutdown alone.
    m_Log.Clear();
    store.reset();
    // The shutdown sums it up and says the last state was saved.
    const std::vector<test::LogLine> summary = m_Log.Lines();
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(summary[0].level, ConsoleLevel::Warning);
    // 59 commits for frames 2 to 60, and the failed Save.
    EXPECT_NE(summary[0].text.find("60 commit(s)"), std::string::npos) << summary[0].text;
    EXPECT_NE(summary[0].text.find("the last state was saved"), std::string::npos) << summary[0].text;
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("frame"), 60);
    EXPECT_EQ(reopened->GetString("grows").size(), 60u * 4096u);
}

TEST_F(PreferencesStoreFullDiskTest, AShutdownOnAFullDiskSaysTheLastStateWasLost) {
    auto store = Open();
    Frame(*store, 1);
    ASSERT_TRUE(store->Save());
    SmallDisk::SetQuota(SmallDisk::Used());
    // 65536 bytes on a disk with no room left, and this time the quota stays in force through the
    // shutdown.
    store->SetString("grows", std::string(64 * 1024, 'g'));
    EXPECT_FALSE(store->Save());
    m_Log.Clear();
    store.reset();
    const std::vector<test::LogLine> summary = m_Log.Lines();
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(summary[0].level, ConsoleLevel::Error);
    EXPECT_NE(summary[0].text.find("NOT saved"), std::string::npos) << summary[0].text;
    SmallDisk::SetQuota(-1);
    // The key was set in memory but did not reach the file.
    EXPECT_FALSE(Open()->HasKey("grows"));
}

TEST_F(PreferencesStoreFullDiskTest, AFullDiskIsGotRoundByCheckpointingTheLog) {
    {
        // The values are in the store file itself once its last connection closes.
        auto store = Open();
        Frame(*store, 1);
    }
    auto store = Open();
    // Rewriting the same values grows the log frame after frame.
    for (int frame = 2; frame <= 40; ++frame) {
        Frame(*store, frame);
        store->Commit();
    }
    // The "-wal" file is SQLite's write-ahead log. Its size is noted here to compare with later.
    const std::uintmax_t logBefore = std::filesystem::file_size(File().string() + "-wal");
    SmallDisk::SetQuota(SmallDisk::Used());
    m_Log.Clear();

    // The log cannot get longer, so these saves depend on moving its contents into the store file
    // and using its space again.
    for (int frame = 41; frame <= 50; ++frame) {
        Frame(*store, frame);
        ASSERT_TRUE(store->Save()) << "frame " << frame;
    }
    // Smaller than before, so the log was really cut and not just written over from its start.
    EXPECT_LT(std::filesystem::file_size(File().string() + "-wal"), logBefore);
    EXPECT_EQ(Count(ConsoleLevel::Error), 0);
    // Ten saves on a full disk, but a single warning.
    EXPECT_EQ(Count(ConsoleLevel::Warning), 1);
    SmallDisk::SetQuota(-1);
    EXPECT_EQ(Open()->GetInt("frame"), 50);
}

} // namespace
} // namespace brumbix::host
