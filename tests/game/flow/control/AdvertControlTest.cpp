/*
 * Plays rewarded videos from request to payout against the desktop's native side, whose outcome
 * each test picks through Start. A request is a queued UI event. AdvertControl then raises the
 * loading overlay, pauses the music and sets the offline model's advert flag until the answer
 * comes. Answers come from a native thread, so Settle alternates between waiting for that thread
 * and running frames. The last test needs no video and checks how a request's sender turns into a
 * source label.
 */
#include "game/flow/control/advert/AdvertControl.h"

#include "RewardFixture.h"
#include "framework/core/time/TimeManager.h"
#include "framework/services/sound/LoadSoundAsset.h"
#include "framework/services/sound/SoundManager.h"
#include "framework/services/ui/UIManager.h"
#include "game/flow/control/advert/AdvertSourceLabel.h"
#include "game/flow/control/doublespeed/DoubleSpeedControl.h"
#include "game/flow/control/energy/EnergyControl.h"
#include "game/flow/control/item/ItemControl.h"
#include "platform/advert/AD.h"
#include "platform/config/PlatformDefine.h"
#include "platform/desktop/DesktopNative.h"
#include "platform/facade/PlatformManager.h"
#include "platform/native/NativeRuntime.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace brumbix::test {
namespace {

// Falls back to the working directory when the variable is unset, since a path cannot be built
// from a null pointer.
std::filesystem::path ContentConfig() {
    const char* source = std::getenv("BRUMBIX_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "content" / "Config";
}

// The reward controls against the desktop's test advert network, which answers after its delays.
class AdvertControlTest : public RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        // The native runtime and the platform settings are shared by the whole process, so they
        // are reset before as well as after each test.
        NativeRuntime::Reset();
        PlatformDefine::Reset();
        PlatformDefine::Load(ContentConfig() / "native.json");
    }
    void TearDown() override {
        // The native side was built on the fixture's host, so it has to go before the base
        // TearDown.
        m_Native.reset();
        PlatformManager::DestroyInstance();
        NativeRuntime::Reset();
        PlatformDefine::Reset();
        RewardFixture::TearDown();
    }

    // Order matters: the config files are written before DesktopNative gets their folder, and the
    // native side exists before the advert and platform facades start and the controls are
    // entered.
    void Start(AdvertOutcome outcome) {
        const std::filesystem::path folder = m_Folder.Path() / "Config";
        std::filesystem::create_directories(folder);
        // One test calls Start twice in the same folder, and without overwriting the second copy
        // would throw.
        std::filesystem::copy_file(ContentConfig() / "store.json", folder / "store.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // A video takes 100 ms to load and 500 ms to show, about 600 ms together. The waits in the
        // tests are chosen well above that.
        const nlohmann::json native{{"channel", 215},
                                    {"host", {{"CUSTOM_ENABLE_UMENG", true}}},
                                    {"adverts", {{"loadDelayMs", 100}, {"showMs", 500}}}};
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before it is read.
        std::ofstream(folder / "native.json") << native.dump();
        m_Native = std::make_unique<DesktopNative>(
            Host(), DesktopNativeSettings{StoreOutcome::Approve, outcome, folder});
        AD::InitAD();
        PlatformManager::GetInstance().Init();
        Control<ItemControl>().Enter();
        Control<AdvertControl>().Enter();
        Control<DoubleSpeedControl>().Enter();
        Control<EnergyControl>().Enter();
        // 300 ms lets the 100 ms load delay pass before a test asks for a video.
        Settle(300);
        m_Music = GameEntry::Sound().PlaySound("Sound/Music/theme.wav", "Music");
    }
    // Frames for `ms` of game time, letting the native thread answer between them.
    void Settle(int ms) {
        // The end is measured in game time, which moves with the frames and not with the wall
        // clock. The extra round after the loop delivers an answer that came in during the last
        // frame.
        const std::uint64_t end = GameEntry::Time().TotalMilliseconds() + static_cast<std::uint64_t>(ms);
        while (GameEntry::Time().TotalMilliseconds() < end) {
            m_Native->WaitIdle();
            Frame();
        }
        m_Native->WaitIdle();
        Frame();
    }
    // Adds online time in steps of 1 until the account shows the energy offer. The limit of 5000
    // keeps the loop finite, and the function does not report having reached it.
    void OpenEnergyOffer() {
        for (int i = 0; i < 5000 && !Account().IsShowEnergy(); ++i) {
            Account().UpdateOnlineTotalTime(1);
        }
        Drain();
    }
    // A sound that is no longer known counts as not paused, so a false result alone does not show
    // that the music is playing.
    bool MusicPaused() const {
        const LoadSoundAsset* music = GameEntry::Sound().GetSoundParam(m_Music);
        return music != nullptr && music->IsPause();
    }
    void AskDoubleSpeedVideo() {
        GameEntry::Event().Fire(this, UIEvent::ClickDoubleSpeedVideo);
        Drain();
    }
    // The log holds one JSON object per line, and events without a source are skipped. A missing
    // file gives an empty list, so callers check for that before looping over the result.
    std::vector<std::string> Sources() const {
        std::vector<std::string> sources;
        std::ifstream in(m_Folder.Path() / "Logs" / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            const nlohmann::json event = nlohmann::json::parse(line);
            if (event.contains("attributes") && event["attributes"].contains("source")) {
                sources.push_back(event["attributes"]["source"].get<std::string>());
            }
        }
        return sources;
    }

    std::unique_ptr<DesktopNative> m_Native;
    int m_Music = 0;
};

TEST_F(AdvertControlTest, AWatchedVideoPaysItsAskerOnceAndEndsTheLoadingAndThePause) {
    Start(AdvertOutcome::Reward);
    ASSERT_NE(GameEntry::Sound().GetSoundParam(m_Music), nullptr);
    EventLog log({static_cast<int>(EventID::PlayAdvertFinish), static_cast<int>(EventID::PlayAdvertClose)});
    AskDoubleSpeedVideo();
    AdvertControl& adverts = Control<AdvertControl>();
    EXPECT_TRUE(adverts.IsPlaying());
    EXPECT_EQ(GameEntry::UI().LoadingCount(), 1);
    EXPECT_TRUE(MusicPaused());
    // While this flag is set, a pause of the program does not save the offline clock.
    EXPECT_TRUE(OffLine().isAdvert);

    // A second request while the first plays is refused and changes nothing.
    OpenEnergyOffer();
    // The offer was opened first, so the refusal comes from the running video and not from a
    // closed offer. A loading count that stays at 1 shows that no second overlay was raised.
    GameEntry::Event().Fire(this, UIEvent::GetEnergy, EnergyControl::kEnergyBox);
    Drain();
    EXPECT_EQ(adverts.Refused(), 1);
    EXPECT_EQ(GameEntry::UI().LoadingCount(), 1);

    // Read after the refused request and just before the video ends, so a change could come only
    // from the payout. The 1500 ms that follow cover the 500 ms show.
    const double coins = Account().GetCurrentCoin();
    Settle(1500);
    EXPECT_FALSE(adverts.IsPlaying());
    EXPECT_EQ(Account().GetDoubleSpeedTime(), Control<DoubleSpeedControl>().doubleSpeedTime);
    EXPECT_EQ(Account().GetCurrentCoin(), coins) << "the energy control did not ask: it gets nothing";
    EXPECT_EQ(log.Count(EventID::PlayAdvertFinish), 1);
    EXPECT_EQ(log.Count(EventID::PlayAdvertClose), 1);
    EXPECT_EQ(GameEntry::UI().LoadingCount(), 0);
    EXPECT_FALSE(MusicPaused());
    EXPECT_FALSE(Sources().empty());
    for (const std::string& source : Sources()) {
        EXPECT_EQ(source, "2倍速");
    }
}

TEST_F(AdvertControlTest, AnAbandonOrAFailureGrantsNothingAndTheMusicPlaysAgain) {
    // SetUp runs once for both outcomes, so the end of the loop body has to undo what Start built.
    for (const AdvertOutcome outcome : {AdvertOutcome::Abandon, AdvertOutcome::Fail}) {
        SCOPED_TRACE(outcome == AdvertOutcome::Abandon ? "abandon" : "fail");
        Start(outcome);
        m_Services.toasts.clear();
        EventLog log(
            {static_cast<int>(EventID::PlayAdvertFinish), static_cast<int>(EventID::PlayAdvertClose)});
        AskDoubleSpeedVideo();
        EXPECT_TRUE(MusicPaused());
        Settle(2000);
        EXPECT_FALSE(Control<AdvertControl>().IsPlaying());
        EXPECT_EQ(Account().GetDoubleSpeedTime(), 0);
        EXPECT_EQ(log.Count(EventID::PlayAdvertFinish), 0);
        // An abandoned video still reports its closing. A failed one does not, and the player is
        // told by a toast instead.
        EXPECT_EQ(log.Count(EventID::PlayAdvertClose), outcome == AdvertOutcome::Abandon ? 1 : 0);
        EXPECT_EQ(GameEntry::UI().LoadingCount(), 0);
        EXPECT_FALSE(MusicPaused());
        const std::string failure = GameEntry::Table().Language().GetString(AdvertControl::kLoadFailureText);
        EXPECT_EQ(m_Services.toasts, outcome == AdvertOutcome::Fail ? std::vector<std::string>{failure}
                                                                    : std::vector<std::string>{});
        // The next start makes a new native side and enters the controls again.
        for (ControlBase* control :
             std::initializer_list<ControlBase*>{&Control<ItemControl>(), &Control<AdvertControl>(),
                                                 &Control<DoubleSpeedControl>(), &Control<EnergyControl>()}) {
            // The controls leave while the native side and the platform facade still exist, and
            // those are removed afterwards in the same order as in TearDown.
            control->Exit();
        }
        m_Native.reset();
        PlatformManager::DestroyInstance();
        NativeRuntime::Reset();
        GameEntry::Sound().Release(m_Music);
    }
}

TEST_F(AdvertControlTest, TheSourceLabelFollowsTheSendersClass) {
    // Three results are kept apart: a known control gives its label, a sender of another class
    // gives "unknown", and a record without a sender or an object that is no record gives nullopt.
    AdvertParam param;
    EXPECT_EQ(AdvertSourceLabel::Of(ObjectRef(&param)), std::nullopt) << "no sender";
    param.Init(&Control<DoubleSpeedControl>(), 0);
    EXPECT_EQ(AdvertSourceLabel::Of(ObjectRef(&param)), "2倍速");
    param.Init(&Control<EnergyControl>(), 1);
    EXPECT_EQ(AdvertSourceLabel::Of(ObjectRef(&param)), "能量宝箱或3倍速");
    int other = 0;
    param.Init(&other, 1);
    EXPECT_EQ(AdvertSourceLabel::Of(ObjectRef(&param)), "unknown");
    EXPECT_EQ(AdvertSourceLabel::Of(ObjectRef(&other)), std::nullopt) << "not a request record";
}

} // namespace
} // namespace brumbix::test
