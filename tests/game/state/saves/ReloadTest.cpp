/*
 * Brings the models into a varied state, restarts them and checks that everything reads back the
 * same. Snapshot takes the records as JSON text, while Derived takes what the models work out or
 * attach at run time, such as rates, lock states and live trackers. Both are taken before the
 * restart and again after the same order of load, tracker registration and drain that began the
 * test. Role 2's lock state and tracker are the one permitted difference, and they are set back
 * before the comparison.
 */
#include "framework/core/event/EventManager.h"
#include "game/state/event/EventID.h"
#include "game/state/fixture/StateFixture.h"
#include "game/state/game/CoinProduction.h"
#include "game/state/item/EItemType.h"

#include <gtest/gtest.h>
#include <map>

namespace brumbix::test {
namespace {

// Every record of every model as its JSON text by module and id, leaving out what a reload is meant to
// change: the filled flag, and the online seconds that count from 0 at every start.
std::map<std::string, std::string> Snapshot(ModelManager& models) {
    std::map<std::string, std::string> all;
    // Generic because each model returns a list of its own record type. The module name in the
    // key, as in Role.2, keeps equal ids of different models apart.
    const auto add = [&all](const std::string& module, const auto& records) {
        for (const auto* record : records) {
            JsonData json = record->ToJsonData();
            json.erase("IsUpdate");
            json.erase("OnlineTotalTime");
            all[module + "." + std::to_string(record->Id())] = Utility::JsonUtils::ToJson(json);
        }
    };
    add("Account", models.GetModel<AccountModel>()->GetAll());
    add("Parts", models.GetModel<PartsModel>()->GetAll());
    add("System", models.GetModel<SystemModel>()->GetAll());
    add("Role", models.GetModel<RoleModel>()->GetAll());
    add("Item", models.GetModel<ItemModel>()->GetAll());
    add("Skill", models.GetModel<SkillModel>()->GetAll());
    add("Prestige", models.GetModel<PrestigeModel>()->GetAll());
    add("DayTask", models.GetModel<DayTaskModel>()->GetAll());
    return all;
}

// What the records give when read: lock states, multipliers, rates, trackers.
struct Derived {
    std::uint64_t perSecond = 0, perTap = 0, tapMultiplier = 0;
    double prestige = 0;
    std::map<std::int32_t, double> partProduce;
    std::map<std::int32_t, bool> partLocked, partTracked, skillLocked, skillTracked, dayTracked;
    std::map<std::int32_t, int> roleLock;
    std::map<std::int32_t, bool> roleTracked;
    // Compares every member, the doubles exactly, so a load has to arrive at the same values to
    // the last bit. A new member is compared without further work but must also be filled in Read,
    // or it compares equal for nothing.
    bool operator==(const Derived&) const = default;
};

class ReloadTest : public StateFixture {
protected:
    // Reads through the models' getters rather than the JSON, so it catches a record that was
    // saved correctly but whose rates or trackers were not rebuilt.
    Derived Read() {
        Derived d;
        d.perSecond = CoinProduction::CoinsPerSecond();
        d.perTap = CoinProduction::CoinsPerTap();
        d.tapMultiplier = Items().CellProduceMultipleOnClick();
        d.prestige = Prestige().GetPrestigeValueTotal();
        for (const PartsData* part : Parts().GetAll()) {
            d.partProduce[part->Id()] = part->GetProduce();
            d.partLocked[part->Id()] = part->IsLock();
            d.partTracked[part->Id()] = part->UnlockTracker().IsLive();
        }
        for (const SkillData* skill : Skills().GetAll()) {
            d.skillLocked[skill->Id()] = skill->IsLock();
            d.skillTracked[skill->Id()] = skill->UnlockTracker().IsLive();
        }
        for (const RoleData* role : Roles().GetAll()) {
            d.roleLock[role->Id()] = static_cast<int>(role->LockType());
            d.roleTracked[role->Id()] = role->UnlockTracker().IsLive();
        }
        for (const DayTaskData* task : DayTasks().GetAll()) {
            // Day task trackers are held by the model under the task's id, and null means that the
            // task has none.
            d.dayTracked[task->Id()] = DayTasks().GetTracker(task->Id()) != nullptr;
        }
        return d;
    }
};

TEST_F(ReloadTest, EveryRecordKindReadsBackToTheSameState) {
    LoadAll();
    NewGame(1);
    // Registered before the account and the levels change, so that the trackers are there to see
    // those changes.
    Roles().RegisterUnlock();
    Drain();
    // A value other than 0 makes the prestige total worth comparing.
    Models().UpdateModelData(EModuleType::Prestige, R"({"Id":0,"value":0.25})");

    Account().AddCoinProduce(2000);
    Account().AddDiamondFromShopProduce(40);
    Account().AddDiamondCost(15);
    Account().AddDoubleSpeedTime(90);
    Account().UpdateGuide(true);
    Account().UpdateGrowLevel(EGrowLevel::Hundred);
    Account().GetAccountData()->UpdateBuyLimitGiftTime(20260310);
    LevelPart(1101, 6);
    LevelPart(1102, 3);
    LevelPart(1104, 2);
    Skills().Get(1001)->AddLevel(2);
    Skills().Get(1002)->AddLevel(1);
    Skills().Get(100003)->AddLevel(1);
    // Levels were raised on the skills directly, so the parts' multipliers are worked out again
    // before the first reading, which must match a fresh load exactly.
    Parts().CalculateSkillBuffers();
    ItemInfo item;
    item.Init(static_cast<int>(EItemType::CellProduceMultipleOnClick), 3);
    Items().AddItem(item, EItemSource::Shop);
    item.Init(2, 7);
    Items().AddItem(item, EItemSource::Shop_RMB);
    // The tap multiplier likewise has to take in the items just added before it is read.
    Items().ReCalCellProduceMultipleOnClick();
    // Moves day task 204 to a progress of 1, which is asserted below.
    GameEntry::Event().Fire(nullptr, EventID::Task_Spin);
    Drain();

    // The rules above took effect: unlocks by trackers, the priced role buyable.
    ASSERT_FALSE(Parts().Get(1103)->IsLock());
    ASSERT_FALSE(Skills().Get(1002)->IsLock());
    // One skill has to stay locked, so that the comparison covers both lock states.
    ASSERT_TRUE(Skills().Get(1004)->IsLock());
    // The substitutions after the restart rest on this: role 2 is saved as Lock and nothing is
    // tracking it any more.
    ASSERT_EQ(Roles().Get(2)->LockType(), ELockType::Lock);
    ASSERT_EQ(DayTasks().Get(204)->Progress(), 1);

    const std::map<std::string, std::string> before = Snapshot(Models());
    const Derived derivedBefore = Read();

    Restart();
    LoadAll();
    // Trackers are not part of the saved records, so they are registered again. The drain lets
    // queued work finish before anything is read.
    Roles().RegisterUnlock();
    Drain();

    // A role saved as buyable waits for its condition again after a load; nothing else may differ.
    std::map<std::string, std::string> after = Snapshot(Models());
    const std::string waiting = R"("LockType":3)";
    // Has to stop the test on failure: replacing at npos would throw. A missing Role.2 also ends
    // here, because the index operator then yields an empty text.
    ASSERT_NE(after["Role.2"].find(waiting), std::string::npos);
    after["Role.2"].replace(after["Role.2"].find(waiting), waiting.size(), R"("LockType":2)");
    EXPECT_EQ(after, before);
    Derived derivedAfter = Read();
    EXPECT_EQ(derivedAfter.roleLock[2], static_cast<int>(ELockType::Expect));
    derivedAfter.roleLock[2] = static_cast<int>(ELockType::Lock);
    // The waiting role has a live tracker after the load, while before the restart its condition
    // had been met and the tracker had ended.
    derivedAfter.roleTracked[2] = false;
    EXPECT_EQ(derivedAfter, derivedBefore);
    // Equality alone would also hold for a game that produces next to nothing, so these two lines
    // make sure that the levels and items really raised the rates.
    EXPECT_GT(derivedBefore.perSecond, 2u);
    EXPECT_EQ(derivedBefore.perTap, 6u);
}

} // namespace
} // namespace brumbix::test
