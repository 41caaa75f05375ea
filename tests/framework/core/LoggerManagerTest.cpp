/*
 * Follows log lines from the call to the file and the console. The fixture replaces the wall clock
 * with a manual one, so the file name, the stamps and the one-second limit can be checked exactly.
 * Lines wait in a buffer that LogCount measures, and they reach the file through Clear, a full
 * block, a severe level or the passing of time. The tests call Init first, because it settles the
 * path that the later writes use.
 */
#include "framework/core/log/LoggerManager.h"

#include "framework/core/log/LogNode.h"
#include "framework/core/pool/ReferencePool.h"
#include "host/CivilTime.h"
#include "host/Console.h"
#include "support/FrameworkFixture.h"
#include "support/LogCapture.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace brumbix {
namespace {

namespace fs = std::filesystem;

class LoggerManagerTest : public test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // 2024-03-05 12:04:09.357 local time.
        const std::int64_t local = host::FromCivil(2024, 3, 5, 12, 4, 9) + 357 * host::kTicksPerMillisecond;
        auto clock = std::make_unique<host::ManualClockSource>(local, 0);
        // The raw pointer is taken before the move hands ownership to the host's clock. It stays
        // usable only as long as that source is installed.
        m_Clock = clock.get();
        Host().WallClock().SetSource(std::move(clock));
    }

    // The name holds whole seconds, so the 357 ms of the start time do not appear in it. The blank
    // after the underscore belongs to the name.
    fs::path LogFile() const { return m_Folder.Path() / "Logs" / "Common_ 2024_03_05_12_04_09.log"; }

    // Binary mode keeps the line ends as they were written, so the text can be compared byte for
    // byte. A file that cannot be opened reads as an empty string.
    std::string FileText() const {
        std::ifstream in(LogFile(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    host::ManualClockSource* m_Clock = nullptr;
    test::LogCapture m_Console;
};

TEST_F(LoggerManagerTest, InitNamesTheFileAfterTheStartAndReusesItWithinTheSameSecond) {
    LoggerManager& logger = GameEntry::Logger();
    logger.Init();
    EXPECT_EQ(logger.LogPath(),
              (m_Folder.Path() / "Logs").generic_string() + "/Common_ 2024_03_05_12_04_09.log");
    ASSERT_TRUE(fs::exists(LogFile()));
    EXPECT_EQ(fs::file_size(LogFile()), 0u);

    logger.Info("first");
    logger.Clear();
    // 357 + 400 = 757 ms is still the same second, so the second Init arrives at the same name and
    // must append instead of truncating.
    m_Clock->Advance(400 * host::kTicksPerMillisecond);
    logger.Init();
    logger.Info("second");
    logger.Clear();
    EXPECT_EQ(FileText(), "[12:04:09:357]:Info first\n[12:04:09:757]:Info second\n");
}

TEST_F(LoggerManagerTest, LinesReachTheFileInBlocksOf101) {
    LoggerManager& logger = GameEntry::Logger();
    logger.Init();
    for (int i = 1; i <= 100; ++i) {
        logger.Info("line {0}", i);
    }
    EXPECT_EQ(logger.LogCount(), 100);
    EXPECT_EQ(fs::file_size(LogFile()), 0u);
    logger.Info("line {0}", 101);
    EXPECT_EQ(logger.LogCount(), 0);
    const std::string text = FileText();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 101);
    EXPECT_EQ(text.substr(0, 27), "[12:04:09:357]:Info line 1\n");
    EXPECT_NE(text.find("[12:04:09:357]:Info line 101\n"), std::string::npos);
}

// A killed run lost every line still buffered: Warning and Error go out at once, and nothing waits
// in memory for more than a second, while steady lines within a second still share one write.
TEST_F(LoggerManagerTest, WarningsErrorsAndASecondOfWaitingFlushTheBuffer) {
    LoggerManager& logger = GameEntry::Logger();
    logger.Init();
    logger.Info("a");
    logger.Info("b");
    EXPECT_EQ(fs::file_size(LogFile()), 0u);
    EXPECT_EQ(logger.LogCount(), 2);

    struct Case {
        const char* what;
        LoggerLevel level;
        std::int64_t waitMs;
    };
    // Each case buffers a plain line first, so a count of zero shows that older lines leave
    // together with the one that triggers the write. The last case is an ordinary Info, written
    // because the clock moved 1000 ms.
    for (const Case& c :
         {Case{"warning", LoggerLevel::Warn, 0}, Case{"error", LoggerLevel::Error, 0},
          Case{"fatal", LoggerLevel::Fatal, 0}, Case{"info a second on", LoggerLevel::Info, 1000}}) {
        SCOPED_TRACE(c.what);
        logger.Info("before");
        m_Clock->Advance(c.waitMs * host::kTicksPerMillisecond);
        logger.Print(c.level, c.what);
        EXPECT_EQ(logger.LogCount(), 0);
        EXPECT_NE(FileText().find(std::string(c.what) + "\n"), std::string::npos);
    }

    // Lines within a second stay together; the frame step writes them once the second is up.
    logger.Info("quiet");
    // At 999 ms the line still waits; one more millisecond reaches the limit, so exactly 1000 ms
    // already counts as due.
    m_Clock->Advance(999 * host::kTicksPerMillisecond);
    Frame();
    EXPECT_EQ(logger.LogCount(), 1);
    m_Clock->Advance(1 * host::kTicksPerMillisecond);
    Frame();
    EXPECT_EQ(logger.LogCount(), 0);
    EXPECT_NE(FileText().find("]:Info quiet\n"), std::string::npos);
}

TEST_F(LoggerManagerTest, EveryLevelIsStampedAndMirroredAtItsSeverity) {
    LoggerManager& logger = GameEntry::Logger();
    logger.Init();
    logger.Debug("d");
    logger.Info(42);
    logger.Warning("w {0}", "x");
    logger.Error("e");
    logger.Fatal("f");
    logger.Clear();
    EXPECT_EQ(FileText(), "[12:04:09:357]:Debug d\n[12:04:09:357]:Info 42\n[12:04:09:357]:Warn w x\n"
                          "[12:04:09:357]:Error e\n[12:04:09:357]:Fatal f\n");
    using L = host::ConsoleLevel;
    // The five levels shrink to three on the console: Debug and Info are both plain, Error and
    // Fatal are both errors. The console gets the bare message, without stamp or level name.
    EXPECT_EQ(m_Console.Lines(),
              (std::vector<test::LogLine>{
                  {L::Plain, "d"}, {L::Plain, "42"}, {L::Warning, "w x"}, {L::Error, "e"}, {L::Error, "f"}}));
}

TEST_F(LoggerManagerTest, EntriesFromOtherThreadsArePrintedByTheNextFrame) {
    LoggerManager& logger = GameEntry::Logger();
    logger.Init();
    std::thread worker([&] {
        // An empty second argument adds no line to the file, while "at Load()" below gets a line
        // of its own after the message.
        logger.ThreadInfo("loaded", "");
        logger.ThreadError("boom", "at Load()");
    });
    worker.join();
    // The join guarantees that both entries have been handed over, yet nothing is buffered: they
    // wait apart from the buffer until a frame prints them.
    EXPECT_EQ(logger.LogCount(), 0);
    Frame();
    // The error wrote both lines at once.
    EXPECT_EQ(logger.LogCount(), 0);
    EXPECT_EQ(FileText(), "[12:04:09:357]:Info loaded\n[12:04:09:357]:Error boom\nat Load()\n");
    // Both entries went back to the pool, cleared.
    LogNode* node = ReferencePool::Acquire<LogNode>();
    EXPECT_TRUE(node->Message.empty());
    ReferencePool::Release(node);
}

TEST_F(LoggerManagerTest, AFileThatCannotBeWrittenNeverStopsTheCaller) {
    LoggerManager& logger = GameEntry::Logger();
    logger.Init();
    fs::remove(LogFile());
    fs::create_directory(LogFile()); // the file's place is taken
    for (int i = 0; i < 250; ++i) {
        logger.Info("line");
    }
    logger.Clear();
    EXPECT_EQ(logger.FailedWriteCount(), 3);
    EXPECT_EQ(m_Console.CountContaining("log file cannot be written"), 1);
}

TEST_F(LoggerManagerTest, AFolderThatCannotBeMadeLeavesTheLogOnTheConsole) {
    // A regular file takes the folder's name, so the directory cannot be created. The temporary
    // stream closes at the end of the statement, before Init runs.
    std::ofstream(m_Folder.Path() / "Logs") << "not a folder";
    LoggerManager& logger = GameEntry::Logger();
    logger.Init();
    EXPECT_TRUE(logger.LogPath().empty());
    for (int i = 0; i < 250; ++i) {
        logger.Info("line");
    }
    logger.Clear();
    // Even without a path the buffer stays bounded, so a long run does not pile up lines in
    // memory.
    EXPECT_LE(logger.LogCount(), 100);
    EXPECT_EQ(m_Console.Lines().front().level, host::ConsoleLevel::Error);
}

} // namespace
} // namespace brumbix
