/*
 * Walks through several starts of the game and checks when the daily login reward is offered and
 * that it is paid once. Start enters the control afresh and reports whether a reward is waiting,
 * and Collect fires the claim for the current day. The rows share one account and build on each
 * other, so their order matters.
 */
#include "game/flow/control/daylogin/EveryDayRewardControl.h"

#include "RewardFixture.h"
#include "game/flow/control/item/ItemControl.h"
#include "game/state/dayreward/EveryDayRewardModel.h"
#include "game/state/table/RewardTable.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class EveryDayRewardControlTest : public RewardFixture {
protected:
    // The login reward model is not in the base fixture's list, so it is added here to be loaded
    // with the others.
    std::vector<std::string> ModelNames() const override {
        std::vector<std::string> names = RewardFixture::ModelNames();
        names.push_back("EveryDayRewardModel");
        return names;
    }
    void SetUp() override {
        RewardFixture::SetUp();
        Control<ItemControl>().Enter();
    }
    EveryDayRewardModel& Days() { return *Models().GetModel<EveryDayRewardModel>(); }
    // A start of the game: the control entered once, as the hall does.
    bool Start() {
        EveryDayRewardControl& control = Control<EveryDayRewardControl>();
        // The login is judged on Enter, and the control may still be entered from the row before,
        // so it is left first.
        control.Exit();
        control.Enter();
        Drain();
        return control.GetReward();
    }
    void Collect() {
        GameEntry::Event().Fire(this, UIEvent::ClickRewardEveryDayReward, Days().GetToday());
        Drain();
    }
    std::uint64_t RewardOf(std::int32_t day) { return Days().GetAllRewardItems().at(day).ItemCount(); }
};

TEST_F(EveryDayRewardControlTest, EachNewLoginDayOffersItsRewardOnceAndAGapOnlyMovesOneDay) {
    const auto cycle = static_cast<std::int32_t>(Days().GetAllRewardItems().size());
    // The rows reach day 3; in a shorter cycle the expected days would not exist.
    ASSERT_GE(cycle, 3);
    struct Case {
        int advanceDays;
        bool offered;
        std::int32_t today;
    };
    // First start; again the same day; the next day; then after a gap of five days (one day on).
    const Case cases[] = {{0, true, 1}, {0, false, 1}, {1, true, 2}, {5, true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today);
        AdvanceSeconds(c.advanceDays * 86400LL);
        const bool offered = Start();
        EXPECT_EQ(offered, c.offered);
        // The reward day counts logins and not calendar days: after five days away it moves from 2
        // to 3, not to 7.
        EXPECT_EQ(Days().GetToday(), c.today);
        if (!offered) {
            continue;
        }
        const bool diamonds = Days().GetAllRewardItems().at(c.today).ItemId() == 2;
        const std::uint64_t before = Account().GetCurrentDiamond();
        const std::size_t items = Items().GetAll().size();
        Collect();
        EXPECT_FALSE(Control<EveryDayRewardControl>().GetReward());
        EXPECT_EQ(Items().GetAll().size(), items + 1);
        // Item id 2 stands for diamonds here. A day with another item must leave the diamonds
        // alone, but it still adds one record.
        EXPECT_EQ(Account().GetCurrentDiamond(), before + (diamonds ? RewardOf(c.today) : 0));
        ASSERT_NE(Days().GetCurrentData(), nullptr);
        EXPECT_TRUE(Days().GetCurrentData()->Rewarded());
        // The second claim for the same day must add no further record.
        Collect();
        EXPECT_EQ(Items().GetAll().size(), items + 1) << "collected once";
    }
}

} // namespace
} // namespace brumbix::test
