/*
 * Checks which source answers a configuration or device lookup: built-in values and caller
 * defaults before StartNative has run, the host's data after it, and an environment variable named
 * BRUMBIX_ plus the key ahead of either. The tests read through the PlatformManager singleton and
 * the statics of PlatformDefine, so the position of a lookup matters: one placed above StartNative
 * describes the unconnected state, one below it the connected state. Where a call gives no result
 * to compare, its console lines or the absence of an analytics file are the evidence.
 */
#include "PlatformFixture.h"

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace brumbix::test {
namespace {

// Sets an environment variable for the length of a scope.
class ScopedEnv {
public:
    // The last argument makes setenv replace an existing value. The destructor removes the
    // variable rather than putting an earlier value back, so use names that are not set outside
    // the test.
    ScopedEnv(const char* name, const char* value) : m_Name(name) { setenv(name, value, 1); }
    ~ScopedEnv() { unsetenv(m_Name); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Just the pointer is kept and the destructor reads it again, so the name must outlive the
    // object. The string literals passed here do.
    const char* m_Name;
};

// One key with the value expected in each of three successive states of the same test. An empty
// optional stands for a null key.
struct RemoteCase {
    std::optional<std::string_view> key;
    std::int64_t withoutNativeSide;
    std::int64_t withNativeSide; // the content's native.json: full-screen adverts on, debug off
    std::int64_t withDebug;
};

using ConfigTest = PlatformFixture;

// Runs the same table three times while the surroundings change. For example chapingad_open goes
// from 0 to 1 once the native side runs, while showgift stays 0 until debug is on. Unknown keys
// give 1, and so does ShowGift, which shows that keys are compared with their case.
TEST_F(ConfigTest, RemoteValuesWithAndWithoutTheNativeSide) {
    const std::vector<RemoteCase> cases{
        {std::nullopt, 1, 1, 1},
        {"chapingad_open", 0, 1, 1},
        {"chapingad_day2", 210, 210, 210},
        {"chapingad_day1", 420, 420, 420},
        {"showgift", 0, 0, 1},
        {"jiliad_open", 1, 1, 1},
        {"abc", 1, 1, 1},
        {"ShowGift", 1, 1, 1},
    };
    const auto read = [](std::optional<std::string_view> key) {
        // No row expects -99, so a lookup that reports success without writing a value fails the
        // comparison.
        std::int64_t value = -99;
        EXPECT_TRUE(PlatformManager::GetInstance().TryGetRemoteConfigValueByLong(key, value));
        return value;
    };
    for (const RemoteCase& c : cases) {
        EXPECT_EQ(read(c.key), c.withoutNativeSide) << c.key.value_or("null");
    }
    StartNative();
    for (const RemoteCase& c : cases) {
        EXPECT_EQ(read(c.key), c.withNativeSide) << c.key.value_or("null");
    }
    // Set after StartNative and still expected to take effect, so the override is consulted at
    // lookup time. It lives to the end of the test and therefore covers the third pass alone.
    ScopedEnv debug("BRUMBIX_CUSTOM_DEBUG", "true");
    for (const RemoteCase& c : cases) {
        EXPECT_EQ(read(c.key), c.withDebug) << c.key.value_or("null");
    }
}

TEST_F(ConfigTest, DefaultDataComesFromTheHostOrTheDefault) {
    PlatformManager& platform = PlatformManager::GetInstance();
    EXPECT_TRUE(platform.GetDefaultDataBool("CUSTOM_ENABLE_UMENG", true));
    EXPECT_EQ(platform.GetDefaultDataString("CUSTOM_TOPON_APPID", "fallback"), "fallback");
    EXPECT_EQ(platform.GetDefaultDataInt("CUSTOM_ANY", 5), 5);
    EXPECT_FALSE(platform.HasActivity());
    EXPECT_TRUE(Logged("_baseJavaClass is null!")) << "each lookup first tries to reach the activity";

    // The file leaves out CUSTOM_TOPON_APPKEY on purpose: with the host connected, a key it does
    // not hold must still give the caller's default.
    StartNative(
        StoreOutcome::Approve, AdvertOutcome::Reward,
        WriteConfig({{"CUSTOM_ENABLE_UMENG", false}, {"CUSTOM_TOPON_APPID", "a1"}, {"CUSTOM_N", 12}}));
    EXPECT_FALSE(platform.GetDefaultDataBool("CUSTOM_ENABLE_UMENG", true));
    EXPECT_EQ(platform.GetDefaultDataString("CUSTOM_TOPON_APPID", "fallback"), "a1");
    EXPECT_EQ(platform.GetDefaultDataString("CUSTOM_TOPON_APPKEY", "fallback"), "fallback");
    EXPECT_EQ(platform.GetDefaultDataInt("CUSTOM_N", 5), 12);
    EXPECT_TRUE(platform.HasActivity());
    {
        ScopedEnv appId("BRUMBIX_CUSTOM_TOPON_APPID", "from-env");
        // An override that is not a number hides the configured 12 as well, so the lookup ends at
        // the caller's 5.
        ScopedEnv number("BRUMBIX_CUSTOM_N", "not a number");
        EXPECT_EQ(platform.GetDefaultDataString("CUSTOM_TOPON_APPID", "fallback"), "from-env");
        EXPECT_EQ(platform.GetDefaultDataInt("CUSTOM_N", 5), 5);
    }
}

TEST_F(ConfigTest, ServiceIdsAreBuildSettingsWithAnEnvironmentOverride) {
    EXPECT_EQ(PlatformDefine::UMengAppID(), "7c0d9b3e1a6f4802d5b9e7c3");
    EXPECT_EQ(PlatformDefine::TopOnRewardAdId(), "b80d36e4c1a97f");
    EXPECT_EQ(PlatformDefine::Setting("iap_success_event_token"), "e7vu2p");
    EXPECT_EQ(PlatformDefine::Setting("NoSuchSetting"), "");
    ScopedEnv key("BRUMBIX_TopOnAppKey", "override");
    EXPECT_EQ(PlatformDefine::TopOnAppKey(), "override");

    // A failed load empties the settings: UMengAppID had a value at the top of the test and is now
    // an empty string. This step stands last because it would spoil the lookups above.
    EXPECT_FALSE(PlatformDefine::Load(m_Folder.Path() / "missing.json"));
    EXPECT_EQ(PlatformDefine::UMengAppID(), "");
    EXPECT_TRUE(Logged("Platform settings: cannot read"));
}

TEST_F(ConfigTest, DeviceFactsWithAndWithoutTheNativeSide) {
    PlatformManager& platform = PlatformManager::GetInstance();
    platform.Init();
    EXPECT_FALSE(platform.isNotchScreen());
    EXPECT_FALSE(platform.isNetworkAvailable());
    EXPECT_EQ(platform.GetLanguageString(), "");
    // These three calls return nothing to compare. The test requires just that they come back when
    // no native side is there.
    platform.VibrateOnce(10, 1);
    platform.SetNotifaction(0, 1000, "t", "", "c");
    platform.ClearAllNotifaction();

    StartNative();
    platform.InitActivity();
    EXPECT_FALSE(platform.isNotchScreen());
    // Network state and language differ between machines, so both are compared with what the host
    // itself reports instead of a fixed value.
    EXPECT_EQ(platform.isNetworkAvailable(), Host().System().IsNetworkReachable());
    EXPECT_EQ(platform.GetLanguageString(), Host().System().SystemLanguage());
}

TEST_F(ConfigTest, ServicesStartOnlyWhenTheHostSwitchesThemOn) {
    StartNative(StoreOutcome::Approve, AdvertOutcome::Reward,
                WriteConfig({{"CUSTOM_ENABLE_ADJUST", false}, {"CUSTOM_ENABLE_UMENG", false}}));
    PlatformManager& platform = PlatformManager::GetInstance();
    platform.Init();
    EXPECT_EQ(platform.GetUMengManager(), nullptr);
    EXPECT_EQ(platform.GetAdjustManager(), nullptr);
    EXPECT_TRUE(Logged("是否允许使用Adjust统计:False"));
    EXPECT_TRUE(Logged("是否允许使用UMeng:False"));
    EXPECT_TRUE(Logged("是否允许使用ReYun统计:False"));
    // Init has written lines of its own. They are cleared so that the empty console below proves
    // that the event calls stay silent without their services.
    ClearConsole();
    platform.LogEventDiamondCost(5);
    platform.LogEventInterstitialShow("is");
    platform.LogEventIapSuccess(1.0f, "USD", "1");
    EXPECT_FALSE(std::filesystem::exists(AnalyticsFile()));
    EXPECT_TRUE(m_Console.Lines().empty());
}

} // namespace
} // namespace brumbix::test
