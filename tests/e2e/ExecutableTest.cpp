#include "support/TempFolder.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace brumbix {
namespace {

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the built game with `args`, its output kept in files of `folder`.
Outcome RunGame(const std::vector<std::string>& args, const std::filesystem::path& folder) {
    const char* binaryDir = std::getenv("BRUMBIX_BINARY_DIR");
    const std::string program = std::string(binaryDir != nullptr ? binaryDir : ".") + "/src/app/brumbix";
    const std::string outFile = (folder / "stdout.txt").string();
    const std::string errFile = (folder / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    Outcome outcome;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        outcome.err = "cannot start " + program;
        return outcome;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    outcome.out = ReadAll(outFile);
    outcome.err = ReadAll(errFile);
    return outcome;
}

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
    const Outcome outcome = RunGame(GetParam(), m_Output.Path());
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(outcome.err.find("brumbix: "), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("--help"), std::string::npos) << outcome.err;
    EXPECT_TRUE(outcome.out.empty());
}

INSTANTIATE_TEST_SUITE_P(CommandLines, BadRunTest,
                         ::testing::Values(std::vector<std::string>{"--bogus"},
                                           std::vector<std::string>{"--headless", "--frames", "x"},
                                           std::vector<std::string>{"--headless", "--frames"}));

} // namespace
} // namespace brumbix
