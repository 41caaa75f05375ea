/*
 * Runs real game processes against a shared data folder to check that one folder serves one game
 * at a time. The first test lets a started game hold the folder, runs a second into the refusal,
 * stops the first and then runs a third on the same save. The other test takes the folder's lock
 * in the test process itself, so the refused game is the only one running and the folder's listing
 * can be compared before and after.
 */
#include "e2e/GameRun.h"
#include "host/DataFolderLock.h"
#include "support/TempFolder.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <thread>

namespace brumbix::test {
namespace {

std::set<std::string> Listing(const std::filesystem::path& folder) {
    std::set<std::string> names;
    // Paths are kept relative to the folder and in a set, so two listings compare equal whatever
    // order the iterator visits them in; file contents are not compared.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        names.insert(std::filesystem::relative(entry.path(), folder).string());
    }
    return names;
}

const char* const kRefusal = "another game is running on the data folder";

// Two games on one folder would mix their saves: the second ends at once, and the first plays on.
TEST(OneGamePerFolderTest, ASecondGameOnTheSameFolderEndsAtOnce) {
    TempFolder data;
    TempFolder firstOutput;
    TempFolder secondOutput;
    // The long run time keeps this game alive until the SIGTERM below.
    const int first = StartGame({"--headless", "--seconds", "100000", "--data-dir", data.Path().string()},
                                firstOutput.Path());
    ASSERT_GT(first, 0);
    // The first game is playing once it has saved its new player.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!ReadStore(data.Path() / "Preferences.sqlite").contains("Brumbix.ModuleData.1.1109") &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }

    const Outcome second =
        RunGame({"--headless", "--seconds", "5", "--data-dir", data.Path().string()}, secondOutput.Path());
    // Stopped before the checks on the second game, and expected to exit with 0 on the signal.
    kill(first, SIGTERM);
    const Outcome firstOutcome = FinishGame(first, firstOutput.Path());

    EXPECT_EQ(second.exitCode, 1) << second.err;
    EXPECT_NE(second.err.find(kRefusal), std::string::npos) << second.err;
    EXPECT_EQ(firstOutcome.exitCode, 0) << firstOutcome.err;
    EXPECT_EQ(firstOutcome.err.find(kRefusal), std::string::npos) << firstOutcome.err;

    // Once the first has gone, the folder is free again and holds its player.
    const Outcome third =
        RunGame({"--headless", "--seconds", "2", "--data-dir", data.Path().string()}, secondOutput.Path());
    EXPECT_EQ(third.exitCode, 0) << third.err;
    EXPECT_NE(third.err.find("只有非首次登陆才能登陆打点"), std::string::npos) << third.err;
}

TEST(OneGamePerFolderTest, TheRefusedGameWritesNothing) {
    TempFolder data;
    TempFolder output;
    const host::Result<std::unique_ptr<host::DataFolderLock>> held = host::DataFolderLock::Take(data.Path());
    ASSERT_TRUE(held) << held.error();
    // Listed after the lock is taken, so anything Take creates is already in the baseline.
    const std::set<std::string> before = Listing(data.Path());

    const Outcome refused =
        RunGame({"--headless", "--seconds", "5", "--data-dir", data.Path().string()}, output.Path());
    EXPECT_EQ(refused.exitCode, 1) << refused.err;
    EXPECT_NE(refused.err.find(kRefusal), std::string::npos) << refused.err;
    EXPECT_EQ(Listing(data.Path()), before);
}

} // namespace
} // namespace brumbix::test
