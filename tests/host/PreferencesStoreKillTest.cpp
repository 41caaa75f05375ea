/*
 * Checks that a store whose process is killed with SIGKILL while it writes keeps the frames it had
 * committed. Each round forks a child that commits frame after frame and reports their numbers
 * through a pipe; the parent kills it at a random moment, drains the pipe, opens the same file and
 * compares the values. The file and the frame count carry over from round to round. A frame's
 * values derive from its number alone, so the parent can recompute them.
 */
#include "host/PreferencesStore.h"
#include "support/KillRounds.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace brumbix::host {
namespace {

constexpr int kValuesPerFrame = 20;

// Depends on both numbers, so a value left over from another frame or key cannot match. Letters
// fill it to 300 characters and also depend on their position: frame 1, key 0 has a head of 14
// characters, so the first letter is 'a' + (7 + 0 + 14) % 26, which is 'v'.
std::string Payload(int frame, int key) {
    char head[40];
    std::snprintf(head, sizeof head, "frame %d key %d:", frame, key);
    std::string text(head);
    while (text.size() < 300) {
        text += static_cast<char>('a' + (frame * 7 + key * 13 + static_cast<int>(text.size())) % 26);
    }
    return text;
}

// The child: writes a whole frame of values, commits, and reports the frame as done; for ever.
[[noreturn]] void WriteFramesForever(const std::filesystem::path& file, int reportFd) {
    auto store = PreferencesStore::Open(file);
    for (int frame = store->GetInt("frame") + 1;; ++frame) {
        for (int key = 0; key < kValuesPerFrame; ++key) {
            store->SetString("value." + std::to_string(key), Payload(frame, key));
        }
        store->SetFloat("half", static_cast<float>(frame) * 0.5f);
        store->SetInt("frame", frame);
        store->Commit();
        if (write(reportFd, &frame, sizeof frame) != static_cast<ssize_t>(sizeof frame)) {
            // _exit skips the exit handlers and stream buffers inherited through fork; the parent
            // then sees an ordinary exit instead of SIGKILL and fails the round.
            _exit(3);
        }
    }
}

TEST(PreferencesStoreKillTest, EveryCompletedFrameSurvivesSigkillAtAnyMoment) {
    test::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "Preferences.sqlite";
    test::LogCapture log;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    int lastCompleted = 0;
    const int rounds = test::KillRounds(20);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteFramesForever(file, fds[1]);
        }
        // While the parent held a write end, the pipe would never reach its end, and the draining
        // loop after the kill would block for ever.
        close(fds[1]);

        // Let it complete a random number of frames, then kill it a random moment later.
        const int framesToWait = std::uniform_int_distribution<int>(1, 12)(random);
        int frame = 0;
        for (int seen = 0; seen < framesToWait && read(fds[0], &frame, sizeof frame) == sizeof frame;
             ++seen) {
            lastCompleted = frame;
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 2000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself";
        // Reports written before the kill are frames that completed.
        while (read(fds[0], &frame, sizeof frame) == sizeof frame) {
            lastCompleted = frame;
        }
        close(fds[0]);

        auto store = PreferencesStore::Open(file);
        ASSERT_TRUE(store->IsPersistent());
        const int stored = store->GetInt("frame");
        // A frame may have committed in the instant before its report; never one less.
        ASSERT_GE(stored, lastCompleted);
        ASSERT_LE(stored, lastCompleted + 1);
        for (int key = 0; key < kValuesPerFrame; ++key) {
            ASSERT_EQ(store->GetString("value." + std::to_string(key)), Payload(stored, key))
                << "key " << key;
        }
        ASSERT_EQ(store->GetFloat("half"), static_cast<float>(stored) * 0.5f);
        // A frame committed but not reported raises the floor for the next round: reported 7,
        // stored 8, so the next child starts at 9.
        lastCompleted = stored;
    }
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_EQ(entry.path().string().find(".broken-"), std::string::npos) << entry.path();
    }
}

} // namespace
} // namespace brumbix::host
