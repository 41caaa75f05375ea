/*
 * Drives a GameManager through Awake, Start, pause and quit against a real host whose frame step
 * is fixed and whose clock is moved by hand. Results are read in three places: the host's settings
 * and time scale, the fakes that record what they are handed, and the log file in a temporary
 * folder. The fixture only constructs the game; each test calls Awake itself, because what is set
 * or attached before it is part of the case.
 */
#include "game/state/app/GameManager.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "host/CivilTime.h"
#include "host/HostServices.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace brumbix {
namespace {

class FakeResource final : public IResourceComponent {
public:
    void SetResourceMode(EResourceMode m) override { mode = m; }
    // Starts as a value other than the StreamingAssets a default start pushes, so a push can be
    // told from none.
    EResourceMode mode = EResourceMode::Resources;
};

class FakeLocalization final : public ILocalizationComponent {
public:
    void SetResourceMode(EResourceMode m) override { mode = m; }
    void SetLanguage(LanguageType l) override { language = l; }
    EResourceMode mode = EResourceMode::Resources;
    LanguageType language = LanguageType::German;
};

class FakeHooks final : public IStartupHooks {
public:
    bool CanAppPauseSaveOfflineInfo() override { return allowed; }
    void SaveOfflineData() override { calls.push_back("save"); }
    void ReloadOfflineData() override { calls.push_back("reload"); }
    void NotifyAdvertPause(bool pause) override { calls.push_back(pause ? "advert pause" : "advert resume"); }
    void ReportAppDuration(std::int64_t ms) override { calls.push_back("duration " + std::to_string(ms)); }
    bool allowed = true;
    // One list for all hooks, so that comparing it checks the order of the calls as well as their
    // number.
    std::vector<std::string> calls;
};

// Remembers the frame times the registry hands its modules.
class FrameProbe final : public GameModule {
public:
    void Update(float elapse, float realElapse) override {
        scaled = elapse;
        unscaled = realElapse;
    }
    // Negative until the first Update, so a probe that was never called cannot pass for a frame of
    // zero length.
    float scaled = -1.0f;
    float unscaled = -1.0f;
};

class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Host = std::make_unique<host::HostServices>(host::Folders::Make(m_Folder.Path(), {}), nullptr,
                                                      host::FrameTime::Mode::Fixed, 0.02f);
        auto clock = std::make_unique<host::ManualClockSource>(host::FromCivil(2024, 6, 1, 8, 0, 0), 0);
        // Taken before the move below, which leaves the unique_ptr empty.
        m_Clock = clock.get();
        m_Host->WallClock().SetSource(std::move(clock));
        m_Game = std::make_unique<GameManager>(*m_Host);
    }
    void TearDown() override {
        // The game goes before the registry it filled; the host is a member and outlives both.
        m_Game.reset();
        GameEntry::Destroy();
    }

    // The file name carries the clock's starting time. A missing file reads as an empty string, so
    // the comparisons fail rather than the reading. Tests call this after OnDisable or
    // OnApplicationQuit.
    std::string LogText() const {
        std::ifstream in(m_Folder.Path() / "Logs" / "Common_ 2024_06_01_08_00_00.log", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // The console stays quiet: what the game logs is read from its file.
    test::LogCapture m_Console;
    // Declared before the host and so destroyed after it: the folder is still there while the host
    // shuts down.
    test::TempFolder m_Folder;
    std::unique_ptr<host::HostServices> m_Host;
    // Owned by the host's wall clock; not to be used once the host is gone.
    host::ManualClockSource* m_Clock = nullptr;
    std::unique_ptr<GameManager> m_Game;
    FakeResource m_Resource;
    FakeLocalization m_Localization;
};

TEST_F(GameManagerTest, StartAppliesTheDefaultSettings) {
    m_Game->AttachComponents(&m_Resource, &m_Localization);
    m_Game->Awake();
    EXPECT_EQ(GameEntry::Modules().size(), kModuleSlotCount);
    m_Game->Start();
    const host::AppSettings& settings = m_Host->Settings();
    EXPECT_EQ(settings.targetFrameRate, 45);
    EXPECT_TRUE(settings.runInBackground);
    EXPECT_FALSE(settings.vSyncOn);
    EXPECT_TRUE(settings.screenNeverSleeps);
    EXPECT_EQ(m_Host->Time().TimeScale(), 1.0f);
    EXPECT_EQ(m_Game->ResourceMode(), EResourceMode::StreamingAssets);
    EXPECT_EQ(m_Resource.mode, EResourceMode::StreamingAssets);
    EXPECT_EQ(m_Localization.mode, EResourceMode::StreamingAssets);
    EXPECT_EQ(m_Localization.language, LanguageType::German); // the language is not pushed at start
    // The clock has not moved since SetUp, so the current ticks are still those of the start.
    EXPECT_EQ(m_Game->StartTime(), m_Clock->UtcTicks());
    m_Game->OnDisable();
    // Only the boot scene's components build the scene machine, and there are none here.
    EXPECT_EQ(LogText(), "[08:00:00:000]:Info 目标帧率 45\n"
                         "[08:00:00:000]:Error You must initialize scene first.\n");
}

TEST_F(GameManagerTest, AModeSetWithTheSceneSurvivesStartAndTheComponentsKeepTheirs) {
    // Set before the components are attached, the mode has nobody to reach, and Start does not
    // push it afterwards: the game holds AssetBundle while both fakes stay at Resources.
    m_Game->SetResourceMode(EResourceMode::AssetBundle);
    m_Game->AttachComponents(&m_Resource, &m_Localization);
    m_Game->SetFrameRate(60);
    m_Game->SetNeverSleep(false);
    m_Game->Awake();
    m_Game->Start();
    EXPECT_EQ(m_Game->ResourceMode(), EResourceMode::AssetBundle);
    EXPECT_EQ(m_Resource.mode, EResourceMode::Resources);
    EXPECT_EQ(m_Localization.mode, EResourceMode::Resources);
    EXPECT_EQ(m_Host->Settings().targetFrameRate, 60);
    EXPECT_FALSE(m_Host->Settings().screenNeverSleeps);

    // Set later, the mode and the language reach the components at once.
    m_Game->SetResourceMode(EResourceMode::Resources);
    m_Game->SetLanguage(LanguageType::Japanese);
    EXPECT_EQ(m_Localization.language, LanguageType::Japanese);
}

TEST_F(GameManagerTest, GameSpeedTakesEffectAtTheNextInitConfig) {
    m_Game->Awake();
    m_Game->Start();
    // The game's speed and the host's time scale are separate values. Zero reads as paused at
    // once, while the host runs on at 1 until InitConfig copies the speed over.
    m_Game->SetGameSpeed(0.0f);
    EXPECT_TRUE(m_Game->IsGamePaused());
    EXPECT_FALSE(m_Game->IsNormalGameSpeed());
    EXPECT_EQ(m_Host->Time().TimeScale(), 1.0f);
    m_Game->SetGameSpeed(0.5f);
    m_Game->InitConfig();
    EXPECT_FALSE(m_Game->IsGamePaused());
    EXPECT_EQ(m_Host->Time().TimeScale(), 0.5f);

    // No other line registers the probe; asking for it is enough for Update to reach it.
    FrameProbe& probe = GameEntry::GetComponent<FrameProbe>();
    m_Host->Time().BeginFrame();
    m_Host->Time().BeginFrame();
    m_Game->Update();
    // The real step stays 0.02 s; at speed 0.5 the scaled one is 0.02 * 0.5 = 0.01 s.
    EXPECT_FLOAT_EQ(probe.unscaled, 0.02f);
    EXPECT_FLOAT_EQ(probe.scaled, 0.01f);
}

TEST_F(GameManagerTest, PauseSavesOrReloadsOnlyWhenTheOfflineModelAllowsAndAlwaysTellsTheAdverts) {
    // The saving or reloading comes before the notice to the adverts, and the gate holds back only
    // the former.
    const struct {
        bool allowed;
        bool pause;
        std::vector<std::string> calls;
    } cases[] = {
        {true, true, {"save", "advert pause"}},
        {true, false, {"reload", "advert resume"}},
        {false, true, {"advert pause"}},
        {false, false, {"advert resume"}},
    };
    m_Game->Awake();
    m_Game->Start();
    for (const auto& c : cases) {
        FakeHooks hooks;
        hooks.allowed = c.allowed;
        m_Game->SetStartupHooks(&hooks);
        m_Game->OnApplicationPause(c.pause);
        EXPECT_EQ(hooks.calls, c.calls) << c.allowed << c.pause;
    }
    // The last hooks ended with the loop, so the pointer has to be cleared before the next pause.
    m_Game->SetStartupHooks(nullptr);
    m_Game->OnApplicationPause(true); // nothing attached: only the line
    m_Game->OnDisable();
    EXPECT_NE(LogText().find("]:Info 切入后台的事件 True\n"), std::string::npos);
    EXPECT_NE(LogText().find("]:Info 切入后台的事件 False\n"), std::string::npos);
}

TEST_F(GameManagerTest, QuitReportsThePlayTimeAndAlwaysSaves) {
    FakeHooks hooks;
    hooks.allowed = false; // e.g. during the tutorial
    m_Game->SetStartupHooks(&hooks);
    m_Game->Awake();
    m_Game->Start();
    // 90 s and 250 ms after Start make 90250 ms of play, and move the log stamp from 08:00:00:000
    // to 08:01:30:250. The duration is reported before the save, which the closed gate does not
    // stop here.
    m_Clock->Advance(90 * host::kTicksPerSecond + 250 * host::kTicksPerMillisecond);
    m_Game->OnApplicationQuit();
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"duration 90250", "save"}));
    EXPECT_NE(LogText().find("[08:01:30:250]:Info OnApplicationQuit\n"), std::string::npos);
}

TEST_F(GameManagerTest, QuitGameAsksTheHostToEnd) {
    m_Game->Awake();
    // Called without an instance. The request is only a flag in the settings, so the test runs on.
    GameManager::QuitGame();
    EXPECT_TRUE(m_Host->Settings().quitRequested);
}

} // namespace
} // namespace brumbix
