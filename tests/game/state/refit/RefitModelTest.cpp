/*
 * Drives refits through the model manager over five hand-written table rows and checks buying,
 * fitting, taking off, income and prestige. Set-up loads the table, then the models, then a locked
 * record for each row, so a test begins with five refits that are known but not owned. Tests buy
 * with AddBuyCount or Own, fit and take off through the model, and compare three views of the
 * result: the record's status, the recorded events and the stored JSON text.
 */
#include "game/state/refit/RefitModel.h"

#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/fixture/StateFixture.h"
#include "game/state/game/GameModel.h"
#include "game/state/offline/LocalClockFixture.h"
#include "game/state/table/RemouldTable.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix {
namespace {

// A Remould row: the refit of a role's part (0: its colour), its coins per second and purchases needed.
std::vector<std::string> Refit(int id, int role, int part, const std::string& procedure, int needCount) {
    // The cells are positional, so the blanks and fixed values hold the places between the five
    // that vary. Moving one shifts every column after it.
    return {"",
            std::to_string(id),
            "",
            std::to_string(role),
            std::to_string(part),
            "Prefab/x",
            "1",
            "0",
            "0",
            "i",
            procedure,
            "1",
            "0",
            "10",
            std::to_string(needCount),
            "#fff"};
}

class RefitModelTest : public test::LocalClockFixture {
protected:
    void SetUp() override {
        LocalClockFixture::SetUp();
        // Refits 1 to 3 compete for role 1 and part 101. Refit 4 shares only the role and refit 5
        // only the part, so a swap that compared just one of the two would disturb them.
        LoadTable(Tables().Remould(),
                  {Refit(1, 1, 101, "1.5", 0), Refit(2, 1, 101, "2", 1), Refit(3, 1, 101, "4", 3),
                   Refit(4, 1, 0, "0.25", 1), Refit(5, 2, 101, "8", 1)});
        const std::vector<std::string> names = {"GameModel", "RefitModel"};
        Models().Initialize(names);
        // The services must be in place before the refit data loads, because the prestige test
        // counts the entry made during set-up as the first of two.
        Models().GetModel<GameModel>()->SetServices(&m_Services);
        Models().InitModelData(EModuleType::Refit);
        // What the refit creation does for roles 1 and 2.
        for (int id = 1; id <= 5; ++id) {
            Models().UpdateModelData(EModuleType::Refit,
                                     R"({"Id":)" + std::to_string(id) + R"(,"RefitStatus":1,"Current":0})");
        }
    }
    void TearDown() override {
        // The model was given the address of a member of this fixture, so it is detached before
        // the base class tears down.
        Models().GetModel<GameModel>()->SetServices(nullptr);
        LocalClockFixture::TearDown();
    }
    RefitModel& Refits() { return *Models().GetModel<RefitModel>(); }
    // Dereferences the lookup without a check, so it suits only ids that have a record. After a
    // prestige no refit has one.
    RefitData& Get(int id) { return *Refits().Get(id); }
    // Buys each refit as often as it needs, counting from no purchases, so it expects refits that
    // are still locked. Refit 1 gets one purchase although its row says 0.
    void Own(std::initializer_list<int> ids) {
        for (int id : ids) {
            for (int i = 0; i < Get(id).GetNeedCount(); ++i) {
                Get(id).AddBuyCount();
            }
        }
    }

    test::RecordingServices m_Services;
};

TEST_F(RefitModelTest, ARefitIsOwnedOnceBoughtItsNeedCountOfTimes) {
    struct Case {
        int id;
        int needCount;
    };
    // A row with 0 needed purchases still needs one, as refit 1 shows, so no refit is owned
    // without a purchase.
    for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{3, 3}}) {
        RefitData& refit = Get(c.id);
        EXPECT_EQ(refit.GetNeedCount(), c.needCount);
        // A new recorder for each refit makes its counts start from 0.
        test::RecordedEvents events(UIEvent::RefitBuyCount, UIEvent::RefitStatus);
        for (int bought = 1; bought <= c.needCount; ++bought) {
            // Checked before every purchase, so the change to owned can come only with the last
            // one. Refit 3 passes through progress 1/3 and 2/3 while locked and reaches 1 at the
            // third.
            EXPECT_EQ(refit.RefitStatus(), ERefitStatus::Lock) << c.id;
            refit.AddBuyCount();
            EXPECT_FLOAT_EQ(refit.GetProgress(),
                            static_cast<float>(bought) / static_cast<float>(c.needCount));
        }
        EXPECT_EQ(refit.RefitStatus(), ERefitStatus::Unload) << c.id;
        EXPECT_EQ(events.Count(UIEvent::RefitBuyCount), c.needCount);
        // Each purchase raises the count event, but the status event comes once, with the id, when
        // the refit becomes owned.
        EXPECT_EQ(events.Values(UIEvent::RefitStatus), (std::vector<std::vector<std::int64_t>>{{c.id}}));
        // Nothing here asks for a save: the purchase itself writes the record. Status 3 is the
        // owned but not fitted state.
        EXPECT_EQ(Stored("Brumbix.ModuleData.20." + std::to_string(c.id)),
                  R"({"Id":)" + std::to_string(c.id) + R"(,"RefitStatus":3,"Current":)" +
                      std::to_string(c.needCount) + R"(,"IsUpdate":true})");
    }
    EXPECT_EQ(Refits().GetRefitsUnlock().size(), 3u);
}

TEST_F(RefitModelTest, FittingARefitTakesOffTheOneOnTheSamePartOnly) {
    Own({1, 2, 4, 5});
    Refits().EquipRefit(&Get(1));
    Refits().EquipRefit(&Get(4));
    Refits().EquipRefit(&Get(5));
    ASSERT_EQ(Refits().TryGetRefitData(1, 101), &Get(1));

    // Recording starts after the first three fittings, so only the exchange of refit 1 for refit 2
    // is counted.
    test::RecordedEvents events(UIEvent::RefitStatus, EventID::RefitPartEquip);
    Refits().EquipRefit(&Get(2));
    EXPECT_EQ(Get(1).RefitStatus(), ERefitStatus::Unload);
    EXPECT_EQ(Get(2).RefitStatus(), ERefitStatus::Equip);
    EXPECT_EQ(Get(4).RefitStatus(), ERefitStatus::Equip) << "the colour is another part";
    EXPECT_EQ(Get(5).RefitStatus(), ERefitStatus::Equip) << "another role";
    EXPECT_EQ(Refits().TryGetRefitData(1, 101), &Get(2));
    EXPECT_EQ(Refits().TryGetRefitData(1, 0), &Get(4));
    // The order matters: the old refit is announced as taken off before the new one as fitted.
    // Only the new one raises RefitPartEquip, with its id and part.
    EXPECT_EQ(events.Values(UIEvent::RefitStatus), (std::vector<std::vector<std::int64_t>>{{1}, {2}}));
    EXPECT_EQ(events.Values(EventID::RefitPartEquip), (std::vector<std::vector<std::int64_t>>{{2, 101}}));

    // Fitting the fitted one again takes it off and fits it.
    events.Reset();
    Refits().EquipRefit(&Get(2));
    EXPECT_EQ(Get(2).RefitStatus(), ERefitStatus::Equip);
    // Two status events for the same id, one for taking it off and one for fitting it, although
    // the status ends as it began.
    EXPECT_EQ(events.Values(UIEvent::RefitStatus), (std::vector<std::vector<std::int64_t>>{{2}, {2}}));
}

TEST_F(RefitModelTest, TakingARefitOffLeavesItOwnedAndTheRoleAndPartWithoutAFittedOne) {
    Own({2});
    Refits().EquipRefit(&Get(2));
    test::RecordedEvents events(UIEvent::RefitStatus, EventID::RefitPartUnload);
    Refits().UnloadRefit(&Get(2));
    // Null is accepted and does nothing, so the events below come from refit 2 alone.
    Refits().UnloadRefit(nullptr);
    EXPECT_EQ(Get(2).RefitStatus(), ERefitStatus::Unload);
    EXPECT_EQ(Refits().TryGetRefitData(1, 101), nullptr);
    EXPECT_EQ(events.Values(EventID::RefitPartUnload), (std::vector<std::vector<std::int64_t>>{{2, 101}}));
    EXPECT_EQ(events.Count(UIEvent::RefitStatus), 1);

    // Owned refits add their coins per second, fitted or not; locked ones do not.
    Own({4});
    EXPECT_EQ(Refits().GetRefitsUnlock().size(), 2u);
    // Refit 2 gives 2 and refit 4 gives 0.25. Neither is fitted here, and the locked refits 1, 3
    // and 5 add nothing.
    EXPECT_DOUBLE_EQ(Refits().GetRefitsUnlockProduce(), 2.25);
    EXPECT_EQ(Refits().GetRefitsByRoleId(1).size(), 4u);
}

TEST_F(RefitModelTest, APrestigeKeepsNoRefitAndTheRefitControlRunsWithTheModel) {
    Own({2});
    PrestigeOrReset(EBackupType::Prestige, {EModuleType::Refit});
    // One entry comes from set-up and one from the load after the prestige, with a single exit
    // between them.
    EXPECT_EQ(m_Services.entered, (std::vector<EModuleType>{EModuleType::Refit, EModuleType::Refit}));
    EXPECT_EQ(m_Services.exited, std::vector<EModuleType>{EModuleType::Refit});
    EXPECT_TRUE(Refits().GetAll().empty());
    EXPECT_EQ(Stored("Brumbix.ModuleData.20.2"), "");
    // The stored list of ids is emptied along with the records, so a later load finds no refit to
    // read.
    EXPECT_EQ(Stored("Brumbix.Module.20"), "[]");
}

} // namespace
} // namespace brumbix
