/*
 * Kills a process at a random moment of a restore and checks that the store then holds the state
 * before it or the state after it, not a mixture. A reference folder is prepared, read, restored
 * and read again, which gives the two allowed states and the time a restore takes. Each round
 * prepares a folder of its own, restores it in a forked child and compares what is left. This
 * rests on a restore's writes landing in a single Commit at the end of the frame.
 */
#include "SaveTestModels.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/setting/SettingManagerExtend.h"
#include "framework/services/registry/FrameworkModules.h"
#include "host/CivilTime.h"
#include "host/Clock.h"
#include "host/HostServices.h"
#include "host/PreferencesStore.h"
#include "support/KillRounds.h"
#include "support/TempFolder.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace brumbix {
namespace {

namespace fs = std::filesystem;

// Enough records to make the restore write hundreds of entries, which gives a kill something to
// split.
constexpr int kKeptRecords = 300;

// The game on the store file of a folder, with the test models loaded, as after a login.
class Session {
public:
    explicit Session(const fs::path& folder)
        : m_Host(host::Folders::Make(folder / "data", {}), host::PreferencesStore::Open(folder / "prefs.db"),
                 host::FrameTime::Mode::Fixed) {
        // A fixed clock keeps stored times equal in all folders; the snapshots are compared as raw
        // text.
        m_Host.WallClock().SetSource(std::make_unique<host::ManualClockSource>(host::FromCivil(2026, 3, 1)));
        GameEntry::Create(&CreateFrameworkModule, m_Host);
        GameEntry::Model().Initialize(test::SaveTestModelNames());
        for (EModuleType type : {EModuleType::Account, EModuleType::Prestige, EModuleType::Item}) {
            GameEntry::Model().InitModelData(type);
        }
    }
    // GameEntry goes first because it was created on m_Host, which is destroyed after this body.
    ~Session() { GameEntry::Destroy(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    ModelManager& Models() { return GameEntry::Model(); }
    // The end of a frame: the frame's writes land together.
    void EndFrame() { m_Host.Preferences().Commit(); }

private:
    host::HostServices m_Host;
};

bool StoreKeepsItsKeys(const fs::path& folder) {
    const fs::path file = folder / "probe.db";
    {
        std::unique_ptr<host::PreferencesStore> store = host::PreferencesStore::Open(file);
        store->SetString("probe", "kept");
        store->Commit();
    }
    // Opened anew after the first store is closed, so the value has to come from disk.
    return host::PreferencesStore::Open(file)->GetString("probe") == "kept";
}

// A game just past a prestige: the backup of a big keeper module is waiting, the new account is made.
void Prepare(const fs::path& folder) {
    Session session(folder);
    ModelManager& models = session.Models();
    models.UpdateModelData(EModuleType::Account, R"({"Id":1109,"Diamonds":40})");
    for (int id = 0; id < kKeptRecords; ++id) {
        models.UpdateModelData(EModuleType::Prestige, R"({"Id":)" + std::to_string(id) + R"(,"Coins":1.5})");
    }
    models.Backup(EBackupType::Prestige);
    models.Clear();
    for (EModuleType type : {EModuleType::Account, EModuleType::Prestige, EModuleType::Item}) {
        models.InitModelData(type);
    }
    // The new account has no Diamonds; the restore brings back the 40, so the two states differ in
    // this record too.
    models.UpdateModelData(EModuleType::Account, R"({"Id":1109})");
    session.EndFrame();
}

// Every entry a restore may touch, as stored (nothing for a missing key).
using Snapshot = std::vector<std::optional<std::string>>;

Snapshot Read(const fs::path& folder) {
    std::unique_ptr<host::PreferencesStore> store = host::PreferencesStore::Open(folder / "prefs.db");
    std::vector<std::string> keys = {"Backup", "Quarantine.Backup", "Brumbix.Module.1", "Brumbix.Module.14",
                                     "Brumbix.ModuleData.1.1109"};
    for (int id = 0; id < kKeptRecords; ++id) {
        keys.push_back(SettingManagerExtend::GetModuleDataPath(EModuleType::Prestige, id));
    }
    Snapshot snapshot;
    for (const std::string& key : keys) {
        // A missing key and an empty string stay distinct: Backup is empty after a restore, not
        // gone.
        snapshot.push_back(store->HasKey(key) ? std::optional(store->GetString(key)) : std::nullopt);
    }
    return snapshot;
}

std::chrono::microseconds RestoreOnce(const fs::path& folder) {
    Session session(folder);
    // The clock starts after the Session is up, as loading does not belong to the span a kill
    // should hit.
    const auto start = std::chrono::steady_clock::now();
    session.Models().Restore();
    session.EndFrame();
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
}

TEST(RestoreKillTest, AKillDuringARestoreLeavesTheStateBeforeOrAfterIt) {
    test::TempFolder temp;
    if (!StoreKeepsItsKeys(temp.Path())) {
        GTEST_SKIP() << "the preferences store keeps nothing on disk";
    }
    const fs::path reference = temp.Path() / "reference";
    Prepare(reference);
    const Snapshot before = Read(reference);
    const std::chrono::microseconds span = RestoreOnce(reference);
    const Snapshot after = Read(reference);
    // Without a difference between the two states, the check in each round would prove nothing.
    ASSERT_NE(before, after);
    ASSERT_EQ(after[0], std::optional<std::string>(""));
    ASSERT_FALSE(after[1].has_value());

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Reaches half again past the measured time, so some kills can fall after the commit: a span
    // of 2000 microseconds gives 0 to 3001.
    std::uniform_int_distribution<long> delay(0, span.count() * 3 / 2 + 1);
    const int rounds = test::KillRounds(12);
    for (int round = 0; round < rounds; ++round) {
        const fs::path folder = temp.Path() / ("round" + std::to_string(round));
        Prepare(folder);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            Session session(folder);
            const char go = 'r';
            (void)!write(ready[1], &go, 1);
            session.Models().Restore();
            session.EndFrame();
            // Ends without running destructors, so the last write is the one EndFrame made.
            _exit(0);
        }
        // With its own write end closed, the parent's read returns 0 if the child dies early,
        // instead of waiting for ever.
        close(ready[1]);
        char go = 0;
        ASSERT_EQ(read(ready[0], &go, 1), 1);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        kill(child, SIGKILL);
        int status = 0;
        // The child must be gone before its store is opened. It may also have finished by itself
        // before the kill, so status is not checked.
        ASSERT_EQ(waitpid(child, &status, 0), child);

        const Snapshot found = Read(folder);
        EXPECT_TRUE(found == before || found == after) << "round " << round << " found a mixture";
    }
}

} // namespace
} // namespace brumbix
