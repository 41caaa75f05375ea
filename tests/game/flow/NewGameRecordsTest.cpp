/*
 * Runs the making of a new game and checks the stored JSON records it leaves behind. Most tests go
 * through EnterRegister, which drives a small procedure machine. The id of the procedure that ends
 * up current tells whether registration went through (10301) or stopped (10300). The last two
 * tests call a create control directly and look at its return value as well as the records.
 * Expected counts come from the loaded tables, so they follow the table content, while a few
 * starting values are fixed numbers.
 */
#include "FlowFixture.h"
#include "framework/core/control/ControlManager.h"
#include "framework/core/procedure/ProcedureManager.h"
#include "game/flow/create/PartCreateControl.h"
#include "game/flow/create/RoleCreateControl.h"
#include "game/flow/procedure/ProcedureRegister.h"
#include "game/state/table/CultureTable.h"
#include "game/state/table/GuideTable.h"
#include "game/state/table/RemouldTable.h"
#include "game/state/table/ShopTable.h"
#include "game/state/table/SkillTable.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class NewGameRecordsTest : public FlowFixture {
protected:
    // The procedure machine with the register procedure and a stand-in for the login procedure.
    void EnterRegister() {
        // The machine takes ownership of the procedures, and it must hold 10302, 10300 and 10301
        // before Start, because registration moves on by id. Without an entry for 10301 a
        // successful registration would have nowhere to go.
        std::vector<std::unique_ptr<ProcedureBase>> procedures;
        procedures.push_back(std::make_unique<ProcedureRegister>());
        procedures.push_back(TypeRegistry<ProcedureBase>::Create("ProcedureLoadData"));
        procedures.push_back(std::make_unique<LoginStandIn>());
        GameEntry::Procedure().Initialize(std::move(procedures));
        GameEntry::Procedure().Start(10302);
        GameEntry::Procedure().Change(10300);
    }
    int CurrentProcedure() const { return GameEntry::Procedure().CurrentProcedure()->Id(); }

    // EnterRegister can use this class although it is declared further down, since member function
    // bodies are compiled as if the whole class were already known. It overrides nothing but the
    // id, so the machine comes to rest here and the tests can read the records.
    class LoginStandIn final : public ProcedureBase {
    public:
        int Id() const override { return 10301; }
    };
};

TEST_F(NewGameRecordsTest, RegisterMakesEveryStartingRecordAndLogsIn) {
    EnterRegister();
    EXPECT_EQ(CurrentProcedure(), 10301);

    const JsonData& account = Records<EModuleType::Account>().at(1109);
    EXPECT_EQ(account["CurrentRoleId"], 1);
    EXPECT_EQ(account["CoinProduceTotal"], 100.0);
    EXPECT_EQ(account["DiamondProduceTotal"], 20);
    EXPECT_EQ(account["IsFinishGuide"], false);
    EXPECT_EQ(account["DeviceId"], Host().System().DeviceName());
    EXPECT_TRUE(account["RegisterData"].is_string());
    EXPECT_EQ(Records<EModuleType::Account>().size(), 1u);

    TableManager& tables = GameEntry::Table();
    EXPECT_EQ(Records<EModuleType::Guide>().size(), tables.Guide().GetCount());
    // Records are keyed by id, so a skill found in both lists would be stored once but counted
    // twice here. The equality therefore also requires the two lists to have no id in common.
    std::size_t common = tables.Skill().GetCommonSkill().size() + tables.Skill().GetSkillsByRoleId(1).size();
    EXPECT_EQ(Records<EModuleType::Skill>().size(), common);
    for (const auto& [id, skill] : Records<EModuleType::Skill>()) {
        EXPECT_EQ(skill["CurrentLevel"], 0) << id;
        EXPECT_EQ(skill["IsLock"], true) << id;
    }
    // Gift records are expected for shop rows of type 6 alone, so the count is taken from the
    // table and not fixed in the test.
    std::size_t gifts = 0;
    for (const Tab_Shop* row : tables.Shop().GetAll()) {
        gifts += row->Type() == 6 ? 1 : 0;
    }
    EXPECT_EQ(Records<EModuleType::Gift>().size(), gifts);
    EXPECT_EQ(Records<EModuleType::Parts>().size(), tables.Culture().GetPartsByRoleId(1).size());
    EXPECT_EQ(Records<EModuleType::Refit>().size(), tables.Remould().GetRefitsByRoleId(1).size());
    for (const auto& [id, refit] : Records<EModuleType::Refit>()) {
        EXPECT_EQ(refit["RefitStatus"], 1) << id;
    }

    const JsonData& role = Records<EModuleType::Role>().at(1);
    EXPECT_EQ(role["LockType"], 1);
    EXPECT_EQ(role["QualityLevel"], 1);
    EXPECT_EQ(role["MaxLevel"], 42);
    // 101 is the record id of system 1, following the rule of 100 plus the system number.
    EXPECT_EQ(role["SystemList"], JsonData::array({101}));
}

// Both refusals leave the machine on 10300 without a role, so accountMade is what tells them
// apart: it says whether registration had already stored the account when it stopped.
struct StartRoleCase {
    int roleId;
    bool accountMade;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// StartRoleCase. Otherwise a failing case would be printed as raw bytes.
void PrintTo(const StartRoleCase& c, std::ostream* os) {
    *os << "role " << c.roleId;
}

// The fixture already brings in testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class RegisterStartRoleTest : public NewGameRecordsTest,
                              public ::testing::WithParamInterface<StartRoleCase> {};

TEST_P(RegisterStartRoleTest, RegisterStaysWithoutAValidStartingRole) {
    const StartRoleCase c = GetParam();
    // Has to come before EnterRegister, which runs the whole registration before it returns.
    SetStartRole(c.roleId);
    EnterRegister();
    EXPECT_EQ(CurrentProcedure(), 10300);
    EXPECT_EQ(Records<EModuleType::Account>().count(1109), c.accountMade ? 1u : 0u);
    EXPECT_TRUE(Records<EModuleType::Role>().empty());
}

// 99 has no Role row; 4 has one but is not open, so the account is made and the role refused.
INSTANTIATE_TEST_SUITE_P(StartRoles, RegisterStartRoleTest,
                         ::testing::Values(StartRoleCase{99, false}, StartRoleCase{4, true}));

TEST_F(NewGameRecordsTest, PartsTakeQualityLockAndSystemFromTheirRows) {
    // Parts of one system share one system record that lists them in table order; systems above the
    // Define 15 threshold are quality two; an unlock requirement of "" or "0" starts the part open.
    m_TableOverrides["Tables/Define.txt"] = "#Define\t\t\tDefine\nthreshold\t15\t\t1\n";
    // The override takes effect when the table is read, so Define is emptied and loaded again
    // before any part is made. The callback does nothing, and the next line relies on the rows
    // being there already.
    GameEntry::Table().Define().Clear();
    GameEntry::Table().Define().LoadTable([] {});
    ASSERT_TRUE(GameEntry::Control().GetControl<PartCreateControl>().CreatePartsByRoleId(1));
    for (const Tab_Culture* row : GameEntry::Table().Culture().GetPartsByRoleId(1)) {
        const JsonData& part = Records<EModuleType::Parts>().at(row->Id());
        EXPECT_EQ(part["SystemId"], 100 + row->System());
        // With the threshold at 1, a part of system 1 gets quality 1 and system id 101, while a
        // part of system 4 gets quality 2 and system id 104.
        EXPECT_EQ(part["QualityLevel"], row->System() > 1 ? 2 : 1) << row->Id();
        const bool locked = !row->PartUnlock().empty() && row->PartUnlock() != "0";
        EXPECT_EQ(part["IsLock"], locked) << row->Id();
    }
    const JsonData& system1 = Records<EModuleType::System>().at(101);
    std::vector<int> expected;
    for (const Tab_Culture* row : GameEntry::Table().Culture().GetPartsByRoleId(1)) {
        if (row->System() == 1) {
            expected.push_back(row->Id());
        }
    }
    // With a single part the comparison below could not show anything about order, so at least two
    // are required.
    EXPECT_GT(expected.size(), 1u);
    EXPECT_EQ(system1["PartsList"].get<std::vector<int>>(), expected);
    EXPECT_EQ(system1["Sort"], 1);
    EXPECT_EQ(Records<EModuleType::System>().at(104)["QualityLevel"], 2);

    // Every part before any system record.
    const std::vector<int>& partOrder = RecordingModel<EModuleType::Parts>::Order();
    EXPECT_EQ(partOrder.front(), 1101);
}

TEST_F(NewGameRecordsTest, ARoleWithoutPartsIsNotCreated) {
    // Calling the control itself shows the refusal as a false return value, without a procedure in
    // between.
    EXPECT_FALSE(GameEntry::Control().GetControl<RoleCreateControl>().Create(99));
    EXPECT_TRUE(Records<EModuleType::Role>().empty());
}

} // namespace
} // namespace brumbix::test
