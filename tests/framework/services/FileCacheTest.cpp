/*
 * The file manager and its per-kind caches work here on real files and a loopback HTTP server.
 * Loads answer through the callback built by Record, which appends image and tag to a shared list
 * in the order the answers arrive. A file already on disk is answered within the call, while a
 * missing image needs frames, which FramesUntil pumps. For clean-up, SetClock and Age fix the
 * current time and the files' ages, so expiry does not depend on how long a test runs.
 */
#include "framework/services/file/FileCache.h"

#include "framework/services/file/FileImage.h"
#include "framework/services/file/FileManager.h"
#include "framework/services/file/FileReference.h"
#include "support/FrameworkFixture.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace brumbix {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// 100-ns ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochTicks = 621355968000000000;

// One answer to a load: the image is borrowed and null after a failed fetch, and the tag is the
// user data given with the request.
struct Loaded {
    FileImage* image = nullptr;
    int tag = 0;
};

class FileCacheTest : public test::FrameworkFixture {
protected:
    void SetUp() override { FrameworkFixture::SetUp(); }

    // The callback holds the fixture's address and expects an int as user data; another type would
    // make any_cast throw.
    FileCache::LoadCallback Record() {
        return [this](FileImage* image, const std::any& userData) {
            loaded.push_back({image, std::any_cast<int>(userData)});
        };
    }

    static void Write(const fs::path& path, std::size_t bytes) {
        fs::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Age touches it.
        std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
    }

    // Sets the wall clock to `now` and the file's last write to `ageSeconds` before it.
    void SetClock(std::chrono::system_clock::time_point now) {
        // One millisecond is 10,000 ticks of 100 ns, so a time 2 ms after 1970 becomes
        // kUnixEpochTicks + 20,000.
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
        Host().WallClock().SetSource(std::make_unique<host::ManualClockSource>(kUnixEpochTicks + ms * 10000));
    }
    static void Age(const fs::path& path, std::chrono::system_clock::time_point now,
                    std::chrono::seconds age) {
        // The file clock may count from another epoch, hence the conversion. Call this after
        // Write, because writing sets the time anew.
        fs::last_write_time(path, std::chrono::file_clock::from_sys(now - age));
    }

    // Tests the condition before the first frame, so a finished state costs none. The limit of 10
    // s runs on the steady clock, which SetClock does not change; on timeout the result is false
    // and the caller's assertion fails instead of the test hanging.
    bool FramesUntil(const std::function<bool()>& finished) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!finished()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            Frame();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    test::LoopbackHttpServer server;
    std::vector<Loaded> loaded;
    test::LogCapture log;
};

TEST_F(FileCacheTest, InitializeMakesOneFolderPerKindUnderTheWritableFolder) {
    FileManager& files = GameEntry::File();
    files.Initialize();
    const std::string root = Host().Paths().writable.string() + "/";
    struct Case {
        EFileType type;
        std::string folder;
    };
    const Case cases[] = {
        {EFileType::Log, "Logs/"},       {EFileType::Image, "Image/"},   {EFileType::Voice, "Voice/"},
        {EFileType::DBData, "Data/"},    {EFileType::Bundle, "Bundle/"}, {EFileType::None, ""},
        {static_cast<EFileType>(9), ""},
    };
    for (const Case& c : cases) {
        // A kind without a folder gives an empty path, not the bare root, so callers can tell it
        // from a usable one.
        const std::string expected = c.folder.empty() ? "" : root + c.folder;
        EXPECT_EQ(files.GetFileRootPath(c.type), expected) << EFileTypeName(c.type);
        if (!c.folder.empty()) {
            EXPECT_TRUE(fs::is_directory(expected)) << expected;
            EXPECT_EQ(files.Cache(c.type)->FileDir(), expected);
        }
    }
    // The key does not show in the file name: it becomes 32 hex digits directly in the kind's
    // folder, with no extension.
    EXPECT_EQ(files.Cache(EFileType::Image)->GetLocalPath("abc"),
              root + "Image/900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(FileCacheTest, AKindWithoutCacheIsReportedByName) {
    FileManager& files = GameEntry::File();
    // Voice gets a cache, so the delete below stays quiet: four calls, three warnings. None has a
    // message of its own, while Image and Log are reported as not initialised.
    files.AddFileCache(EFileType::Voice, 0, 0);
    files.LoadFile(EFileType::None, "http://x/a", 1, Record());
    files.DownloadFile(EFileType::Image, "http://x/a", 1, nullptr);
    files.ReleaseFile(EFileType::Log, "http://x/a");
    files.DeleteFile(EFileType::Voice, "http://x/a");
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{"FileType:None error!", "FileType:Image not init",
                                                        "FileType:Log not init"}));
    EXPECT_TRUE(loaded.empty());
}

TEST_F(FileCacheTest, AMissingImageIsDownloadedIntoTheImageFolderAndLoaded) {
    GameEntry::File().Initialize();
    // The route is held back until Release, so both loads are surely waiting when the body
    // arrives.
    server.Route("/a.png", {200, "PIXELS", true});
    const std::string url = server.Url("/a.png");
    // Two callers of one missing image while it is fetched: one transfer, each with its own user data.
    GameEntry::File().LoadFile(EFileType::Image, url, 1, Record());
    GameEntry::File().LoadFile(EFileType::Image, url, 2, Record());
    Frame();
    ASSERT_TRUE(server.WaitForRequests(1));
    server.Release("/a.png");
    ASSERT_TRUE(FramesUntil([&] { return loaded.size() == 2; }));
    EXPECT_EQ(server.Count("/a.png"), 1);
    EXPECT_EQ(loaded[0].tag, 1);
    EXPECT_EQ(loaded[1].tag, 2);
    ASSERT_NE(loaded[0].image, nullptr);
    EXPECT_EQ(loaded[0].image, loaded[1].image);
    EXPECT_EQ(std::string(loaded[0].image->Bytes().begin(), loaded[0].image->Bytes().end()), "PIXELS");
    FileCache& cache = *GameEntry::File().Cache(EFileType::Image);
    EXPECT_TRUE(fs::is_regular_file(cache.GetLocalPath(url)));
    // References are kept by local path, not by URL. Each of the two loads counts, although there
    // was one transfer and one image.
    EXPECT_EQ(cache.Reference(cache.GetLocalPath(url))->RefCount, 2);

    // A failed fetch still answers, with no image.
    GameEntry::File().LoadFile(EFileType::Image, server.Url("/none.png"), 3, Record());
    ASSERT_TRUE(FramesUntil([&] { return loaded.size() == 3; }));
    EXPECT_EQ(loaded[2].image, nullptr);
}

TEST_F(FileCacheTest, ACachedImageIsSharedUntilReleasedAsOftenAsLoaded) {
    GameEntry::File().Initialize();
    FileCache& cache = *GameEntry::File().Cache(EFileType::Image);
    const std::string url = "http://cdn.invalid/b.png";
    const std::string local = cache.GetLocalPath(url);
    // Putting the file at the path the cache derives from the URL makes it count as cached. The
    // .invalid domain never resolves, so a fetch could not succeed by accident.
    Write(local, 4);
    GameEntry::File().LoadFile(EFileType::Image, url, 1, Record());
    GameEntry::File().LoadFile(EFileType::Image, url, 2, Record());
    // No frame has run: cached images are answered inside LoadFile.
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].image, loaded[1].image);
    EXPECT_EQ(cache.Reference(local)->RefCount, 2);
    GameEntry::File().ReleaseFile(EFileType::Image, url);
    ASSERT_NE(cache.Reference(local), nullptr);
    EXPECT_EQ(cache.Reference(local)->RefCount, 1);
    GameEntry::File().ReleaseFile(EFileType::Image, url);
    // The second release takes the count from 1 to 0 and drops the reference. The file stays on
    // disk, which is why the download below reports success at once.
    EXPECT_EQ(cache.Reference(local), nullptr);

    std::vector<bool> results;
    GameEntry::File().DownloadFile(EFileType::Image, url, 5,
                                   [&](bool success, const std::any&) { results.push_back(success); });
    EXPECT_EQ(results, std::vector<bool>{true});
    // A missing file of another kind is neither fetched nor answered.
    GameEntry::File().LoadFile(EFileType::Voice, server.Url("/v.ogg"), 6, Record());
    // A few frames give an unwanted fetch the chance to show up before the checks.
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    EXPECT_EQ(loaded.size(), 2u);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(FileCacheTest, CleanUpRemovesExpiredFilesOnlyWhenTheFolderIsOverItsSizeLimit) {
    const auto now = std::chrono::system_clock::now();
    SetClock(now);
    struct File {
        std::string name;
        std::size_t bytes;
        std::chrono::seconds age;
    };
    // Together 130 bytes, with "a" and "sub/b" older than the one-hour expiry. The file in the
    // subfolder has to be counted: without its 60 bytes the total would be 70, under the limit of
    // 100, and nothing would be removed.
    const File files[] = {{"a", 60, 2h}, {"sub/b", 60, 3h}, {"c", 10, 10min}};
    struct Case {
        std::int64_t limitSize;
        // What ClearCacheFile returns: true for a limit of 0 and after a clean-up, false while the
        // folder is under its limit.
        bool result;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {0, true, {"a", "sub/b", "c"}},     // no clean-up at all
        {1000, false, {"a", "sub/b", "c"}}, // under the limit whatever the ages
        {100, true, {"c"}},                 // over: the expired go, the fresh stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limitSize);
        // Each case gets its own folder, so files removed in one do not change the sizes in the
        // next.
        const fs::path dir = m_Folder.Path() / ("cache" + std::to_string(c.limitSize));
        for (const File& f : files) {
            Write(dir / f.name, f.bytes);
            Age(dir / f.name, now, f.age);
        }
        FileCache cache;
        cache.Init(EFileType::Log, dir.string() + "/", c.limitSize, FileCache::Hour);
        EXPECT_EQ(cache.ClearCacheFile(), c.result);
        std::vector<std::string> left;
        // Survivors are gathered in the order of the file table, so the expected lists must keep
        // that order too.
        for (const File& f : files) {
            if (fs::exists(dir / f.name)) {
                left.push_back(f.name);
            }
        }
        EXPECT_EQ(left, c.left);
    }
    FileCache gone;
    gone.Init(EFileType::Log, "", 100, 1);
    EXPECT_FALSE(gone.ClearCacheFile());
}

TEST_F(FileCacheTest, DeleteRemovesEmptyFoldersInsideTheCacheOnly) {
    const fs::path dir = m_Folder.Path() / "cache";
    // Removing "deeper" leaves "empty" without content, so it has to go as well; this needs the
    // inner folders handled before the outer ones.
    fs::create_directories(dir / "empty" / "deeper");
    Write(dir / "kept" / "inner" / "file", 1);
    fs::create_directories(dir / "kept" / "hollow");
    FileCache cache;
    cache.Init(EFileType::Voice, dir.string() + "/", 0, 0);
    cache.Delete();
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_FALSE(fs::exists(dir / "empty"));
    EXPECT_TRUE(fs::exists(dir / "kept" / "inner" / "file"));
    EXPECT_FALSE(fs::exists(dir / "kept" / "hollow"));
    EXPECT_TRUE(cache.DeleteCacheFile((dir / "kept" / "inner" / "file").string()));
    // The second call finds the file gone and reports false, so the result tells whether something
    // was deleted.
    EXPECT_FALSE(cache.DeleteCacheFile((dir / "kept" / "inner" / "file").string()));
}

} // namespace
} // namespace brumbix
