#include "FlowFixture.h"
#include "framework/core/procedure/ProcedureManager.h"
#include "framework/core/setting/SettingManagerExtend.h"
#include "framework/core/setting/StoredForm.h"
#include "framework/services/scene/SceneManager.h"
#include "game/flow/scene/LoginReply.h"
#include "host/HostServices.h"
#include "support/LogCapture.h"

#include <algorithm>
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
    // The account must be empty whenever the reply is refused, even if the text held a usable one,
    // so a caller cannot pick it up by mistake.
    EXPECT_EQ(parsed.Account.empty(), !c.success) << c.reply;
}

// An account may have up to 64 characters, so 64 is accepted and 65 refused. These strings live at
// namespace scope because ReplyCase keeps bare pointers, which must stay valid until the tests
// run.
const std::string kLongAccount(65, 'a');
const std::string kLongestAccount = R"({"errorCode":0,"account":")" + std::string(64, 'a') + R"("})";
const std::string kTooLong = R"({"errorCode":0,"account":")" + kLongAccount + R"("})";

// Success needs an error code of zero, as the text "0" or the number 0; a missing, empty or
// non-numeric code does not count as zero. The account must be a non-empty string, so the number
// 1109 is refused. The last case is valid JSON but an array, not an object.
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
    // "dev-0001" has eight characters: the first four are kept and the rest becomes the length in
    // brackets.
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
        // 10202 is where the flow stands before the login, while 10300 and 10301 are the two ways
        // out. An unchanged 10202 therefore means that the login has not gone through.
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
        // Starting the scene opens the windows, and with showAtOnce on the login has already run
        // when this returns.
        GameEntry::Scene().Start(10001);
    }
    int CurrentProcedure() const { return GameEntry::Procedure().CurrentProcedure()->Id(); }
    std::string Account() {
        // The default of -1 stands for no saved account.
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
        // The fake belongs to the fixture and not to the framework, so its records survive the
        // rebuild below and must be emptied between rounds. closedLayers is left alone, which lets
        // the check after the loop cover both rounds.
        seams.analytics.clear();
        seams.shown.clear();
        // A new framework gives the second round fresh procedure and scene managers to initialise.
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
    // This reply names an account but has no error code, so it must be refused and nothing saved.
    seams.loginReply = R"({"account":"dev-0001"})";
    StartAtLogin();
    EXPECT_EQ(seams.dialogs, 1);
    EXPECT_EQ(CurrentProcedure(), 10202);
    EXPECT_EQ(Account(), "-1");

    seams.loginReply = R"({"errorCode":0,"account":"dev-0002"})";
    seams.accounts = 1;
    ASSERT_TRUE(seams.dialogOk);
    // Pressing OK has to ask the SDK again, and this second call picks up the new reply. As
    // accounts is now 1, the player logs in instead of registering.
    seams.dialogOk();
    EXPECT_EQ(seams.logins, 2);
    EXPECT_EQ(CurrentProcedure(), 10301);
    EXPECT_EQ(Account(), "dev-0002");
}

TEST_F(LoginSceneTest, TheLaunchWindowOpeningStartsTheLogin) {
    // The launch window's callback is held back, so the login count stays 0 until the test runs
    // it.
    seams.showAtOnce = false;
    StartAtLogin();
    EXPECT_EQ(seams.logins, 0);
    ASSERT_EQ(seams.OpenCount("UILaunchWindow"), 1);
    seams.opened.back().OnShown();
    EXPECT_EQ(seams.logins, 1);
    EXPECT_EQ(CurrentProcedure(), 10300);
}

// A returning player whose account cannot be read keeps every other record: the account is rebuilt from
// what its record still gives and the player logs in; only a player with no saved account registers.
struct DamagedAccountCase {
    const char* name;
    const char* list;   // the account's stored id list
    const char* record; // its stored record
    // Whether the account is expected to be rebuilt. When false the player registers, and the two
    // expected values below are not looked at.
    bool rebuilt;
    double coins;
    int doubleSpeed;
};

// GoogleTest finds this by the argument's type and prints the case name instead of raw bytes.
void PrintTo(const DamagedAccountCase& c, std::ostream* os) {
    *os << c.name;
}

// Like the reply strings above, these are kept at namespace scope because the cases hold pointers
// into them.
const std::string kIntactList = StoredForm::Write("[1109]");
const char* const kRecord =
    R"({"Id":1109,"CoinProduceTotal":5000.5,"DiamondProduceTotal":77,"CurrentRoleId":1,"DoubleSpeedTime":30})";
// One byte changed: the text is no longer JSON, but most of its fields still read.
const std::string kFlippedRecord = StoredForm::Write(
    R"({"Id":1109,"CoinProduceTotal":5000.5,"DiamondProduceTotal":77,"CurrentRoleId":1,"DoubleSpeedTime";30})");
const std::string kIntactRecord = StoredForm::Write(kRecord);
const std::string kEmptyList = StoredForm::Write("[]");

class DamagedAccountTest : public LoginSceneTest, public ::testing::WithParamInterface<DamagedAccountCase> {
protected:
    // The rebuild is seen through the error log: one line containing "rebuilt" counts as one
    // rebuild.
    int Rebuilds() const {
        const std::vector<std::string> errors = m_Log.Errors();
        return static_cast<int>(std::count_if(errors.begin(), errors.end(), [](const std::string& line) {
            return line.find("rebuilt") != std::string::npos;
        }));
    }
    LogCapture m_Log;
};

TEST_P(DamagedAccountTest, KeepsThePlayersRecordsAndLogsInWhenTheAccountWasSaved) {
    const DamagedAccountCase c = GetParam();
    SettingManager& setting = GameEntry::Setting();
    // The case's text is written as it stands, without going through SetModule, because some cases
    // need a value that is not in the stored form.
    setting.SetString(SettingManagerExtend::GetModulePath(EModuleType::Account), c.list);
    setting.SetString(SettingManagerExtend::GetModuleDataPath(EModuleType::Account, 1109), c.record);
    // A part the player has built, saved as the parts model keeps it.
    SettingManagerExtend::SetModule(setting, EModuleType::Parts, "[1101]");
    SettingManagerExtend::SetModuleData(setting, EModuleType::Parts, 1101, R"({"Id":1101,"CurrentLevel":9})");
    // Read back as raw stored text, so the comparison after the login also notices a part that was
    // merely written again in another form.
    const std::string partList = setting.GetString(SettingManagerExtend::GetModulePath(EModuleType::Parts));
    const std::string part =
        setting.GetString(SettingManagerExtend::GetModuleDataPath(EModuleType::Parts, 1101));
    // Drops what was logged while setting up, so Rebuilds counts just the lines from the login.
    m_Log.Clear();

    StartAtLogin();

    // With no saved id in the list there is nothing to rescue, so the normal registration runs and
    // no rebuild is reported.
    if (!c.rebuilt) {
        EXPECT_EQ(CurrentProcedure(), 10300);
        EXPECT_EQ(Rebuilds(), 0);
        return;
    }
    // The fake still counts 0 accounts here, which would otherwise lead to registration; reaching
    // 10301 depends on the rebuilt account.
    EXPECT_EQ(CurrentProcedure(), 10301);
    // Registration did not run: nothing was made for the parts, and their saved values are as they were.
    EXPECT_TRUE(RecordingModel<EModuleType::Parts>::Records().empty());
    EXPECT_TRUE(RecordingModel<EModuleType::Role>::Records().empty());
    EXPECT_EQ(setting.GetString(SettingManagerExtend::GetModulePath(EModuleType::Parts)), partList);
    EXPECT_EQ(setting.GetString(SettingManagerExtend::GetModuleDataPath(EModuleType::Parts, 1101)), part);
    const auto& accounts = RecordingModel<EModuleType::Account>::Records();
    // One record, under the fixed id 1109, shows that the rebuild made a single account and no
    // second one beside it.
    ASSERT_EQ(accounts.size(), 1u);
    const JsonData& account = accounts.at(1109);
    EXPECT_EQ(account.at("CoinProduceTotal").get<double>(), c.coins);
    EXPECT_EQ(account.at("DoubleSpeedTime").get<int>(), c.doubleSpeed);
    EXPECT_EQ(account.at("CurrentRoleId").get<int>(), 1);
    // The saved record has no DeviceId, so the rebuild has to fill it from the host.
    EXPECT_EQ(account.at("DeviceId").get<std::string>(), GameEntry::Host().System().DeviceName());
    // Exactly one line: the loss is reported, and the account is not rebuilt a second time during
    // the same login.
    EXPECT_EQ(Rebuilds(), 1);
}

// The expected values follow what can still be read. In the changed record a semicolon replaces
// the colon after DoubleSpeedTime, so that field falls to 0 while the coins stay 5000.5. With just
// the id list broken, the record gives back both 5000.5 and 30. With no readable record the
// account starts from 100 coins. The last two cases differ from record_missing in the list alone:
// without an id in it, an absent record is no damage.
INSTANTIATE_TEST_SUITE_P(
    Saves, DamagedAccountTest,
    ::testing::Values(
        DamagedAccountCase{"record_with_a_changed_byte", kIntactList.c_str(), kFlippedRecord.c_str(), true,
                           5000.5, 0},
        DamagedAccountCase{"id_list_unreadable", "\"not base64\"", kIntactRecord.c_str(), true, 5000.5, 30},
        DamagedAccountCase{"record_not_in_the_stored_form", kIntactList.c_str(), "\"***\"", true, 100.0, 0},
        DamagedAccountCase{"record_missing", kIntactList.c_str(), "", true, 100.0, 0},
        // After a prestige every list is empty: a new game is made as usual.
        DamagedAccountCase{"empty_list_after_a_prestige", kEmptyList.c_str(), "", false, 0, 0},
        DamagedAccountCase{"nothing_saved", "", "", false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brumbix::test
