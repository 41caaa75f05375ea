/*
 * Checks the three ways to get a block of double speed: for diamonds, free during the tutorial,
 * and for a watched video. Each test sets the stored time and often the diamonds, fires the click
 * event and drains the queue. It then reads the account, the error codes or the video requests.
 * Block length, price and ceiling are taken from the control's own fields, which one test compares
 * with the tables, so the other cases hold for whatever the tables say.
 */
#include "game/flow/control/doublespeed/DoubleSpeedControl.h"

#include "RewardFixture.h"
#include "host/scene/GameObject.h"
#include "platform/advert/TopScenario.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class DoubleSpeedControlTest : public RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        Control<DoubleSpeedControl>().Enter();
    }
    void SetStored(std::int32_t seconds) {
        // Adding the difference sets the stored time exactly, whether it has to grow or shrink.
        Account().AddDoubleSpeedTime(seconds - Account().GetDoubleSpeedTime());
        Drain();
    }
    void BuyWithDiamonds(int price) {
        GameEntry::Event().Fire(this, UIEvent::ClickDoubleSpeedDiamond, price);
        Drain();
    }
    DoubleSpeedControl& Speed() { return Control<DoubleSpeedControl>(); }
};

TEST_F(DoubleSpeedControlTest, TheBlockPriceAndCeilingComeFromTheDefines) {
    const Define_TableLoader& define = GameEntry::Table().Define();
    EXPECT_EQ(Speed().costDiamond, static_cast<std::uint64_t>(define.GetInt(13)));
    EXPECT_EQ(Speed().doubleSpeedTime, define.GetInt(14));
    EXPECT_EQ(Speed().maxSpeedTime, define.GetInt(54));
}

TEST_F(DoubleSpeedControlTest, DiamondBlocksStopAtTheCeilingAndAShortBalance) {
    const std::int32_t block = Speed().doubleSpeedTime;
    const std::int32_t ceiling = Speed().maxSpeedTime;
    const std::uint64_t cost = Speed().costDiamond;
    struct Case {
        const char* name;
        std::int32_t stored;
        std::uint64_t diamonds;
        std::int32_t added;
        std::vector<LogicError> codes;
    };
    // A block is sold only if it fits completely. With a ceiling of 3600 and a block of 600, for
    // example, 3000 stored seconds would be accepted and end exactly at 3600, while 3001 would be
    // refused and not cut to 599. The last row has room but lacks one diamond.
    const Case cases[] = {
        {"room for one", ceiling - block, cost, block, {}},
        {"one second over", ceiling - block + 1, cost, 0, {LogicError::DoubleSpeedTimeFull}},
        {"a diamond short", 0, cost - 1, 0, {LogicError::DiamondNotEnough}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetStored(c.stored);
        SetDiamonds(c.diamonds);
        // Both recorders are created after the balances are set and end with the row, so they hold
        // only what this purchase caused.
        ErrorCodes errors;
        EventLog log({static_cast<int>(EventID::Task_Double)});
        BuyWithDiamonds(1); // whatever the window sends, the configured price is charged
        EXPECT_EQ(Account().GetDoubleSpeedTime(), c.stored + c.added);
        EXPECT_EQ(Account().GetCurrentDiamond(), c.added > 0 ? c.diamonds - cost : c.diamonds);
        EXPECT_EQ(errors.codes, c.codes);
        // The daily task event belongs to a successful purchase; a refused one must not count as
        // progress.
        EXPECT_EQ(log.Count(EventID::Task_Double), c.added > 0 ? 1 : 0);
    }
}

TEST_F(DoubleSpeedControlTest, APriceOfZeroIsNotFreeOutsideTheTutorial) {
    SetDiamonds(0);
    ErrorCodes errors;
    // The price in the event is 0, yet the configured cost is still asked for, and an empty
    // balance can't meet it.
    BuyWithDiamonds(0);
    EXPECT_EQ(Account().GetDoubleSpeedTime(), 0);
    EXPECT_EQ(errors.codes, std::vector<LogicError>{LogicError::DiamondNotEnough});
}

TEST_F(DoubleSpeedControlTest, TheTutorialsBlockIsFreeAtAnyStoredTime) {
    // Steps 1 to 4 are stored as finished and 5 and 6 as open, so the forced guide resumes at step
    // 5. The records have to be in place before InitGuideGroup reads them.
    for (int step = 1; step <= 4; ++step) {
        Models().UpdateModelData(EModuleType::Guide,
                                 "{\"Id\":" + std::to_string(step) + ",\"IsFinish\":true,\"IsOpen\":true}");
    }
    for (int step = 5; step <= 6; ++step) {
        Models().UpdateModelData(EModuleType::Guide,
                                 "{\"Id\":" + std::to_string(step) + ",\"IsFinish\":false,\"IsOpen\":true}");
    }
    Account().UpdateGuide(false);
    GuideModel& guide = *Models().GetModel<GuideModel>();
    guide.InitGuideGroup();
    ASSERT_FALSE(guide.ForceGuideGroups().empty());
    guide.ForceGuideGroups().front()->FinishGuideStep(); // the boost button of step 5 was pressed
    // The guide is given the address of this object, so it is a local of the whole test and
    // outlives the purchase below.
    host::GameObject button("DiamondBtn");
    guide.RegisterGuide(DoubleSpeedControl::kWindowName, &button);
    // Without an active guide for this window the purchase would take the normal path and be
    // refused, so the test stops here if the setup failed.
    ASSERT_TRUE(guide.IsGuiding(DoubleSpeedControl::kWindowName));

    // Full time and no diamonds would each refuse a normal purchase. A success therefore shows
    // that the tutorial skips both checks, and the stored time may end one block above the
    // ceiling.
    SetStored(Speed().maxSpeedTime);
    SetDiamonds(0);
    ErrorCodes errors;
    // Sends a price other than 0 whenever the block costs something, so that it is the guide that
    // makes it free and not the number in the event.
    BuyWithDiamonds(Speed().costDiamond > 0 ? 20 : 0);
    EXPECT_EQ(Account().GetDoubleSpeedTime(), Speed().maxSpeedTime + Speed().doubleSpeedTime);
    EXPECT_EQ(Account().GetCurrentDiamond(), 0u);
    EXPECT_TRUE(errors.codes.empty());
}

TEST_F(DoubleSpeedControlTest, AVideoBlockIsAskedWithRoomAndAddedInFullOnlyForThisControl) {
    AdvertRequests starts(EventID::PlayAdvertStart);
    SetStored(Speed().maxSpeedTime - Speed().doubleSpeedTime);
    GameEntry::Event().Fire(this, UIEvent::ClickDoubleSpeedVideo);
    Drain();
    ASSERT_EQ(starts.seen.size(), 1u);
    // The control names itself as sender, and it later recognises its own video by that.
    EXPECT_EQ(starts.seen[0].sender, ObjectRef(&Speed()));
    EXPECT_EQ(starts.seen[0].scenario, TopScenario::FreeDoubleSpeed);

    // Stored time crept up meanwhile: the earned block is still added in full.
    SetStored(Speed().maxSpeedTime);
    // Only the address matters: it stands for some other requester, whose video must not add time
    // here.
    int other = 0;
    GameEntry::Event().FireNow(this, EventID::PlayAdvertFinish, ObjectRef(&other), 0);
    EXPECT_EQ(Account().GetDoubleSpeedTime(), Speed().maxSpeedTime);
    GameEntry::Event().FireNow(this, EventID::PlayAdvertFinish, ObjectRef(&Speed()), 0);
    // Room is checked when the video is asked for and not again when it ends, so a watched video
    // is never lost.
    EXPECT_EQ(Account().GetDoubleSpeedTime(), Speed().maxSpeedTime + Speed().doubleSpeedTime);

    ErrorCodes errors;
    GameEntry::Event().Fire(this, UIEvent::ClickDoubleSpeedVideo);
    Drain();
    // The stored time is above the ceiling now, so the count stays at the one request made
    // earlier.
    EXPECT_EQ(starts.seen.size(), 1u) << "no room: no video";
    EXPECT_EQ(errors.codes, std::vector<LogicError>{LogicError::DoubleSpeedTimeFull});
}

} // namespace
} // namespace brumbix::test
