/*
 * Checks the income figures, coins per second and per tap, against the state they are computed
 * from: part levels, skills, refits, prestige and items. The tests change that state through the
 * models, recompute the cached multipliers where needed and read the result from CoinProduction. A
 * last test covers the live game state, which holds the current figures and announces their
 * refresh.
 */
#include "game/state/event/UIEvent.h"
#include "game/state/fixture/StateFixture.h"
#include "game/state/game/CoinProduction.h"
#include "game/state/item/EItemType.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace brumbix::test {
namespace {

class ProductionTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        SetUpCase();
    }
    // A new game with the prestige multiplier computed afresh, for each case of a table.
    void SetUpCase() {
        // The old models go before the new ones load. The refit income is a plain value set by the
        // tests, so it is put back to zero by hand.
        Models().Clear();
        Refits().produce = 0.0;
        LoadAll();
        NewGame(1);
        Drain();
    }
};

// With no levels, refits or prestige the base of 2 remains. In the last row, six levels times the
// skill multiplier, plus 3.5 and 2, are all raised by 32 %.
TEST_F(ProductionTest, CoinsPerSecondAddPartsRefitsAndTheBaseTimesThePrestigeMultiplier) {
    struct Case {
        std::int32_t frameLevels, skillLevels;
        double refits, prestige;
    };
    const Case cases[] = {
        {0, 0, 0.0, 0.0}, {4, 0, 0.0, 0.0}, {4, 2, 0.0, 0.0}, {4, 2, 3.5, 0.0}, {6, 3, 3.5, 0.32},
    };
    for (const Case& c : cases) {
        SetUpCase();
        LevelPart(1101, c.frameLevels);
        Skills().Get(1001)->AddLevel(c.skillLevels);
        // Must follow the skill levels, so that the part works with the new multiplier.
        Parts().Get(1101)->CalculateSkillBuffer();
        Refits().produce = c.refits;
        if (c.prestige > 0) {
            Models().UpdateModelData(EModuleType::Prestige,
                                     R"({"Id":0,"value":)" + std::to_string(c.prestige) + "}");
        }
        // The multiplier is taken from the model, so this test proves how the terms combine and
        // not the size of the skill effect.
        const double multiplier = Skills().GetPartSkillBuffer(1, 1101);
        const double expected = (c.frameLevels * 1.0 * multiplier + c.refits + 2.0) * (1.0 + c.prestige);
        EXPECT_EQ(CoinProduction::CoinsPerSecond(), static_cast<std::uint64_t>(expected))
            << c.frameLevels << " " << c.skillLevels << " " << c.refits << " " << c.prestige;
    }
}

TEST_F(ProductionTest, LockedPartsProduceNothingAndHugeRatesSaturate) {
    // Levels alone do not earn: 1102 has three, but stays locked until 1101 reaches enough. Then
    // 1101 gives 5 × 1 and 1102 gives 3 × 10.
    LevelPart(1102, 3);
    EXPECT_TRUE(Parts().Get(1102)->IsLock());
    EXPECT_DOUBLE_EQ(CoinProduction::PartsProduce(), 0.0);
    LevelPart(1101, 5);
    EXPECT_FALSE(Parts().Get(1102)->IsLock());
    EXPECT_DOUBLE_EQ(CoinProduction::PartsProduce(), 5.0 + 30.0);
    // Far above what 64 bits hold, about 1.8e19. Converting such a double, or a NaN, to an integer
    // is undefined in C++, so both need a defined result first.
    Refits().produce = 1e30;
    EXPECT_EQ(CoinProduction::CoinsPerSecond(), std::numeric_limits<std::uint64_t>::max());
    Refits().produce = std::nan("");
    EXPECT_EQ(CoinProduction::CoinsPerSecond(), 0u);
}

TEST_F(ProductionTest, CoinsPerTapAreTheTapSkillTimesTheItemMultiplier) {
    EXPECT_EQ(CoinProduction::CoinsPerTap(), 1u);
    Skills().Get(100003)->AddLevel(2);
    ItemInfo item;
    item.Init(static_cast<int>(EItemType::CellProduceMultipleOnClick), 5);
    Items().AddItem(item, EItemSource::Shop);
    // The item multiplier is a stored result, so it is recomputed after the item has been added.
    Items().ReCalCellProduceMultipleOnClick();
    EXPECT_EQ(CoinProduction::CoinsPerTap(), 20u);
}

TEST(CoinProductionTapBaseTest, TheEffectRowsNumberTypeDecidesWhatATapIsWorth) {
    struct Case {
        std::int32_t numberType;
        std::int64_t effect;
        std::uint64_t base;
    };
    // Type 1 takes the effect as it stands. Type 2 adds it to 1 in ten-thousandths and cuts the
    // fraction: 25000 gives 1 + 2.5 = 3.5, so 3. Negative results and other types give 0.
    const Case cases[] = {
        {1, 44, 44}, {1, 0, 0}, {1, -5, 0}, {2, 0, 1}, {2, 25000, 3}, {2, -20000, 0}, {0, 44, 0}, {3, 44, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoinProduction::TapBase(c.numberType, c.effect), c.base) << c.numberType << " " << c.effect;
    }
}

TEST_F(ProductionTest, TheLiveStateAnnouncesEveryRefreshAndLendsTheControlsTheirModels) {
    EventLog log({static_cast<int>(UIEvent::RefreshCoinProduceSpeed)});
    Game().RefreshCoinProduceSpeed(1500);
    // The same value again: the refresh is announced even when nothing has changed.
    Game().RefreshCoinProduceSpeed(1500);
    Drain();
    EXPECT_EQ(log.Count(UIEvent::RefreshCoinProduceSpeed), 2);
    EXPECT_EQ(Game().GetCoinProduceSpeedStr(), "1.5K");
    Game().SetCoinProduceSpeed(-4);
    EXPECT_EQ(Game().CoinProduceSpeed(), 0u);
    Game().RefreshClickCoinProduce(9);
    EXPECT_EQ(Game().ClickCoinProduce(), 9u);

    const std::vector<EModuleType> controls = {EModuleType::Parts, EModuleType::Role, EModuleType::Skill};
    for (EModuleType module : controls) {
        EXPECT_NE(std::find(m_Services.entered.begin(), m_Services.entered.end(), module),
                  m_Services.entered.end());
    }
    // Forgets earlier exits, so the count below belongs to this Clear alone, one for each of the
    // three modules.
    m_Services.exited.clear();
    Models().Clear();
    EXPECT_EQ(m_Services.exited.size(), 3u);
}

} // namespace
} // namespace brumbix::test
