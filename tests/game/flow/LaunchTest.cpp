#include "FlowFixture.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/procedure/ProcedureManager.h"
#include "framework/core/setting/SettingManagerExtend.h"
#include "framework/services/localization/LocalizationManager.h"
#include "game/flow/procedure/ProcedureLaunch.h"
#include "game/state/event/EventID.h"
#include "game/state/table/MobileTypeTable.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class LaunchTest : public FlowFixture {
protected:
    class StandIn final : public ProcedureBase {
    public:
        int Id() const override { return 10001; }
    };

    ProcedureLaunch& Start() {
        auto launch = std::make_unique<ProcedureLaunch>();
        // The reference is taken before the pointer moves. The object stays where it is on the
        // heap, so the reference is good for as long as the procedure manager keeps the procedure.
        ProcedureLaunch& ref = *launch;
        std::vector<std::unique_ptr<ProcedureBase>> procedures;
        procedures.push_back(std::move(launch));
        procedures.push_back(std::make_unique<StandIn>());
        GameEntry::Procedure().Initialize(std::move(procedures));
        GameEntry::Procedure().Start(10000);
        return ref;
    }
    int CurrentProcedure() const { return GameEntry::Procedure().CurrentProcedure()->Id(); }
};

TEST_F(LaunchTest, TheWindowsOpenOnceWhenTheLastOfTheFiveFlagsIsSetInAnyOrder) {
    seams.showAtOnce = false;
    // The device profile answers only when the test says so.
    GameEntry::Table().SetTextSource([](const std::string&, const TableTextDone&) {});
    // The tables were already loaded in SetUp. Without this the old rows could answer at entry,
    // and the device flag would not wait for the test.
    GameEntry::Table().MobileType().Clear();
    ProcedureLaunch& launch = Start();
    // Whatever the modules answered at entry, each source may answer again; only the set of five counts.
    const std::array<std::function<void()>, 5> sources = {
        [&] { launch.InitResourceFinish(); },
        [&] { launch.LoadAssetListFinish(); },
        [&] { launch.LoadLocalizationFinish(); },
        [&] { launch.LoadDeviceModel(); },
        [&] { GameEntry::Event().Fire(nullptr, EventID::LogoVideoFinish); },
    };
    // next_permutation reaches all 5! = 120 orders only when it starts from the ascending one; it
    // returns false after the last.
    std::array<int, 5> order = {0, 1, 2, 3, 4};
    int orders = 0;
    do {
        // The first round begins inside 10000, later ones end in 10001. Leaving first makes sure
        // that the next Change is a true entry.
        if (CurrentProcedure() == 10000) {
            GameEntry::Procedure().Change(10001);
        }
        GameEntry::Procedure().Change(10000);
        seams.opened.clear();
        // The asset-path list answers at entry in this resource mode, so the windows wait only for the
        // other four.
        int waiting = 4;
        for (std::size_t i = 0; i < order.size(); ++i) {
            Frame();
            // Checked before source i fires. For the order 0, 1, 2, 3, 4 waiting reads 4, 3, 3, 2,
            // 1, so no window may be open yet. For 0, 2, 3, 4, 1 it is 0 at the last step, and the
            // windows must be there before the asset list answers again.
            EXPECT_EQ(seams.opened.empty(), waiting > 0) << "after " << i << " of order " << orders;
            sources[static_cast<std::size_t>(order[i])]();
            waiting -= order[i] == 1 ? 0 : 1;
        }
        // Two frames rather than one show that the windows are not opened again while the launch
        // waits for them.
        Frame();
        Frame();
        EXPECT_EQ(seams.OpenCount("UIBGWindow"), 1);
        ASSERT_EQ(seams.OpenCount("UILaunchWindow"), 1);
        EXPECT_EQ(CurrentProcedure(), 10000);
        // The last window opened is the launch window; its callback is what lets the procedure
        // move on.
        seams.opened.back().OnShown();
        Frame();
        EXPECT_EQ(CurrentProcedure(), 10001);
        EXPECT_EQ(seams.OpenCount("UILaunchWindow"), 1);
        ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(orders, 120);
}

TEST_F(LaunchTest, AWindowShownAtOnceMovesOnInTheSameFrame) {
    // Here showAtOnce keeps its default of true, so the window's callback runs while it is being
    // opened and one frame covers the whole step.
    ProcedureLaunch& launch = Start();
    launch.InitResourceFinish();
    launch.LoadAssetListFinish();
    launch.LoadLocalizationFinish();
    launch.LoadDeviceModel();
    GameEntry::Event().Fire(nullptr, EventID::LogoVideoFinish);
    Frame();
    EXPECT_EQ(CurrentProcedure(), 10001);
    EXPECT_EQ(seams.analytics, std::vector<FlowAnalytics>{FlowAnalytics::EnterLoadingUI});
}

TEST_F(LaunchTest, FirstLaunchTimeIsMarkedOnlyWhileNoAccountIsStored) {
    SettingManager& setting = GameEntry::Setting();
    // The value 123 is a marker: it must turn into -1 without an account and stay untouched once
    // one is stored.
    SettingManagerExtend::SetString(setting, EGameConfig::FirstLauchTime, "123");
    Start();
    EXPECT_EQ(SettingManagerExtend::GetString(setting, EGameConfig::FirstLauchTime, ""), "-1");
    SettingManagerExtend::SetString(setting, EGameConfig::UserAccount, "dev-0001");
    SettingManagerExtend::SetString(setting, EGameConfig::FirstLauchTime, "123");
    GameEntry::Procedure().Change(10001);
    GameEntry::Procedure().Change(10000);
    EXPECT_EQ(SettingManagerExtend::GetString(setting, EGameConfig::FirstLauchTime, ""), "123");
}

TEST_F(LaunchTest, ASavedLanguageIsKeptAndAMissingOneIsChosenAndSaved) {
    SettingManager& setting = GameEntry::Setting();
    SettingManagerExtend::SetInt(setting, EGameConfig::Language, 8);
    Start();
    EXPECT_EQ(static_cast<int>(GameEntry::Localization().Language()), 8);
    setting.RemoveSetting(SettingManagerExtend::GetPath(EGameConfig::Language));
    GameEntry::Procedure().Change(10001);
    GameEntry::Procedure().Change(10000);
    // The default of -1 is returned for a missing key, so another value proves that the chosen
    // language was saved.
    EXPECT_NE(SettingManagerExtend::GetInt(setting, EGameConfig::Language, -1), -1);
}

} // namespace
} // namespace brumbix::test
