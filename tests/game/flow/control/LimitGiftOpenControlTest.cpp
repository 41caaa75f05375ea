/*
 * Fires trigger, claim and advert events at LimitGiftOpenControl and checks which gift opens, how
 * long it stays on offer and what is paid. A test opens a gift either through a part event or
 * directly with UnlockNext. Events sent with Fire are handled at the next Drain, while the advert
 * answers go through FireNow. Payment is watched from outside: Grants records the AddItem events
 * and the account shows the coins. A gift goes from Open to Finish when it is claimed, or to
 * OutTime when the clock passes its limit.
 */
#include "game/flow/control/gift/LimitGiftOpenControl.h"

#include "RewardFixture.h"
#include "game/flow/control/item/ItemControl.h"
#include "game/flow/create/LimitGiftControl.h"
#include "game/state/event/UIEvent.h"
#include "game/state/gift/GiftModel.h"
#include "game/state/item/EItemType.h"
#include "platform/advert/TopScenario.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

// Every AddItem: item id, count and source.
struct Grants {
    // The bus holds a handler bound to this address, so the destructor has to drop the
    // subscription and copying is ruled out. A Grants on the stack would otherwise leave a
    // dangling handler behind.
    Grants() { GameEntry::Event().Subscribe(EventID::AddItem, EventHandler::Of<&Grants::On>(this)); }
    ~Grants() { GameEntry::Event().UnsubscribeOwner(ObjectRef(this)); }
    Grants(const Grants&) = delete;
    Grants& operator=(const Grants&) = delete;

    struct Seen {
        std::int32_t id;
        std::uint64_t count;
        EItemSource source;
    };
    std::vector<Seen> seen;

private:
    void On(ObjectRef, const GameEventArgs& e) {
        // A payload of another type casts to null and is skipped, so a wrongly typed AddItem shows
        // up as a missing entry, not as a crash.
        if (const auto* data = dynamic_cast<const EventData<ItemInfo, EItemSource>*>(&e)) {
            seen.push_back({data->DataT.ItemId(), data->DataT.ItemCount(), data->DataK});
        }
    }
};

// The shipped gifts (10020..10023 by sort, time travel of 7200, 3600, 10800 and 1800 s, on offer for
// 1800, 1800, 3600 and 1200 s) and triggers.
class LimitGiftOpenControlTest : public RewardFixture {
protected:
    // Extends the base list, because Gifts() dereferences the model without a check.
    std::vector<std::string> ModelNames() const override {
        std::vector<std::string> names = RewardFixture::ModelNames();
        names.push_back("GiftModel");
        return names;
    }
    // The gifts are created and ItemControl is entered before the control under test, so both are
    // in place by its first event.
    void SetUp() override {
        RewardFixture::SetUp();
        Control<LimitGiftControl>().Create();
        Control<ItemControl>().Enter();
        Control<LimitGiftOpenControl>().Enter();
    }
    GiftModel& Gifts() { return *Models().GetModel<GiftModel>(); }
    GiftData& Gift(std::int32_t id) { return *Gifts().Get(id); }
    LimitGiftOpenControl& Gifting() { return Control<LimitGiftOpenControl>(); }
    // Kind 0 claims for free, kind 1 asks for a video first. The drain makes the claim's effects
    // visible to the next line of the test.
    void Claim(std::int32_t giftId, int kind) {
        GameEntry::Event().Fire(this, UIEvent::GetProfit, giftId, kind);
        Drain();
    }
};

TEST_F(LimitGiftOpenControlTest, TriggerKeysNameOneRoleAndOnePartEach) {
    struct Case {
        std::int32_t role;
        std::int32_t part;
        bool onUnlock;
        bool onFinish;
    };
    // In the first four rows the trigger is the unlocking of the part, in the next three its full
    // level. The pair 1110 and 2 also collides without a separator: it reads 11102, just like 1
    // and 1102.
    const Case cases[] = {
        {1, 1103, true, false},
        {1, 1106, true, false},
        {2, 2104, true, false},
        {3, 3105, true, false},
        {1, 1102, false, true},
        {1, 1105, false, true},
        {2, 2103, false, true},
        // Joined without a separator these read as the keys above: 1 and 1103 against 11 and 103.
        {11, 103, false, false},
        {11, 106, false, false},
        {221, 4, false, false},
        {1110, 2, false, false},
        {1, 1101, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.role) + " " + std::to_string(c.part));
        EXPECT_EQ(Gifting().IsOpenTriggerPart(c.role, c.part), c.onUnlock);
        EXPECT_EQ(Gifting().IsCloseTriggerPart(c.role, c.part), c.onFinish);
    }
    const Pooled<ItemInfo> shown = Gifting().GetShowProfitItem();
    ASSERT_TRUE(shown) << "the trigger parts' rows show the first gift's goods";
    EXPECT_EQ(shown->ItemId(), static_cast<int>(EItemType::TimeTravel));
    EXPECT_EQ(shown->ItemCount(), 7200u);

    // Parsing replaces the earlier keys: 1103 was an unlock trigger above and is none afterwards.
    // The first field picks the kind, 1 for unlock and 2 for full level, and 3 matches neither. So
    // 1_1_1_2 becomes an unlock of part 1102 of role 1. A bad entry does not stop the ones behind
    // it, since 1105 comes last.
    Gifting().ParseString("1_1_1_2;3_1_1_3;1_1_1;x_1_1_4;2_1_1_5");
    EXPECT_TRUE(Gifting().IsOpenTriggerPart(1, 1102));
    EXPECT_FALSE(Gifting().IsOpenTriggerPart(1, 1103)) << "another kind";
    EXPECT_FALSE(Gifting().IsOpenTriggerPart(1, 1104)) << "unreadable";
    EXPECT_TRUE(Gifting().IsCloseTriggerPart(1, 1105));
}

TEST_F(LimitGiftOpenControlTest, APartEventOpensTheNextGiftAndAGiftOnOfferIsNotRestarted) {
    // Both parts are triggers, but for the opposite event: 1102 counts when full, 1103 when
    // unlocked.
    GameEntry::Event().Fire(this, UIEvent::RefreshPartUnlock, 1, 1102);
    GameEntry::Event().Fire(this, EventID::PartFullLevel, 1, 1103);
    Drain();
    EXPECT_TRUE(Gifts().GetLimitTimeGift().empty()) << "neither is a trigger of its kind";

    GameEntry::Event().Fire(this, UIEvent::RefreshPartUnlock, 1, 1103);
    Drain();
    ASSERT_EQ(Gift(10020).GiftStatus(), EGiftStatus::Open);
    EXPECT_EQ(Gift(10020).GiftPartId(), 1103);
    const std::int64_t opened = Gift(10020).OpenTime().Ticks();

    // 600 of the 1800 s pass, which leaves 1200 s, shown as 00:20:00. The second trigger has to go
    // to 10021; a restart of 10020 would show 00:30:00 again.
    AdvanceSeconds(600);
    GameEntry::Event().Fire(this, EventID::PartFullLevel, 1, 1102);
    Drain();
    EXPECT_EQ(Gift(10020).OpenTime().Ticks(), opened);
    EXPECT_EQ(Gift(10020).GetTimeLimitStr(), "00:20:00");
    EXPECT_EQ(Gift(10021).GiftStatus(), EGiftStatus::Open);
    EXPECT_EQ(Gifts().GetLimitTimeGift().front(), &Gift(10020));
}

TEST_F(LimitGiftOpenControlTest, TheCountdownGoesOnAcrossARestartAndRunsOut) {
    // 1000 of the 1800 s are used up before the restart, so 800 s remain, shown as 00:13:20. That
    // holds only if the opening time is saved and loaded again.
    Gifts().UnlockNext(1103);
    AdvanceSeconds(1000);
    Restart();
    LoadAll();
    // Gift() dereferences its lookup, so a gift lost in loading has to stop the test here.
    ASSERT_NE(Gifts().Get(10020), nullptr);
    EXPECT_EQ(Gift(10020).GetTimeLimitStr(), "00:13:20");
    EXPECT_TRUE(Gift(10020).IsShow());
    // 1000 + 801 is one second past the limit, and the run of 1100 ms lets updates happen after
    // it.
    AdvanceSeconds(801);
    RunFor(1100);
    EXPECT_EQ(Gift(10020).GiftStatus(), EGiftStatus::OutTime);
    EXPECT_EQ(Gift(10020).GetTimeLimitStr(), "0");
    EXPECT_TRUE(Gifts().GetLimitTimeGift().empty());
}

TEST_F(LimitGiftOpenControlTest, AFreeClaimPaysTheGoodsAndAVideoClaimPaysThemTwice) {
    // Time travel pays coins at the current production speed, so the speed is set before the
    // claim: 7200 s * 100 = 720000.
    Game().RefreshCoinProduceSpeed(100);
    Drain();
    Grants grants;
    const double before = Account().GetCurrentCoin();
    Gifts().UnlockNext(1103);
    Claim(10020, 0);
    ASSERT_EQ(grants.seen.size(), 1u);
    EXPECT_EQ(grants.seen[0].id, static_cast<int>(EItemType::TimeTravel));
    EXPECT_EQ(grants.seen[0].count, 7200u);
    EXPECT_EQ(grants.seen[0].source, EItemSource::Profit);
    EXPECT_EQ(Gift(10020).GiftStatus(), EGiftStatus::Finish);
    EXPECT_NEAR(Account().GetCurrentCoin() - before, 720000.0, 1e-6)
        << "seconds of production at 100 a second";
    // The day of the claim is one number made of year, month and day digits, the same in the
    // control and in the account data.
    EXPECT_EQ(Gifting().LastBuyTime(), 20260310);
    EXPECT_EQ(Account().GetAccountData()->LastBuyLimitGiftTime(), 20260310);

    Claim(10020, 0);
    EXPECT_EQ(grants.seen.size(), 1u) << "a gift taken is not paid again";

    // 10020 is finished by now, so this unlock falls to 10021.
    Gifts().UnlockNext(1103);
    AdvertRequests starts(EventID::PlayAdvertStart);
    Claim(10021, 1);
    ASSERT_EQ(starts.seen.size(), 1u);
    EXPECT_EQ(starts.seen[0].dataId, 10021);
    EXPECT_EQ(starts.seen[0].scenario, TopScenario::LimitGift);
    EXPECT_EQ(grants.seen.size(), 1u) << "nothing before the video";
    // The gift id is right and only the requester is wrong, so a match by id alone would pay here.
    GameEntry::Event().FireNow(this, EventID::PlayAdvertFinish, ObjectRef(this), 10021);
    Drain();
    EXPECT_EQ(grants.seen.size(), 1u) << "another asker's video";
    GameEntry::Event().FireNow(this, EventID::PlayAdvertFinish, ObjectRef(&Gifting()), 10021);
    Drain();
    ASSERT_EQ(grants.seen.size(), 2u);
    EXPECT_EQ(grants.seen[1].count, 7200u) << "3600 s doubled";
    EXPECT_EQ(Gift(10021).GiftStatus(), EGiftStatus::Finish);
}

TEST_F(LimitGiftOpenControlTest, AGiftThatRanOutIsNotPaid) {
    Grants grants;
    AdvertRequests starts(EventID::PlayAdvertStart);
    Gifts().UnlockNext(1103);
    // One second over the 1800 s on offer. The free claim and the video claim must both be
    // refused, and the video must not even start. 99999 names no gift and has to pass without a
    // grant.
    AdvanceSeconds(1801);
    Claim(10020, 0);
    Claim(10020, 1);
    Claim(99999, 0);
    EXPECT_TRUE(grants.seen.empty());
    EXPECT_TRUE(starts.seen.empty());
    EXPECT_EQ(Gift(10020).GiftStatus(), EGiftStatus::OutTime);
}

} // namespace
} // namespace brumbix::test
