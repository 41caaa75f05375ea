/*
 * Checks role records over the fixture's full set of tables: lock states, the prices that make a
 * role buyable, levels and progress, delayed tips, scene steps and the lookup of the current role.
 * Set-up loads everything, starts a new game on role 1 and registers the unlock trackers. Tests
 * then change the account or a role's levels, call Drain so that the trackers can react, or RunFor
 * where a delay has to pass, and read the outcome.
 */
#include "game/state/event/UIEvent.h"
#include "game/state/fixture/StateFixture.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class RoleTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        LoadAll();
        NewGame(1);
        // Registering is a step of its own that needs loaded records. The restart test has to
        // repeat it after LoadAll to get its tracker back.
        Roles().RegisterUnlock();
        Drain();
    }
    RoleData& Role(std::int32_t id) { return *Roles().Get(id); }
    void SetRole(std::int32_t id, std::int32_t level, std::int32_t maxLevel) {
        // Starts from the record's own JSON and replaces only the two levels, so the lock state
        // and the rest stay as they were. Unlike AddLevel, this sets the starting point of a test
        // without a level-up.
        JsonData json = Role(id).ToJsonData();
        json["CurrentLevel"] = level;
        json["MaxLevel"] = maxLevel;
        Models().UpdateModelData(EModuleType::Role, Utility::JsonUtils::ToJson(json));
    }
};

TEST_F(RoleTest, EveryRoleOfTheTableHasARecordInItsLockState) {
    EXPECT_EQ(Role(1).LockType(), ELockType::UnLock);
    EXPECT_EQ(Role(2).LockType(), ELockType::Expect);
    EXPECT_EQ(Role(3).LockType(), ELockType::NoUsed);
    // Only a waiting role has something to watch: role 1 is open already and role 3 is not in use.
    EXPECT_TRUE(Role(2).UnlockTracker().IsLive());
    EXPECT_FALSE(Role(3).UnlockTracker().IsLive());
    ASSERT_EQ(Role(2).GetUnlockItems().size(), 2u);
    EXPECT_EQ(Roles().GetActiveRoles(), std::vector<RoleData*>{&Role(1)});
    EXPECT_EQ(Roles().GetUnlockRoles(), std::vector<RoleData*>{&Role(1)});
    // A stored record of a role that is not open reads as not in use, whatever it says.
    Models().UpdateModelData(EModuleType::Role, R"({"Id":3,"LockType":1,"MaxLevel":5})");
    EXPECT_EQ(Role(3).LockType(), ELockType::NoUsed);
}

TEST_F(RoleTest, APricedRoleBecomesBuyableWhenEitherPriceIsMetAndStaysSoAcrossARestart) {
    EventLog log({static_cast<int>(UIEvent::RefreshRoleLockStatus)});
    EXPECT_FALSE(Role(2).IsCanUnlock());
    // The coins alone leave the role waiting; the diamonds then open it without the coin price
    // being met.
    Account().AddCoinProduce(500);
    Drain();
    EXPECT_EQ(Role(2).LockType(), ELockType::Expect);
    Account().AddDiamondProduce(40);
    Drain();
    EXPECT_EQ(Role(2).LockType(), ELockType::Lock);
    EXPECT_TRUE(Role(2).IsCanUnlock());
    EXPECT_FALSE(Role(2).UnlockTracker().IsLive());
    // The change is announced once, and the tracker has ended by then, so later account changes do
    // not repeat it.
    EXPECT_EQ(log.Values(UIEvent::RefreshRoleLockStatus), (std::vector<std::vector<std::int64_t>>{{2}}));
    EXPECT_TRUE(Role(2).FinishList().empty());

    // Saved as Lock, read back as waiting: its tracker runs again and sees the next diamond change.
    Restart();
    LoadAll();
    Roles().RegisterUnlock();
    EXPECT_EQ(Role(2).LockType(), ELockType::Expect);
    // The diamonds were saved, so the price is met straight after the load. The lock state still
    // waits, because it moves only when the tracker sees a change.
    EXPECT_TRUE(Role(2).IsCanUnlock());
    // A coin change does not move the role on, even though the diamond price is met.
    Account().AddCoinProduce(1);
    Drain();
    EXPECT_EQ(Role(2).LockType(), ELockType::Expect);
    Account().AddDiamondProduce(1);
    Drain();
    EXPECT_EQ(Role(2).LockType(), ELockType::Lock);
}

TEST_F(RoleTest, LevelsClampAtTheMaximumAndAMaximumOfZeroIsFullyBuilt) {
    EXPECT_EQ(Role(1).MaxLevel(), 98);
    // Far more levels than the role has: the level stops at 98 instead of passing it.
    Role(1).AddLevel(200);
    EXPECT_EQ(Role(1).CurrentLevel(), 98);
    EXPECT_FLOAT_EQ(Role(1).GetProgress(), 1.0f);
    // With a maximum of 0 the progress would be 0 divided by 0, so such a role counts as complete.
    SetRole(1, 0, 0);
    EXPECT_FLOAT_EQ(Role(1).GetProgress(), 1.0f);
    EXPECT_TRUE(Role(1).IsFullLevel());
}

TEST_F(RoleTest, OneProgressTipPerLevelUpTheHighestFirstShownASecondLater) {
    SetRole(1, 20, 100);
    EXPECT_FALSE(Role(1).IsTipShown(0));
    // Going from 20% to 80% in one step passes two tips. Only the higher one, index 1, is marked
    // and queued.
    Role(1).AddLevel(60);
    EXPECT_TRUE(Role(1).IsTipShown(1));
    EXPECT_FALSE(Role(1).IsTipShown(0));
    RunFor(500);
    EXPECT_TRUE(m_Services.toasts.empty());
    // 500 and 600 ms together pass the one-second delay.
    RunFor(600);
    EXPECT_EQ(m_Services.toasts, std::vector<std::string>{"Alpha is faster: +50%"});
    // The first further level brings up the tip that was passed over. The second finds none left,
    // so just one toast is added.
    Role(1).AddLevel(1);
    Role(1).AddLevel(1);
    RunFor(1100);
    EXPECT_EQ(m_Services.toasts,
              (std::vector<std::string>{"Alpha is faster: +50%", "Alpha is faster: +20%"}));
    // Read back, the flags follow the progress.
    Restart();
    LoadAll();
    EXPECT_TRUE(Role(1).IsTipShown(0));
    EXPECT_TRUE(Role(1).IsTipShown(1));
    EXPECT_FALSE(Role(1).IsTipShown(2));
}

TEST_F(RoleTest, ATipStillWaitingIsDroppedWithItsRoleAtAClear) {
    // Level 30 of 100 reaches the first tip, and its delay is still running when the records are
    // cleared. Running past the delay shows that the waiting tip does not touch the deleted role.
    SetRole(1, 29, 100);
    Role(1).AddLevel(1);
    Models().Clear();
    RunFor(1100);
    EXPECT_TRUE(m_Services.toasts.empty());
}

TEST_F(RoleTest, BuyingNeedsThePreviousRoleBuiltFarEnough) {
    EXPECT_FALSE(Role(1).CheckPreProgress());
    EXPECT_FALSE(Role(2).CheckPreProgress());
    Account().AddCoinProduce(5000);
    // The coins are there, but role 1 is not built far enough yet, so no role is reported as ready
    // to buy.
    EXPECT_FALSE(Roles().IsHaveLockRole());
    SetRole(1, 51, 100);
    EXPECT_TRUE(Role(2).CheckPreProgress());
    EXPECT_TRUE(Roles().IsHaveLockRole());
    // Role 2 still meets its price and the progress rule, but once its guide is finished it is no
    // longer reported.
    Roles().FinishGuide();
    EXPECT_TRUE(Role(2).IsGuide());
    EXPECT_FALSE(Roles().IsHaveLockRole());
}

TEST_F(RoleTest, SceneStepsFollowTheProgress) {
    struct Case {
        std::int32_t level;
        int step;
    };
    for (const Case& c :
         {Case{0, 0}, Case{29, 0}, Case{30, 30}, Case{69, 30}, Case{70, 70}, Case{100, 100}}) {
        // With a maximum of 100 the level equals the percentage, so 29 and 30 lie on either side
        // of a step: a step begins exactly at its own value.
        SetRole(1, c.level, 100);
        const SceneEffectData* step = Roles().GetSceneEffect(1);
        ASSERT_NE(step, nullptr) << c.level;
        EXPECT_EQ(step->Id, c.step) << c.level;
    }
    EXPECT_EQ(Roles().GetSceneEffect(99), nullptr);
    EXPECT_FLOAT_EQ(Roles().GetSceneSpeed(70), 1.5f);
    EXPECT_FLOAT_EQ(Roles().GetSceneSpeed(50), 1.0f);
    EXPECT_TRUE(Roles().SceneEffects()[0].EffectIsOn);
    EXPECT_FALSE(Roles().SceneEffects()[3].EffectIsOn);
}

TEST_F(RoleTest, TheLiveRoleIsLookedUpSoAClearNeverLeavesItDangling) {
    EXPECT_EQ(Game().CurrentRole(), &Role(1));
    EXPECT_FALSE(Game().IsCurrentRoleFinish());
    Role(1).AddLevel(98);
    EXPECT_TRUE(Game().IsCurrentRoleFinish());
    Models().Clear();
    // Looked up again on purpose, since a pointer taken before the clear would point to a deleted
    // record. The lookup gives an unused role rather than null, so callers can still read from it.
    const RoleData* after = Game().CurrentRole();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->LockType(), ELockType::NoUsed);
    EXPECT_FALSE(Game().IsCurrentRoleFinish());
}

} // namespace
} // namespace brumbix::test
