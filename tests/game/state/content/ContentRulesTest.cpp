#include "framework/core/event/EventManager.h"
#include "framework/core/table/TableManager.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/fixture/StateFixture.h"
#include "game/state/game/CoinProduction.h"
#include "game/state/table/CultureTable.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/TaskTable.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

// The rules over the game's own tables, as a new game meets them.
class ContentRulesTest : public StateFixture {
protected:
    bool UseContentTables() const override { return true; }
    void SetUp() override {
        StateFixture::SetUp();
        LoadAll();
        NewGame(GameEntry::Table().Define().GetInt(1));
        Roles().RegisterUnlock();
        Drain();
    }
    void SetLevel(std::int32_t id, std::int32_t level) {
        SetSavedLevel(EModuleType::Parts, *Parts().Get(id), level);
    }
};

TEST_F(ContentRulesTest, TheFirstVehicleStartsWithItsOpenPartsAndTheStartingBalances) {
    ASSERT_NE(Roles().Get(1), nullptr);
    EXPECT_EQ(Roles().Get(1)->LockType(), ELockType::UnLock);
    EXPECT_DOUBLE_EQ(Account().GetCurrentCoin(), GameEntry::Table().Define().GetInt(3));
    // The Frame; the fixed parts of systems 2 to 4 are of the stage no vehicle reaches and do not count.
    EXPECT_EQ(Parts().GetUnlockPartsByRoleId(1).size(), 1u);
    EXPECT_EQ(Roles().Get(1)->MaxLevel(), Parts().GetTotalLevel(1, EQualityLevel::One));
    EXPECT_GT(Roles().Get(1)->MaxLevel(), 0);
    // Parts open from the start are not enough for a prestige to pay.
    EXPECT_DOUBLE_EQ(Prestige().GetPrestigeValueThisTime(), 0.0);
    EXPECT_TRUE(m_Log.Errors().empty()) << m_Log.Errors().front();
}

TEST_F(ContentRulesTest, ANewGameAndANewVehicleGiveNothingForNothing) {
    // The starting vehicle's creation counts as one vehicle unlocked, as the role creation reports it.
    GameEntry::Event().FireNow(nullptr, EventID::Task_UnLockCarNum);
    Drain();
    EXPECT_EQ(DayTasks().GetTaskCountCanReward(), 0);
    for (const Tab_Task* row : GameEntry::Table().Task().GetAll()) {
        EXPECT_FALSE(DayTasks().Get(row->Id())->CanReward()) << row->Id();
    }
    // Each vehicle bought next is worth no prestige until some of its parts are built.
    for (const std::int32_t role : {2, 3}) {
        CreateRole(role);
        EXPECT_DOUBLE_EQ(Prestige().GetPrestigeValueThisTime(), 0.0) << role;
    }
    // The second vehicle unlocked completes the first vehicle achievement.
    GameEntry::Event().FireNow(nullptr, EventID::Task_UnLockCarNum);
    EXPECT_TRUE(DayTasks().Get(151)->CanReward());
}

TEST_F(ContentRulesTest, TheFramesPriceFollowsItsTwoBands) {
    struct Case {
        std::int32_t level;
        std::int64_t price;
    };
    // 4 + 0.0032 L² + 0.16 L below level 100, 44 + 0.0072 L² - 0.64 L from there to 149, none at 150.
    for (const Case& c :
         {Case{0, 4}, Case{10, 5}, Case{99, 51}, Case{120, 70}, Case{149, 108}, Case{150, 0}}) {
        SetLevel(1101, c.level);
        EXPECT_EQ(Parts().Get(1101)->GetUpgradeCost(), c.price) << c.level;
    }
}

TEST_F(ContentRulesTest, PartsAndTuneUpsOpenAsTheirConditionsAreMet) {
    EventLog log({static_cast<int>(UIEvent::RefreshPartUnlock),
                  static_cast<int>(UIEvent::RefreshPartUnlockProgress),
                  static_cast<int>(UIEvent::RefreshSkillUnlock)});
    LevelPart(1101, 39);
    EXPECT_TRUE(Parts().Get(1102)->IsLock());
    LevelPart(1101, 1);
    EXPECT_FALSE(Parts().Get(1102)->IsLock());
    EXPECT_EQ(log.Values(UIEvent::RefreshPartUnlock), (std::vector<std::vector<std::int64_t>>{{1, 1102}}));
    // The Wheels tune-up opens with its part at level 50.
    EXPECT_TRUE(Skills().Get(100005)->IsLock());
    LevelPart(1102, 50);
    EXPECT_FALSE(Skills().Get(100005)->IsLock());
    EXPECT_EQ(log.Values(UIEvent::RefreshSkillUnlock), (std::vector<std::vector<std::int64_t>>{{1, 100005}}));
    // The Seats need the Gearbox at 40 and the Wheels at 100: one condition met is reported as progress.
    LevelPart(1102, 40);
    LevelPart(1103, 40);
    LevelPart(1104, 40);
    EXPECT_FALSE(Parts().Get(1104)->IsLock());
    EXPECT_TRUE(Parts().Get(1105)->IsLock());
    EXPECT_EQ(Parts().Get(1105)->FinishList().size(), 1u);
    LevelPart(1102, 10);
    EXPECT_FALSE(Parts().Get(1105)->IsLock());
    EXPECT_EQ(log.Count(UIEvent::RefreshPartUnlockProgress), 1 + 1 + 1 + 2);
}

TEST_F(ContentRulesTest, ProductionSumsTheOpenPartsAndTheTuneUps) {
    LevelPart(1101, 10);
    const std::uint64_t plain = CoinProduction::CoinsPerSecond();
    EXPECT_EQ(plain,
              static_cast<std::uint64_t>(10.0 * GameEntry::Table().Culture().Item(1101)->Production() + 2));
    Skills().Get(100004)->AddLevel(1);
    Parts().Get(1101)->CalculateSkillBuffer();
    EXPECT_GT(CoinProduction::CoinsPerSecond(), plain);
    EXPECT_EQ(CoinProduction::CoinsPerTap(), static_cast<std::uint64_t>(Skills().Get(100003)->GetProduce()));
}

TEST_F(ContentRulesTest, TheSecondVehicleIsBuyableByDiamondsOnceTheFirstIsBuiltFarEnough) {
    RoleData& second = *Roles().Get(2);
    EXPECT_EQ(second.LockType(), ELockType::Expect);
    Account().AddDiamondProduce(2000);
    Drain();
    EXPECT_EQ(second.LockType(), ELockType::Lock);
    EXPECT_TRUE(second.IsCanUnlock());
    EXPECT_FALSE(Roles().IsHaveLockRole());
    Roles().Get(1)->AddLevel(Roles().Get(1)->MaxLevel());
    EXPECT_TRUE(Roles().IsHaveLockRole());
    EXPECT_EQ(Roles().Get(4)->LockType(), ELockType::NoUsed);
}

TEST_F(ContentRulesTest, EveryTaskRowHasARecordAndEveryTrackedKindATracker) {
    for (const Tab_Task* row : GameEntry::Table().Task().GetAll()) {
        SCOPED_TRACE(row->Id());
        ASSERT_NE(DayTasks().Get(row->Id()), nullptr);
        const bool tracked = (row->Type() >= 1 && row->Type() <= 8) || row->Type() == 11;
        EXPECT_EQ(DayTasks().GetTracker(row->Id()) != nullptr, tracked);
    }
    // Tapping the produce button counts into the daily tap task and the first tap achievement.
    GameEntry::Event().FireNow(nullptr, EventID::Task_Start);
    EXPECT_EQ(DayTasks().Get(5)->Progress(), 1);
    EXPECT_EQ(DayTasks().Get(101)->Progress(), 1);
    // Every link of a chain below its target counts from the start, not only the current one.
    EXPECT_EQ(DayTasks().Get(102)->Progress(), 1);
}

} // namespace
} // namespace brumbix::test
