#include "FlowFixture.h"
#include "framework/core/procedure/ProcedureManager.h"
#include "framework/core/setting/SettingManagerExtend.h"
#include "framework/services/scene/SceneManager.h"
#include "game/flow/scene/LoginReply.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

struct ReplyCase {
    const char* reply;
    bool success;
};

// Short, stable names in the test list.
void PrintTo(const ReplyCase& c, std::ostream* os) {
    *os << (c.success ? "accepted" : "refused");
}

class LoginReplyTest : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(LoginReplyTest, OnlyACodeOfZeroWithAWellFormedAccountLogsIn) {
    const ReplyCase c = GetParam();
    const LoginReply parsed = LoginReply::Parse(c.reply);
    EXPECT_EQ(parsed.Success, c.success) << c.reply;
    EXPECT_EQ(parsed.Account.empty(), !c.success) << c.reply;
}

const std::string kLongAccount(65, 'a');
const std::string kLongestAccount = R"({"errorCode":0,"account":")" + std::string(64, 'a') + R"("})";
const std::string kTooLong = R"({"errorCode":0,"account":")" + kLongAccount + R"("})";

INSTANTIATE_TEST_SUITE_P(
    Replies, LoginReplyTest,
    ::testing::Values(
        ReplyCase{R"({"errorCode":"0","errorMessage":"success","account":"dev-0001"})", true},
        ReplyCase{R"({"errorCode":0,"account":"a.b:c_d-9"})", true}, ReplyCase{kLongestAccount.c_str(), true},
        ReplyCase{R"({"errorCode":"6","errorMessage":"error mPlatform is null!"})", false},
        ReplyCase{R"({"errorCode":1,"account":"dev-0001"})", false},
        ReplyCase{R"({"account":"dev-0001"})", false},
        ReplyCase{R"({"errorCode":"zero","account":"dev-0001"})", false},
        ReplyCase{R"({"errorCode":"","account":"dev-0001"})", false},
        ReplyCase{R"({"errorCode":0,"account":""})", false}, ReplyCase{R"({"errorCode":0})", false},
        ReplyCase{R"({"errorCode":0,"account":"../../etc"})", false},
        ReplyCase{R"({"errorCode":0,"account":"a b"})", false},
        ReplyCase{R"({"errorCode":0,"account":1109})", false}, ReplyCase{kTooLong.c_str(), false},
        ReplyCase{"not json", false}, ReplyCase{"[0]", false}));

TEST(LoginReplyMask, KeepsFourCharactersAndTheLength) {
    EXPECT_EQ(LoginReply::Mask("dev-0001"), "dev-…(8)");
}

// The whole flow from the login scene, with stand-ins for the procedures the login leads to.
class LoginSceneTest : public FlowFixture {
protected:
    class StandIn final : public ProcedureBase {
    public:
        explicit StandIn(int id) : m_Id(id) {}
        int Id() const override { return m_Id; }

    private:
        int m_Id;
    };

    void StartAtLogin() {
        std::vector<std::unique_ptr<ProcedureBase>> procedures;
        for (const int id : {10202, 10300, 10301, 10403}) {
            procedures.push_back(std::make_unique<StandIn>(id));
        }
        GameEntry::Procedure().Initialize(std::move(procedures));
        GameEntry::Procedure().Start(10202);
        std::vector<std::unique_ptr<SceneBase>> scenes;
        for (const char* name : {"LaunchScene", "LoginScene"}) {
            scenes.push_back(TypeRegistry<SceneBase>::Create(name));
        }
        GameEntry::Scene().Initialize(std::move(scenes));
        GameEntry::Scene().Start(10001);
    }
    int CurrentProcedure() const { return GameEntry::Procedure().CurrentProcedure()->Id(); }
    std::string Account() {
        return SettingManagerExtend::GetString(GameEntry::Setting(), EGameConfig::UserAccount, "-1");
    }
};

TEST_F(LoginSceneTest, ANewPlayerRegistersAndAReturningOneLogsIn) {
    struct Case {
        int accounts;
        int procedure;
        FlowAnalytics event;
        const char* firstLaunch;
    };
    for (const Case c :
         {Case{0, 10300, FlowAnalytics::Register, "-1"}, Case{1, 10301, FlowAnalytics::Login, "1"}}) {
        SettingManagerExtend::SetString(GameEntry::Setting(), EGameConfig::FirstLauchTime, c.firstLaunch);
        seams.accounts = c.accounts;
        seams.analytics.clear();
        seams.shown.clear();
        GameEntry::Destroy();
        GameEntry::Create(&CreateFrameworkModule, Host());
        StartAtLogin();
        EXPECT_EQ(CurrentProcedure(), c.procedure);
        EXPECT_EQ(Account(), "dev-0001");
        ASSERT_EQ(seams.analytics.size(), 1u);
        EXPECT_EQ(seams.analytics[0], c.event);
        EXPECT_TRUE(seams.IsUIShow("UIBGWindow"));
        EXPECT_TRUE(seams.IsUIShow("UILaunchWindow"));
    }
    // Coming from the launch scene closes no window.
    EXPECT_TRUE(seams.closedLayers.empty());
}

TEST_F(LoginSceneTest, AFailedLoginShowsTheDialogAndRetriesOnOk) {
    seams.loginReply = R"({"account":"dev-0001"})";
    StartAtLogin();
    EXPECT_EQ(seams.dialogs, 1);
    EXPECT_EQ(CurrentProcedure(), 10202);
    EXPECT_EQ(Account(), "-1");

    seams.loginReply = R"({"errorCode":0,"account":"dev-0002"})";
    seams.accounts = 1;
    ASSERT_TRUE(seams.dialogOk);
    seams.dialogOk();
    EXPECT_EQ(seams.logins, 2);
    EXPECT_EQ(CurrentProcedure(), 10301);
    EXPECT_EQ(Account(), "dev-0002");
}

TEST_F(LoginSceneTest, TheLaunchWindowOpeningStartsTheLogin) {
    seams.showAtOnce = false;
    StartAtLogin();
    EXPECT_EQ(seams.logins, 0);
    ASSERT_EQ(seams.OpenCount("UILaunchWindow"), 1);
    seams.opened.back().OnShown();
    EXPECT_EQ(seams.logins, 1);
    EXPECT_EQ(CurrentProcedure(), 10300);
}

} // namespace
} // namespace brumbix::test
