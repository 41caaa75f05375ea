#include "debug/ConsoleWindow.h"

#include "debug/DebuggerManager.h"
#include "host/Console.h"
#include "host/PreferencesStore.h"
#include "support/FrameworkFixture.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

// A console on the host's preferences, started as the overlay starts it.
class ConsoleWindowTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        console.SetManager(&manager);
    }
    void TearDown() override {
        console.Shutdown();
        FrameworkFixture::TearDown();
    }
    void Print(host::ConsoleLevel level, std::string_view text) {
        console.OnLogMessageReceived(text, {}, level);
    }

    LogCapture quiet; // the lines printed here stay out of the test's output
    DebuggerManager manager;
    ConsoleWindow console;
};

TEST_F(ConsoleWindowTest, HearsTheConsoleFromItsStartToItsShutdown) {
    host::ConsolePrint(host::ConsoleLevel::Plain, "before");
    console.Initialize({});
    host::ConsolePrint(host::ConsoleLevel::Warning, "warned");
    host::ConsolePrint(host::ConsoleLevel::Error, "failed");
    EXPECT_TRUE(console.Logs().empty()); // lines join on the main thread's next drain
    console.Drain();
    ASSERT_EQ(console.Logs().size(), 2u);
    EXPECT_EQ(console.Logs()[0].Message, "warned");
    EXPECT_EQ(console.Logs()[1].LogType, LoggerLevel::Error);
    console.Shutdown();
    host::ConsolePrint(host::ConsoleLevel::Plain, "after");
    console.Drain();
    EXPECT_TRUE(console.Logs().empty());
}

// The list keeps the newest MaxLine lines; the picked one goes with the oldest.
TEST_F(ConsoleWindowTest, KeepsItsBoundAndDropsAPickedLineThatFallsOut) {
    console.Initialize({});
    for (int i = 0; i < 300; ++i) {
        Print(host::ConsoleLevel::Plain, "line " + std::to_string(i));
    }
    console.Select(&console.Logs().front());
    ASSERT_NE(console.SelectedNode(), nullptr);
    Print(host::ConsoleLevel::Plain, "line 300");
    EXPECT_EQ(console.Logs().size(), 300u);
    EXPECT_EQ(console.Logs().front().Message, "line 1");
    EXPECT_EQ(console.SelectedNode(), nullptr);
    // A second tap on the picked line drops it.
    console.Select(&console.Logs().back());
    console.Select(&console.Logs().back());
    EXPECT_EQ(console.SelectedNode(), nullptr);
}

// Filters hide lines but never the counts; a hostile line is kept as text only.
TEST_F(ConsoleWindowTest, FiltersCountsAndHostileLines) {
    console.Initialize({});
    Print(host::ConsoleLevel::Plain, "info %s %n {0} <b>");
    Print(host::ConsoleLevel::Warning, "w1");
    Print(host::ConsoleLevel::Warning, "w2");
    Print(host::ConsoleLevel::Error, std::string(100000, 'e'));
    Print(host::ConsoleLevel::Error, "bad \xff utf");
    console.RefreshCount();
    EXPECT_EQ(console.InfoCount(), 1);
    EXPECT_EQ(console.WarningCount(), 2);
    EXPECT_EQ(console.ErrorCount(), 2);
    EXPECT_EQ(console.FatalCount(), 0);
    EXPECT_EQ(console.Logs()[0].Message, "info %s %n {0} <b>");
    EXPECT_LE(console.Logs()[3].Message.size(), ConsoleWindow::kMaxLineBytes + 3);
    EXPECT_EQ(console.Logs()[4].Message, "bad \xEF\xBF\xBD utf");

    console.WarningFilter = false;
    EXPECT_EQ(console.ShownLogs().size(), 3u);
    console.InfoFilter = console.ErrorFilter = console.FatalFilter = false;
    EXPECT_TRUE(console.ShownLogs().empty());
    console.RefreshCount();
    EXPECT_EQ(console.WarningCount(), 2);

    EXPECT_TRUE(console.GetLogString(console.Logs()[1]).starts_with("<color=#ffeb04ff>["));
    EXPECT_TRUE(console.GetLogString(console.Logs()[1]).ends_with("]w1</color>") ||
                console.GetLogString(console.Logs()[1]).ends_with("] w1</color>"));
}

// A fresh install lists everything with the scroll locked; a flag changed is written at the next update,
// and read back by the next console.
TEST_F(ConsoleWindowTest, FlagsAreKeptInThePreferences) {
    host::PreferencesStore& preferences = Host().Preferences();
    console.Initialize({});
    EXPECT_TRUE(console.LockScroll);
    EXPECT_TRUE(console.WarningFilter);
    console.WarningFilter = false;
    EXPECT_EQ(preferences.GetInt(ConsoleWindow::kWarningFilterKey, 7), 7);
    console.OnUpdate(0.0f, 0.0f);
    EXPECT_EQ(preferences.GetInt(ConsoleWindow::kWarningFilterKey, 7), 0);

    ConsoleWindow next;
    next.SetManager(&manager);
    next.Initialize({});
    EXPECT_FALSE(next.WarningFilter);
    EXPECT_TRUE(next.ErrorFilter);
    next.Shutdown();
}

} // namespace
} // namespace brumbix::test
