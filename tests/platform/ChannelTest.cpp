/*
 * Checks which SDK PlatformManager chooses for a platform and native channel, how login replies
 * are given and filtered, and how the store's price table is filled. Some tests install a scripted
 * activity and manager, which record requests and let the test pick the reply, while others run
 * the desktop native side. Either way the native side must be in place before Init, because Init
 * looks it up and chooses the SDK. Before that GetSDK returns null and a login is answered with an
 * error reply.
 */
#include "PlatformFixture.h"
#include "platform/sdk/GoogleSDK.h"
#include "platform/sdk/LoginReplyCheck.h"
#include "platform/sdk/PlatformSDKManager.h"
#include "platform/sdk/UMengSDK.h"
#include "platform/sdk/VorsketSDK.h"

#include <gtest/gtest.h>
#include <string>
#include <typeinfo>
#include <vector>

namespace brumbix::test {
namespace {

// How far the native side reaches: no activity class, a class whose instance is null, an activity
// without a platform manager, and the full chain. On Android each of the first three stops Init at
// a different null check with its own log line.
enum class Host { None, NoActivity, NoManager, Manager };

// nativeChannel is what the scripted manager reports and channel is what GetCurrentChannl returns
// after Init. They agree for 215 and 218, which have an SDK of their own, while 100 falls back to
// VorsketSDK and channel 0. An empty logLine skips the log check.
struct ChannelCase {
    const char* name;
    RuntimePlatform platform;
    Host host;
    int nativeChannel;
    // The SDK chosen (null: none), its channel, and the init request sent, if any.
    const std::type_info* sdk;
    int channel;
    std::string initRequest;
    std::string logLine;
};

void PrintTo(const ChannelCase& c, std::ostream* os) {
    *os << c.name;
}

// m_Activity holds a plain pointer to m_Manager, so both are members and live as long as the test.
class ChannelChoiceTest : public PlatformFixture, public ::testing::WithParamInterface<ChannelCase> {
protected:
    ScriptedActivity m_Activity;
    ScriptedPlatformManager m_Manager;
};

TEST_P(ChannelChoiceTest, FollowsThePlatformAndTheNativeChannel) {
    const ChannelCase& c = GetParam();
    // The platform and the scripted channel have to be set before Init, which makes the choice.
    NativeRuntime::SetPlatform(c.platform);
    m_Manager.channel = c.nativeChannel;
    m_Activity.platformMgr = c.host == Host::Manager ? &m_Manager : nullptr;
    if (c.host == Host::NoActivity) {
        // Registers the activity class with an instance getter that returns null, so the class is
        // found but the object is not. With Host::None nothing is registered and the lookup fails
        // one step earlier.
        NativeClass empty{std::string(PlatformDefine::BASEACTIVITY)};
        empty.AddStaticMethod(std::string(PlatformDefine::BASEACTIVITYINSTANCE), [] { return nullptr; });
        NativeRuntime::RegisterClass(std::move(empty));
    } else if (c.host != Host::None) {
        InstallScripted(m_Activity);
    }
    PlatformManager& platform = PlatformManager::GetInstance();
    // Creating the manager chooses nothing yet: the channel is 0 and there is no SDK until Init.
    EXPECT_EQ(platform.GetCurrentChannl(), 0);
    EXPECT_EQ(platform.GetSDK(), nullptr);
    platform.Init();

    PlatformSDK* sdk = platform.GetSDK();
    if (c.sdk == nullptr) {
        EXPECT_EQ(sdk, nullptr);
    } else {
        ASSERT_NE(sdk, nullptr);
        // typeid compares the exact dynamic type, so a class derived from the expected SDK would
        // not pass. The pointer is asserted first because typeid of a dereferenced null pointer
        // throws.
        EXPECT_EQ(typeid(*sdk), *c.sdk);
    }
    EXPECT_EQ(platform.GetCurrentChannl(), c.channel);
    // No request at all becomes an empty string, which matches the cases that expect none.
    // Otherwise the first request is compared.
    const std::string sent = m_Manager.requests.empty() ? std::string() : m_Manager.requests[0].json;
    EXPECT_EQ(sent, c.initRequest);
    if (!c.logLine.empty()) {
        EXPECT_TRUE(Logged(c.logLine)) << c.logLine;
    }
}

// The Editor case has a full native side reporting 215 and still gets VorsketSDK, channel 0 and no
// request, so the native channel is not followed there as it is on Android.
INSTANTIATE_TEST_SUITE_P(
    Hosts, ChannelChoiceTest,
    ::testing::Values(
        ChannelCase{"Editor", RuntimePlatform::Other, Host::Manager, 215, &typeid(VorsketSDK), 0, "", ""},
        ChannelCase{"IPhone", RuntimePlatform::IPhonePlayer, Host::None, 0, &typeid(VorsketSDK), 0, "",
                    "IOS 初始化渠道：0"},
        ChannelCase{"GooglePlay", RuntimePlatform::Android, Host::Manager, 215, &typeid(GoogleSDK), 215,
                    R"({"msg_channel":"215","msg_id":"100","msg_method":""})", "Android 初始化渠道：215"},
        ChannelCase{"Analytics", RuntimePlatform::Android, Host::Manager, 218, &typeid(UMengSDK), 218,
                    R"({"msg_channel":"218","msg_id":"100","msg_method":""})", "SDKInit:"},
        ChannelCase{"OtherChannel", RuntimePlatform::Android, Host::Manager, 100, &typeid(VorsketSDK), 0, "",
                    "Android 初始化渠道：100"},
        ChannelCase{"NoActivityClass", RuntimePlatform::Android, Host::None, 215, nullptr, 0, "",
                    "_baseJavaClass is null!"},
        ChannelCase{"NoActivity", RuntimePlatform::Android, Host::NoActivity, 215, nullptr, 0, "",
                    "_baseJavaObj is null!"},
        ChannelCase{"NoPlatformManager", RuntimePlatform::Android, Host::NoManager, 215, nullptr, 0, "",
                    "_platformMgr is null!"}),
    [](const ::testing::TestParamInfo<ChannelCase>& info) { return std::string(info.param.name); });

using ChannelTest = PlatformFixture;

TEST_F(ChannelTest, WithoutAnSdkTheCallersHearOfIt) {
    std::vector<std::string> replies;
    const auto reader = [&](const std::string& r) { replies.push_back(r); };
    // Asked once before Init and once after an Init that finds no activity class. Both times the
    // reader gets the same reply, code 6 with channel 0, before the call returns.
    PlatformManager::GetInstance().SDKLogin(nullptr, reader);
    PlatformManager::GetInstance().Init(); // no activity class: no SDK
    PlatformManager::GetInstance().SDKLogin(nullptr, reader);
    // This call takes no reader, so the missing SDK shows in the log instead.
    PlatformManager::GetInstance().SDKQuerySkuDetails();
    const std::string noSdk =
        R"({"errorCode":"6","errorMessage":"error mPlatform is null!","msg_channel":"0"})";
    EXPECT_EQ(replies, (std::vector<std::string>{noSdk, noSdk}));
    EXPECT_TRUE(Logged("no platform !!!"));
}

TEST_F(ChannelTest, GooglePlayLogsInWithThisInstallsId) {
    StartNative();
    PlatformManager::GetInstance().Init();
    std::string reply;
    PlatformManager::GetInstance().SDKLogin(nullptr, [&](const std::string& r) { reply = r; });
    // No Settle is needed before this, as the Google Play login answers within the call.
    const std::optional<FlatJson> parsed = FlatJson::Parse(reply);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->FindInt("errorCode"), 0);
    const std::string account = *parsed->Find("account");
    EXPECT_EQ(account.size(), 32u);
    // The id is kept in the preferences, so a second login finds it there and gives an identical
    // reply.
    EXPECT_EQ(account, Host().Preferences().GetString("Platform.DeviceUniqueId"));
    std::string again;
    PlatformManager::GetInstance().SDKLogin(nullptr, [&](const std::string& r) { again = r; });
    EXPECT_EQ(again, reply) << "the id is made once";
}

TEST_F(ChannelTest, TheAnalyticsChannelLogsInThroughTheNativeSide) {
    // The last argument is the native channel; 218 makes Init choose UMengSDK.
    StartNative(StoreOutcome::Approve, AdvertOutcome::Reward,
                WriteConfig(nlohmann::json::object(), 0, 0, 218));
    PlatformManager::GetInstance().Init();
    std::string reply;
    PlatformManager::GetInstance().SDKLogin(nullptr, [&](const std::string& r) { reply = r; });
    // Here the login goes through the native side, so the reply is still empty when the call
    // returns and arrives during Settle.
    EXPECT_EQ(reply, "");
    Settle();
    const std::optional<FlatJson> parsed = FlatJson::Parse(reply);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->FindInt("errorCode"), 0);
    EXPECT_EQ(*parsed->Find("account"), Host().Preferences().GetString("Platform.DeviceUniqueId"));
}

TEST_F(ChannelTest, OnlyAWellFormedLoginSuccessReachesTheReader) {
    struct Case {
        std::string reply;
        bool passes;
    };
    // A success needs a numeric errorCode of 0 and an account of 1 to 64 characters, so 64 letters
    // pass and 65 do not. Letters, digits, underscore, dot, colon and hyphen are accepted, a space
    // is not. A well-formed error such as code 3 passes unchanged, without an account.
    const std::vector<Case> cases{
        {R"({"errorCode":"0","account":"a1_b.c:d-E"})", true},
        {R"({"errorCode":"3","errorMessage":"cancel"})", true},
        {R"({"account":"abc"})", false},
        {R"({"errorCode":"zero","account":"abc"})", false},
        {R"({"errorCode":"0"})", false},
        {R"({"errorCode":"0","account":""})", false},
        {R"({"errorCode":"0","account":"a b"})", false},
        {R"({"errorCode":"0","account":"../x"})", false},
        {R"({"errorCode":"0","account":")" + std::string(64, 'a') + R"("})", true},
        {R"({"errorCode":"0","account":")" + std::string(65, 'a') + R"("})", false},
        {"not json", false},
    };
    // Whatever was wrong, a refused reply is replaced by this text, with the channel given to
    // Checked, so none of its content reaches the reader.
    const std::string failed = R"({"errorCode":"2","errorMessage":"failed!","msg_channel":"215"})";
    for (const Case& c : cases) {
        EXPECT_EQ(LoginReplyCheck::Checked(c.reply, 215), c.passes ? c.reply : failed) << c.reply;
    }
    EXPECT_FALSE(Logged("a1_b")) << "refusals log the kind and code only";
}

// SetUp sets neither platform nor channel, so it relies on defaults that lead Init to GoogleSDK.
// The dynamic_cast gives null for any other SDK, and the ASSERT then stops the test before its
// body runs.
class GoogleTablesTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        m_Activity.platformMgr = &m_Manager;
        InstallScripted(m_Activity);
        // The product ids are sent in catalogue order, so these two rows become the pIdList
        // 10003,7 in the price request.
        PlatformSDKManager::GetInstance().SetShopCatalog([] {
            return std::vector<ShopCatalogRow>{{10003, ""}, {7, ""}};
        });
        PlatformManager::GetInstance().Init();
        m_Google = dynamic_cast<GoogleSDK*>(PlatformManager::GetInstance().GetSDK());
        ASSERT_NE(m_Google, nullptr);
    }
    ScriptedActivity m_Activity;
    ScriptedPlatformManager m_Manager;
    GoogleSDK* m_Google = nullptr;
};

TEST_F(GoogleTablesTest, APriceReplyStoresItsOwnKeysOnlyOnSuccessThenAsksTheHistory) {
    struct Case {
        std::string reply;
        std::string table;
    };
    // The cases run in order on one SDK and build on each other. Code 2 leaves the table empty.
    // The success then stores $2 and msg_channel but drops errorCode, errorMessage, msg_id and the
    // empty key. An empty reply, a reply without an errorCode and broken JSON leave that table as
    // it was, so $3 never replaces $2.
    const std::vector<Case> cases{
        {R"({"errorCode":"2","10003":"$1"})", "{}"},
        {R"({"errorCode":"0","errorMessage":"ok","msg_id":"900","10003":"$2","msg_channel":"215","":"x"})",
         R"({"10003":"$2","msg_channel":"215"})"},
        {"", R"({"10003":"$2","msg_channel":"215"})"},
        {R"({"msg_id":"900","10003":"$3"})", R"({"10003":"$2","msg_channel":"215"})"},
        {"{broken", R"({"10003":"$2","msg_channel":"215"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // The request list keeps growing, so counts are taken from here. Each round adds two, the
        // price query and, after the reply, the history query.
        const std::size_t before = m_Manager.requests.size();
        PlatformManager::GetInstance().SDKQuerySkuDetails();
        ASSERT_EQ(m_Manager.requests.size(), before + 1);
        EXPECT_EQ(m_Manager.requests.back().json,
                  R"({"msg_channel":"215","msg_id":"900","pIdList":"10003,7"})");
        m_Manager.Reply(c.reply);
        Frame();
        EXPECT_EQ(m_Google->GetSkuLists().Write(), c.table);
        ASSERT_EQ(m_Manager.requests.size(), before + 2) << "the history is asked whatever the reply";
        EXPECT_EQ(m_Manager.requests.back().json, R"({"msg_channel":"215","msg_id":"1000","msg_method":""})");
    }
}

} // namespace
} // namespace brumbix::test
