/*
 * Runs the built game as a child process and checks what a shell would see: the exit code, the two
 * output streams and, for good command lines, the store left on disk. Two parameterized suites
 * split the command lines into those that must end with 0 and those that must end with 2. RunGame
 * returns only after the child has ended, so the checks read finished output.
 */
#include "e2e/GameRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix {
namespace {

using test::Outcome;
using test::RunGame;

// GoogleTest builds a new fixture object for each test and each parameter, so these folder objects
// are not shared between command lines.
class ExecutableTest : public ::testing::Test {
protected:
    test::TempFolder m_Output;
    test::TempFolder m_Data;
};

class GoodRunTest : public ExecutableTest, public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(GoodRunTest, EndsWithExitCodeZeroAndAStore) {
    std::vector<std::string> args = GetParam();
    args.insert(args.end(), {"--data-dir", m_Data.Path().string()});
    const Outcome outcome = RunGame(args, m_Output.Path());
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    // Holds for the shortest run too: a single frame is enough to leave a store.
    EXPECT_TRUE(std::filesystem::exists(m_Data.Path() / "Preferences.sqlite"));
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, GoodRunTest,
    ::testing::Values(std::vector<std::string>{"--headless", "--frames", "90"},
                      std::vector<std::string>{"--headless", "--seconds", "1", "--dt", "0.05"},
                      std::vector<std::string>{"--headless", "--frames", "1", "--clock-offset", "-3600"},
                      // A window, on the dummy video driver the tests run with.
                      std::vector<std::string>{"--frames", "5"}));

TEST_F(ExecutableTest, HelpListsTheOptionsAndExitsZero) {
    const Outcome outcome = RunGame({"--help"}, m_Output.Path());
    EXPECT_EQ(outcome.exitCode, 0);
    for (const char* option :
         {"--headless", "--frames", "--seconds", "--dt", "--data-dir", "--clock-offset"}) {
        EXPECT_NE(outcome.out.find(option), std::string::npos) << option;
    }
    EXPECT_NE(outcome.out.find("default"), std::string::npos);
}

class BadRunTest : public ExecutableTest, public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(BadRunTest, EndsWithExitCodeTwoAndAMessage) {
    // The arguments go in exactly as listed. Appending --data-dir here would spoil the case that
    // ends in a bare --frames, since the option would then be followed by a word instead of
    // nothing.
    const Outcome outcome = RunGame(GetParam(), m_Output.Path());
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(outcome.err.find("brumbix: "), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("--help"), std::string::npos) << outcome.err;
    EXPECT_TRUE(outcome.out.empty());
}

INSTANTIATE_TEST_SUITE_P(CommandLines, BadRunTest,
                         ::testing::Values(std::vector<std::string>{"--bogus"},
                                           std::vector<std::string>{"--headless", "--frames", "x"},
                                           std::vector<std::string>{"--headless", "--frames"},
                                           // 0 as a float: the run never ended.
                                           std::vector<std::string>{"--headless", "--seconds", "1", "--dt",
                                                                    "1e-300"}));

// A folder given as the script aborted the game (exit 134).
TEST_F(ExecutableTest, AScriptThatIsAFolderEndsWithExitCodeTwoAndAMessage) {
    // The output folder doubles as the script because it is a folder that exists while the game
    // runs.
    const Outcome outcome = RunGame({"--headless", "--frames", "5", "--data-dir", m_Data.Path().string(),
                                     "--script", m_Output.Path().string()},
                                    m_Output.Path());
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(outcome.err.find("brumbix: script " + m_Output.Path().string() + ": is a folder"),
              std::string::npos)
        << outcome.err;
}

} // namespace
} // namespace brumbix
