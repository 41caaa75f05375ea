/*
 * Buys rows of the shop table by diamonds, by video and by money, and checks what is charged,
 * granted, recorded and shown. Diamond rows settle at once or after OK, video rows after the
 * finish and close events, and money rows after a reply from the payment fake. Daily limits are
 * tested by moving the local clock and firing the midnight event, and by a restart that reloads
 * the saved state.
 */
#include "ShopFixture.h"
#include "game/state/event/EventArgs.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

constexpr int kFreeDiamonds = 10001; // advert, 2*10, three doubles a day
constexpr int kTimeByVideo = 10009;  // advert, five a day
constexpr int kOneHour = 10010;      // 30 diamonds after a confirm, 101*3600
constexpr int kCoinCrate = 10015;    // 20 diamonds, no confirm, 1*50000
constexpr int kNitroBundle = 10006;  // money, 2*500;104*7200

class ShopControlTest : public ShopFixture {
protected:
    // One rewarded video for the row, watched to its end and closed.
    void Watch(int shopId) {
        // Recorded for this one purchase and unsubscribed on return, so repeated calls each expect
        // exactly one start.
        AdvertRequests starts(EventID::PlayAdvertStart);
        Buy(shopId);
        ASSERT_EQ(starts.seen.size(), 1u) << "no video for " << shopId;
        EXPECT_EQ(starts.seen[0].sender, ObjectRef(&Control<ShopControl>()));
        EXPECT_EQ(starts.seen[0].scenario, ShopControl::kShopAdvertScenario);
        const ObjectRef shop(&Control<ShopControl>());
        // The finish marks the reward as earned and the close releases it, so the finish must come
        // first; a close alone grants nothing.
        GameEntry::Event().FireNow(this, EventID::PlayAdvertFinish, shop, shopId);
        GameEntry::Event().Fire(this, EventID::PlayAdvertClose, shop, shopId);
        Drain();
    }
    // Counts the videos a purchase starts and leaves them unanswered, so asking uses up none of
    // the day's purchases.
    int VideosAsked(int shopId) {
        AdvertRequests starts(EventID::PlayAdvertStart);
        Buy(shopId);
        return static_cast<int>(starts.seen.size());
    }
    void NextDay() {
        // Five seconds past midnight on 2 January. The clock moves before the event is fired, so a
        // handler that reads the date sees the new day; the tests that use this begin on 1
        // January.
        SetLocalTime(2027, 1, 2, 0, 0, 5);
        GameEntry::Event().Fire(this, EventID::RefreshOnZero);
        Drain();
    }
};

TEST_F(ShopControlTest, ADiamondPurchaseIsChargedOnOkAndCheckedAgainWhenCharged) {
    SetDiamonds(30);
    Buy(kOneHour);
    ASSERT_EQ(m_Windows.dialogs.size(), 1u);
    // rfind with position 0 can match only at the start, so this checks the beginning of the text
    // and leaves the rest free.
    EXPECT_EQ(m_Windows.dialogs[0].rfind("confirm:Spend 30 diamonds", 0), 0u) << m_Windows.dialogs[0];
    EXPECT_EQ(Account().GetCurrentDiamond(), 30u) << "nothing is charged before OK";

    // The balance drops between the question and the answer: 30 was enough when the dialog opened,
    // 29 is not when OK is pressed.
    SetDiamonds(29);
    PressOk();
    EXPECT_EQ(m_Windows.dialogs.back(), "diamonds short");
    EXPECT_EQ(Account().GetCurrentDiamond(), 29u);
    EXPECT_TRUE(Shop().GetAll().empty());

    SetDiamonds(30);
    Buy(kOneHour);
    PressOk();
    EXPECT_EQ(Account().GetCurrentDiamond(), 0u);
    ASSERT_EQ(Shop().GetAll().size(), 1u);
    EXPECT_EQ(Shop().GetAll()[0]->tableId(), kOneHour);
    EXPECT_TRUE(m_Windows.got.empty()) << "time travel shows its own window";
}

TEST_F(ShopControlTest, DiamondsEqualToThePriceBuyAtOnceAndOneShortOpensTheShortDialog) {
    SetDiamonds(19);
    EventLog refresh({static_cast<int>(UIEvent::RefreshShop)});
    Buy(kCoinCrate);
    EXPECT_EQ(m_Windows.dialogs, std::vector<std::string>{"diamonds short"});
    // The refused purchase still refreshes the shop once.
    EXPECT_EQ(refresh.Count(UIEvent::RefreshShop), 1);

    SetDiamonds(20);
    const double coins = Account().GetCurrentCoin();
    Buy(kCoinCrate);
    EXPECT_EQ(Account().GetCurrentDiamond(), 0u);
    // The goods 1*50000 mean 50000 of item 1, which are coins, so the balance grows by that
    // amount.
    EXPECT_EQ(Account().GetCurrentCoin(), coins + 50000);
    EXPECT_EQ(m_Windows.got, std::vector<std::string>{"1*50000"});
}

TEST_F(ShopControlTest, VideoDiamondsAreDoubledThreeTimesADayAndAgainAfterMidnight) {
    SetLocalTime(2027, 1, 1, 23, 0, 0);
    SetDiamonds(0);
    for (int i = 0; i < 4; ++i) {
        Watch(kFreeDiamonds);
    }
    // The row gives 10 and three doubles are available: 20 for each of the first three videos,
    // then 10 for the fourth, 70 in total. The next day's first video is doubled again and brings
    // it to 90.
    EXPECT_EQ(Account().GetCurrentDiamond(), 20u + 20u + 20u + 10u);
    EXPECT_EQ(Doubles().GetDoubleCount(), 0);
    NextDay();
    EXPECT_EQ(Doubles().GetDoubleCount(), DoubleFromADModel::kCountPerDay);
    Watch(kFreeDiamonds);
    EXPECT_EQ(Account().GetCurrentDiamond(), 90u);
}

TEST_F(ShopControlTest, AVideoGrantsOnlyWhenThisControlsVideoWasEarnedAndClosed) {
    SetDiamonds(0);
    const ObjectRef shop(&Control<ShopControl>());
    Buy(kFreeDiamonds);
    GameEntry::Event().Fire(this, EventID::PlayAdvertClose, shop, kFreeDiamonds);
    Drain();
    EXPECT_EQ(Account().GetCurrentDiamond(), 0u) << "closed without the reward";

    // The finish names the fixture as requester while the close names the shop, so the shop's own
    // video still counts as not earned.
    GameEntry::Event().FireNow(this, EventID::PlayAdvertFinish, ObjectRef(this), kFreeDiamonds);
    GameEntry::Event().Fire(this, EventID::PlayAdvertClose, shop, kFreeDiamonds);
    Drain();
    EXPECT_EQ(Account().GetCurrentDiamond(), 0u) << "another requester's reward";
}

TEST_F(ShopControlTest, ADailyLimitHoldsAcrossARestartAndOpensAgainAfterMidnight) {
    SetLocalTime(2027, 1, 1, 22, 0, 0);
    // Watch asserts that a video starts, so the loop also proves that each of the five purchases
    // was allowed.
    for (int i = 0; i < 5; ++i) {
        Watch(kTimeByVideo);
    }
    EXPECT_FALSE(Shop().HasBuyTimes(kTimeByVideo));
    EXPECT_EQ(VideosAsked(kTimeByVideo), 0);

    // After the restart the limit can hold only if the purchases were saved and are read back by
    // LoadAll.
    Restart();
    LoadAll();
    Drain();
    EXPECT_FALSE(Shop().HasBuyTimes(kTimeByVideo)) << "the same day after a restart";

    NextDay();
    EXPECT_TRUE(Shop().HasBuyTimes(kTimeByVideo));
    EXPECT_EQ(VideosAsked(kTimeByVideo), 1);
}

TEST_F(ShopControlTest, TwoGoodsAreGrantedTogetherAndShownInOneDialog) {
    SetDiamonds(0);
    Buy(kNitroBundle);
    // Answers the first payment with the paid code; the goods 2*500;104*7200 become 500 bought
    // diamonds and 7200 of double speed time.
    Reply(0, "0");
    EXPECT_EQ(BoughtDiamonds(), 500u);
    EXPECT_EQ(Account().GetAccountData()->DoubleSpeedTime(), 7200);
    ASSERT_EQ(m_Windows.dialogs.size(), 1u);
    EXPECT_EQ(m_Windows.dialogs[0].rfind("ok:You got 500 Diamonds and", 0), 0u) << m_Windows.dialogs[0];
    EXPECT_TRUE(m_Windows.got.empty());
}

TEST_F(ShopControlTest, ARowBoughtAsOftenAsItsLimitIsNotSoldAgain) {
    Buy(10003);
    Reply(0, "0");
    EXPECT_FALSE(Shop().HasBuyTimes(10003));
    Buy(10003);
    EXPECT_EQ(m_Pay->requests.size(), 1u) << "no second payment for a one-off row";
}

TEST_F(ShopControlTest, RestoreGrantsTheLimitedPurchasesOfTheStoreAsFreeGoods) {
    SetDiamonds(0);
    // Of the four entries, 10003 and 10013 are restored and bring 300 diamonds together; 10002 and
    // the text that is no row number leave no record.
    m_History->history = std::vector<std::string>{"10003", "10002", "10013", "nonsense"};
    GameEntry::Event().Fire(this, UIEvent::ClickRestoreInShop);
    Drain();
    EXPECT_EQ(Account().GetCurrentDiamond(), 300u);
    EXPECT_EQ(BoughtDiamonds(), 0u) << "restored diamonds go to the free pool";
    const auto records = Shop().GetAll();
    ASSERT_EQ(records.size(), 2u);
    // Two records made in one restore still need separate ids, so the second follows the first.
    EXPECT_EQ(records[1]->Id(), records[0]->Id() + 1);
    EXPECT_FALSE(Shop().HasBuyTimes(10003));
    EXPECT_FALSE(Shop().HasBuyTimes(10013));
    EXPECT_EQ(m_Windows.dialogs.back(), "ok:Your purchases have been restored.");

    GameEntry::Event().Fire(this, UIEvent::ClickRestoreInShop);
    Drain();
    EXPECT_EQ(Account().GetCurrentDiamond(), 300u) << "restored once";
}

} // namespace
} // namespace brumbix::test
