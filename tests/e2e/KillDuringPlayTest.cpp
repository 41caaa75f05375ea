/*
 * Kills the game again and again on one data folder and compares the store after each kill with
 * what was saved before. A clean first run supplies the keys that must survive and the first coin
 * count; each round then raises that count to what it found. StartGame and FinishGame are called
 * apart so that the delay and the signal fit between them.
 */
#include "e2e/GameRun.h"
#include "framework/core/json/JsonData.h"
#include "framework/core/setting/StoredForm.h"
#include "support/KillRounds.h"
#include "support/TempFolder.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <thread>

namespace brumbix::test {
namespace {

const char* const kAccount = "Brumbix.ModuleData.1.1109";

// Reads the total produced, which is kept apart from the coins spent. A missing account gives -1,
// which fails the comparisons below.
double SavedCoins(const std::map<std::string, std::string>& store) {
    const auto it = store.find(kAccount);
    if (it == store.end()) {
        return -1;
    }
    return JsonData::parse(StoredForm::Read(it->second)).at("CoinProduceTotal").get<double>();
}

// The game killed at random moments of play, again and again on one folder: every run finds the player it
// left, nothing is set aside or moved away, and the coins saved never go back.
TEST(KillDuringPlayTest, AGameKilledAtAnyMomentOfPlayLosesNothing) {
    TempFolder data;
    TempFolder output;
    const std::filesystem::path file = data.Path() / "Preferences.sqlite";
    const Outcome first =
        RunGame({"--headless", "--seconds", "20", "--data-dir", data.Path().string()}, output.Path());
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto made = ReadStore(file);
    double coins = SavedCoins(made);
    ASSERT_GT(coins, 0);

    const unsigned seed = std::random_device{}();
    // Printed with any failure, so the same series of delays can be drawn again.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const int rounds = KillRounds(3);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int pid = StartGame({"--headless", "--seconds", "100000", "--data-dir", data.Path().string()},
                                  output.Path());
        // Needed before the kill: a process id of 0 would send SIGKILL to the test's own process
        // group.
        ASSERT_GT(pid, 0);
        // Short delays hit the start-up, longer ones the play after it.
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 1500)(random)));
        kill(pid, SIGKILL);
        // Waits until the process is gone, so the store is read with no game writing to it. The
        // code 137 proves that the signal ended the run, not the game itself.
        const Outcome killed = FinishGame(pid, output.Path());
        ASSERT_EQ(killed.exitCode, 128 + SIGKILL) << killed.err;
        // The first text is what a new player's registration logs, so finding it would mean the
        // saved player was not recognised.
        EXPECT_EQ(killed.err.find("这里打点注册事件"), std::string::npos) << killed.err;
        EXPECT_EQ(killed.err.find("rebuilt"), std::string::npos) << killed.err;

        const auto store = ReadStore(file);
        for (const auto& [key, value] : made) {
            // Without a dot at the end, the prefix covers both Brumbix.Module. and
            // Brumbix.ModuleData. keys. Only their presence is compared, as values change during
            // play.
            if (key.rfind("Brumbix.Module", 0) == 0) {
                ASSERT_TRUE(store.contains(key)) << key;
            }
        }
        for (const auto& [key, value] : store) {
            ASSERT_NE(key.rfind("Quarantine.", 0), 0u) << key;
        }
        const double now = SavedCoins(store);
        ASSERT_GE(now, coins);
        // The bar rises with each round: after 120 and then 150, a later 130 fails although it is
        // above the first count.
        coins = now;
    }
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
        EXPECT_EQ(entry.path().string().find(".broken-"), std::string::npos) << entry.path();
    }
    const Outcome last =
        RunGame({"--headless", "--seconds", "2", "--data-dir", data.Path().string()}, output.Path());
    EXPECT_EQ(last.exitCode, 0) << last.err;
    // The login text of a returning player shows that the last start still found the account.
    EXPECT_NE(last.err.find("只有非首次登陆才能登陆打点"), std::string::npos) << last.err;
    EXPECT_GE(SavedCoins(ReadStore(file)), coins);
}

} // namespace
} // namespace brumbix::test
