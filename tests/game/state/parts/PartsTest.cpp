/*
 * Checks how parts are priced, levelled, unlocked and counted in a new game with the first role.
 * Levels come either from AddLevel(), which clamps and sends events, or from SetLevel(), which
 * goes through a saved record to reach a level directly. Production and totals are then read from
 * the parts, with the skill multiplier recomputed after skills change.
 */
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/fixture/StateFixture.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class PartsTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        LoadAll();
        NewGame(1);
        Drain();
    }
    // The id must belong to a built part, since the pointer from Get() is dereferenced directly.
    PartsData& Part(std::int32_t id) { return *Parts().Get(id); }
    // Sets a part's level as a saved record would hold it.
    void SetLevel(std::int32_t id, std::int32_t level) { SetSavedLevel(EModuleType::Parts, Part(id), level); }
};

TEST_F(PartsTest, ThePriceOfTheNextLevelComesFromTheFirstBandThatCoversIt) {
    struct Case {
        std::int32_t part, level;
        std::int64_t price;
    };
    const Case cases[] = {
        // Group 1: 10 + 0.5 L² + L up to level 4, then 100 + L² + 2 L, then the wide third band.
        {1101, 0, 10},
        {1101, 3, 17},
        {1101, 4, 22},
        {1101, 5, 135},
        {1101, 9, 199},
        {1101, 10, 999},
        // Group 2 leaves level 3 out: that level is free.
        {1103, 0, 50},
        {1103, 2, 50},
        {1103, 3, 0},
        {1103, 4, 40},
    };
    // At level 3 the formula gives 10 + 4.5 + 3 = 17.5 and the price is 17, so the fraction is
    // dropped. Level 5 falls to the second band: 100 + 25 + 10 = 135.
    for (const Case& c : cases) {
        SetLevel(c.part, c.level);
        EXPECT_EQ(Part(c.part).GetUpgradeCost(), c.price) << c.part << " at " << c.level;
    }
}

TEST_F(PartsTest, LevelsPastTheMaximumClampAndAnnounceTheFullLevelOnce) {
    EventLog log({static_cast<int>(EventID::PartFullLevel), static_cast<int>(UIEvent::RefreshPartLevel),
                  static_cast<int>(EventID::Task_UpgradeLevel),
                  static_cast<int>(EventID::UpdateCoinProduceSpeed)});
    Part(1101).AddLevel(7);
    Part(1101).AddLevel(7);
    Drain();
    EXPECT_EQ(Part(1101).CurrentLevel(), 10);
    EXPECT_TRUE(Part(1101).IsFullLevel());
    EXPECT_FLOAT_EQ(Part(1101).GetProgress(), 1.0f);
    EXPECT_EQ(log.Values(EventID::PartFullLevel), (std::vector<std::vector<std::int64_t>>{{1, 1101}}));
    // 7 + 7 stops at 10, yet both events carry the 7 asked for, not the 3 levels gained the second
    // time.
    EXPECT_EQ(log.Values(UIEvent::RefreshPartLevel),
              (std::vector<std::vector<std::int64_t>>{{1101, 7}, {1101, 7}}));
    EXPECT_EQ(log.Values(EventID::Task_UpgradeLevel), (std::vector<std::vector<std::int64_t>>{{7}, {7}}));
    EXPECT_EQ(log.Count(EventID::UpdateCoinProduceSpeed), 2);
    Restart();
    LoadAll();
    EXPECT_EQ(Part(1101).CurrentLevel(), 10);
}

TEST_F(PartsTest, ProductionIsTheLevelTimesTheRowsRateTimesTheSkillMultiplier) {
    EXPECT_DOUBLE_EQ(Part(1101).GetProduce(), 0.0);
    Part(1101).AddLevel(4);
    EXPECT_DOUBLE_EQ(Part(1101).SkillBuffer(), 1.0);
    EXPECT_DOUBLE_EQ(Part(1101).GetProduce(), 4.0);
    // Skill 1001 at level 2 (x1.1 x1.2) and skill 1003 at level 1 (x2) both strengthen part 1101.
    Skills().Get(1001)->AddLevel(2);
    Skills().Get(1003)->AddLevel(1);
    // The multiplier becomes 1.1 * 1.2 * 2 = 2.64, so level 4 produces 10.56; the comparison
    // leaves room for floating-point rounding.
    Part(1101).CalculateSkillBuffer();
    EXPECT_NEAR(Part(1101).GetProduce(), 4.0 * 1.1 * 1.2 * 2.0, 1e-9);
}

TEST_F(PartsTest, APartOpenFromTheStartReadsUnlockedWhateverItsRecordSays) {
    for (std::int32_t id : {1101, 1202}) {
        JsonData json = Part(id).ToJsonData();
        // A lock forced into the record must not stick to either part, while 1102, which is not
        // open from the start, does read locked.
        json["IsLock"] = true;
        Models().UpdateModelData(EModuleType::Parts, Utility::JsonUtils::ToJson(json));
        EXPECT_FALSE(Part(id).IsLock()) << id;
        EXPECT_TRUE(Part(id).GetUnlockItem().empty()) << id;
    }
    EXPECT_TRUE(Part(1102).IsLock());
    ASSERT_EQ(Part(1103).GetUnlockItem().size(), 2u);
    EXPECT_EQ(Part(1103).GetUnlockItem()[1]->ItemId(), 1102);
    EXPECT_EQ(Part(1103).GetUnlockItem()[1]->ItemCount(), 3u);
}

TEST_F(PartsTest, ASystemListsItsPartsByTheirSortAndStagesCountAsThePartSays) {
    std::vector<std::int32_t> ids;
    for (const PartsData* part : Systems().GetParts(102)) {
        ids.push_back(part->Id());
    }
    // 1202 before 1201 shows that the sort value decides, not the id.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1202, 1201}));
    EXPECT_TRUE(Systems().GetParts(199).empty());
    EXPECT_EQ(Systems().Get(101)->GetSystemName(), 300011);
    // The stage-two part counts only for its own stage's maximum, but is listed from stage two on.
    EXPECT_EQ(Parts().GetTotalLevel(1, EQualityLevel::One), 10 + 10 + 5 + 7 * 10 + 0 + 3);
    // Totals are per stage: the first sum is 98 without the stage-two part, whose maximum of 7
    // stands alone here. The part lists are cumulative instead: 12, then 12 + 1.
    EXPECT_EQ(Parts().GetTotalLevel(1, EQualityLevel::Two), 7);
    EXPECT_EQ(Parts().GetPartsByRoleId(1, EQualityLevel::One).size(), 12u);
    EXPECT_EQ(Parts().GetPartsByRoleId(1, EQualityLevel::Two).size(), 13u);
    EXPECT_EQ(Systems().GetSystemIdsByRoleId(1, EQualityLevel::Two), (std::vector<std::int32_t>{105}));
    // Only unlocked parts of the role's stage.
    EXPECT_EQ(Parts().GetUnlockPartsByRoleId(1).size(), 3u);
    // Role 2 hasn't been created in this game, so it has no unlocked parts.
    EXPECT_TRUE(Parts().GetUnlockPartsByRoleId(2).empty());
}

} // namespace
} // namespace brumbix::test
