/*
 * Sends events through PlatformManager and reads back the recorded lines to check names,
 * attributes, order and masking. Analytics and attribution write to the same file and are told
 * apart by the service field. SetUp starts the native side and then calls Init, so both services
 * are running when a test body begins. Tests that need other settings drop the native side and the
 * manager, set an environment variable and start both again in that order. Log checks beside this
 * make sure that ids appear masked and tokens not at all.
 */
#include "PlatformFixture.h"
#include "framework/core/setting/SettingManagerExtend.h"
#include "platform/analytics/UMengManager.h"
#include "platform/attribution/AdjustManager.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix::test {
namespace {

class AnalyticsTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        StartNative();
        PlatformManager::GetInstance().Init();
    }
    // Builds the expected attributes, the two common ones first and then the extras in the order
    // given, which ordered_json keeps. The account is -1 as long as none has been saved in the
    // settings.
    static nlohmann::ordered_json
    Attributes(std::initializer_list<std::pair<const char*, const char*>> extra) {
        nlohmann::ordered_json attributes{{"channel", "GOOGLE"}, {"account", "-1"}};
        for (const auto& [key, value] : extra) {
            attributes[key] = value;
        }
        return attributes;
    }
};

// send is a std::function because a case may capture, as rewardKnown does with the address of
// userData.
struct EventCase {
    const char* name;
    std::function<void(PlatformManager&)> send;
    // Each line's event and attributes; empty: nothing is written.
    std::vector<std::pair<std::string, nlohmann::ordered_json>> lines;
};

TEST_F(AnalyticsTest, EachEventWritesItsLines) {
    int userData = 0;
    // The resolver compares identity, not content: the address of userData gives a source name and
    // anything else gives nullopt. That is why the event sent with a null pointer has the source
    // unknown.
    UMengManager::GetInstance().SetAdFromResolver([&](ObjectRef data) -> std::optional<std::string> {
        return data.Identity() == &userData ? std::optional<std::string>("商店免费钻石") : std::nullopt;
    });
    // The diamond count is the largest unsigned 64-bit value and must come out in full as decimal
    // text, neither negative nor rounded. For LogEventPackCar an argument of 10 gives
    // ZQ_PackCar100 and 1 gives ZQ_PackCar10, while 0 and 11 write nothing. The key is carId for
    // packs but carid for unlocking and finishing.
    const std::vector<EventCase> cases{
        {"register", [](PlatformManager& p) { p.LogEventRegister("a"); }, {{"ZQ_Register", Attributes({})}}},
        {"login", [](PlatformManager& p) { p.LogEventLogin("a"); }, {{"ZQ_Login", Attributes({})}}},
        {"loading",
         [](PlatformManager& p) { p.LogEventEnterLoadingUI(); },
         {{"ZQ_EnterLoadingUI", Attributes({})}}},
        {"unlock",
         [](PlatformManager& p) { p.LogEventUnlockCar(3); },
         {{"ZQ_UnlockCar", Attributes({{"carid", "3"}})}}},
        {"finish",
         [](PlatformManager& p) { p.LogEventFinishCar(4); },
         {{"ZQ_FinishCar", Attributes({{"carid", "4"}})}}},
        {"offline",
         [](PlatformManager& p) { p.LogEventUpgradeOfflineTime(7); },
         {{"ZQ_OfflineTime", Attributes({{"level", "7"}})}}},
        {"diamonds",
         [](PlatformManager& p) { p.LogEventDiamondAdd(18446744073709551615ull); },
         {{"ZQ_DiamondAdd", Attributes({{"count", "18446744073709551615"}})}}},
        {"pack10",
         [](PlatformManager& p) { p.LogEventPackCar(10, 2); },
         {{"ZQ_PackCar100", Attributes({{"carId", "2"}})}}},
        {"pack1",
         [](PlatformManager& p) { p.LogEventPackCar(1, 2); },
         {{"ZQ_PackCar10", Attributes({{"carId", "2"}})}}},
        {"pack0", [](PlatformManager& p) { p.LogEventPackCar(0, 2); }, {}},
        {"pack11", [](PlatformManager& p) { p.LogEventPackCar(11, 2); }, {}},
        {"guide",
         [](PlatformManager& p) { p.LogEventGuideFinishSkillLevelUp(); },
         {{"ZQ_GuideFinishSkillLevelUp", Attributes({})}}},
        {"rewardKnown",
         [&](PlatformManager& p) { p.LogEventRewardAdShow(&userData); },
         {{"ZQ_RewardAdShow", Attributes({{"source", "商店免费钻石"}})},
          {"ZQ_RewardAdType", Attributes({{"source", "商店免费钻石"}, {"type", "Show"}})}}},
        {"rewardUnknown",
         [](PlatformManager& p) { p.LogEventAdPlay(nullptr); },
         {{"ZQ_RewardAdPlay", Attributes({{"source", "unknown"}})},
          {"ZQ_RewardAdType", Attributes({{"source", "unknown"}, {"type", "Play"}})}}},
        {"snapshot",
         [](PlatformManager& p) { p.LogEventQueryAllSkill("[{\"Id\":1001}]"); },
         {{"ZQ_QueryAllSkill", Attributes({{"snapshot", "[{\"Id\":1001}]"}})}}},
        {"noEffect",
         [](PlatformManager& p) {
             // These four calls are accepted but must not write a line, so they share one case
             // with an empty expectation.
             p.LogEventPay("x");
             p.LogEventAdCancel(nullptr);
             p.LogEventAdLoadFailed(nullptr);
             p.LogEventAppDuration_ReYun(5);
         },
         {}},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        // With the file gone, the lines read back belong to this one call.
        std::filesystem::remove(AnalyticsFile());
        c.send(PlatformManager::GetInstance());
        const std::vector<nlohmann::ordered_json> lines = AnalyticsLines();
        // The sizes must agree before the loop uses one index for both lists.
        ASSERT_EQ(lines.size(), c.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i]["service"], "analytics");
            EXPECT_EQ(lines[i]["event"], c.lines[i].first);
            EXPECT_EQ(lines[i]["attributes"], c.lines[i].second);
            // ordered_json keeps insertion order, so begin() is the attribute that was written
            // first.
            EXPECT_EQ(lines[i]["attributes"].begin().key(), "channel") << "the common attributes come first";
        }
    }
}

TEST_F(AnalyticsTest, TheAccountIsTheSavedOneMasked) {
    // The account is saved after Init has run, so the event must look it up when it is sent and
    // not rely on a value from start-up.
    SettingManagerExtend::SetString(GameEntry::Setting(), EGameConfig::UserAccount, "0123456789abcdef");
    PlatformManager::GetInstance().LogEventClickSpin();
    const std::vector<nlohmann::ordered_json> lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 1u);
    // Masking keeps the first four characters and adds an ellipsis and the full length: 16
    // characters become 0123, the ellipsis and (16). GetAccountID still returns the whole value.
    EXPECT_EQ(lines[0]["attributes"]["account"], "0123\u2026(16)");
    EXPECT_EQ(UMengManager::GetInstance().GetAccountID(), "0123456789abcdef");
}

TEST_F(AnalyticsTest, APurchaseCarriesRevenueAndOneOrderIdMasked) {
    PlatformManager::GetInstance().LogEventIapSuccess(2.99f, "USD", "dev_638400000000000001_10003_2.99");
    PlatformManager::GetInstance().LogEventNewUser(1);
    PlatformManager::GetInstance().LogEventNewUser(2);
    const std::vector<nlohmann::ordered_json> lines = AnalyticsLines();
    // Three calls give three lines, so a purchase writes a single attribution line and no
    // analytics event beside it.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["service"], "attribution");
    EXPECT_EQ(lines[0]["token"], "e7vu\u2026(6)");
    // The price passes through a float, and 2.99f is not exactly 2.99 as a double, hence the
    // tolerance.
    EXPECT_NEAR(lines[0]["revenue"].get<double>(), 2.99, 1e-6);
    EXPECT_EQ(lines[0]["currency"], "USD");
    // The length counts the whole order id: 4 for the prefix with its underscore, 18 digits, an
    // underscore, 5 digits, another underscore and 4 for the price make 33. The callback parameter
    // carries the same masked id.
    EXPECT_EQ(lines[0]["transactionId"], "dev_\u2026(33)");
    EXPECT_EQ(lines[0]["callbackParameters"], (nlohmann::ordered_json{{"trans_id", "dev_\u2026(33)"}}));
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(lines[i]["token"], "u6bh\u2026(6)") << "new and returning users send the same event";
        EXPECT_FALSE(lines[i].contains("revenue"));
    }
    EXPECT_TRUE(Logged("adjust 内购成功后点击，token:, 订单号:dev_\u2026(33), 币种:USD, price:2.99"));
    EXPECT_FALSE(Logged("e7vu2p")) << "tokens are never logged";
}

TEST_F(AnalyticsTest, TheServicesStartWithTheBuildsIdsAndTheDebugSwitch) {
    // This reference belongs to the current m_Native and is not used after the reset below; the
    // later checks ask m_Native again.
    const AnalyticsRecorder& recorder = m_Native->Recorder();
    EXPECT_TRUE(recorder.AnalyticsStarted());
    EXPECT_EQ(recorder.AnalyticsChannel(), "GOOGLE");
    EXPECT_FALSE(recorder.LogEnabled());
    EXPECT_TRUE(Logged("UMeng 打点,appid:, channelId:GOOGLE, logEnable:False"));
    EXPECT_TRUE(Logged("友盟环境配置正确,启用打点!!!"));
    ASSERT_TRUE(recorder.AttributionStarted());
    EXPECT_EQ(recorder.Attribution().appToken, "m7xk3vq9hz2d");
    EXPECT_EQ(recorder.Attribution().environment, AdjustEnvironment::Production);
    EXPECT_EQ(recorder.Attribution().logLevel, AdjustLogLevel::Suppress);
    EXPECT_EQ(recorder.Attribution().receiverName, "Adjust");
    EXPECT_TRUE(Logged("Adjust 打点,代码启动:apptoken:, environment:Production, logLevel:Suppress"));
    EXPECT_FALSE(Logged("m7xk3vq9hz2d"));

    // SetUp has already started the services, so both objects must go before Init can start them
    // with other settings.
    m_Native.reset();
    PlatformManager::DestroyInstance();
    // Set before StartNative and Init so that both see it, and unset afterwards so that later
    // tests in this process do not run in debug mode. With it attribution goes from Production and
    // Suppress to Sandbox and Verbose, and the analytics log is switched on.
    setenv("BRUMBIX_CUSTOM_DEBUG", "1", 1);
    StartNative();
    PlatformManager::GetInstance().Init();
    unsetenv("BRUMBIX_CUSTOM_DEBUG");
    EXPECT_EQ(m_Native->Recorder().Attribution().environment, AdjustEnvironment::Sandbox);
    EXPECT_EQ(m_Native->Recorder().Attribution().logLevel, AdjustLogLevel::Verbose);
    EXPECT_TRUE(m_Native->Recorder().Attribution().allowSuppressLogLevel);
    EXPECT_TRUE(m_Native->Recorder().LogEnabled());
}

TEST_F(AnalyticsTest, WithoutAnAppKeyAnalyticsStaysOff) {
    // The services from SetUp were started with the usual settings, so they are dropped here and
    // started again with the changed key.
    m_Native.reset();
    PlatformManager::DestroyInstance();
    setenv("BRUMBIX_UMengAppID", "", 1);
    StartNative();
    PlatformManager::GetInstance().Init();
    unsetenv("BRUMBIX_UMengAppID");
    EXPECT_TRUE(Logged("没有配置正确友盟参数，不启用友盟打点!!!"));
    // Drops anything written so far, so the empty result below speaks for the event call alone.
    std::filesystem::remove(AnalyticsFile());
    PlatformManager::GetInstance().LogEventClickSpin();
    EXPECT_TRUE(AnalyticsLines().empty());
}

TEST_F(AnalyticsTest, AttributionReportsAreLoggedWithIdsMasked) {
    AdjustManager& adjust = AdjustManager::GetInstance();
    // The callbacks are called directly with hand-made reports, so no network answer is needed. A
    // nullopt stands for a field that the report does not have.
    adjust.EventFailureCallback({"m", std::nullopt, "abcdef123456", "tok", std::nullopt, std::nullopt, true});
    adjust.AttributionChangedCallback({"name", "trk123", std::nullopt, std::nullopt, std::nullopt,
                                       std::nullopt, std::nullopt, "adid98765"});
    // Each text is looked up separately, so the order of the lines is not checked. The ids follow
    // the usual mask: 12 characters give abcd and (12), 6 give trk1 and (6), and 9 give adid and
    // (9).
    for (const char* line : {"Event tracking failed!", "Message: m", "Adid: abcd\u2026(12)",
                             "EventToken: ", "WillRetry: True", "Attribution changed!", "Tracker name: name",
                             "Tracker token: trk1\u2026(6)", "ADID: adid\u2026(9)"}) {
        EXPECT_TRUE(Logged(line)) << line;
    }
    EXPECT_FALSE(Logged("tok\"")) << "no token value";
    EXPECT_FALSE(Logged("Timestamp: ")) << "absent fields write no line";
}

} // namespace
} // namespace brumbix::test
