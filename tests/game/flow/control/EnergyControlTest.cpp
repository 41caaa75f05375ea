/*
 * Checks the two offers that open with online time, the energy box and triple speed. An accepted
 * offer only asks for a video; the reward follows when the finish event names this control as
 * sender, and it closes the offer. OpenOffer brings the account to the wanted state, Accept plays
 * the player's click and Earn the end of the video. The item control is entered too, because it
 * books granted items on the account.
 */
#include "game/flow/control/energy/EnergyControl.h"

#include "RewardFixture.h"
#include "game/flow/control/item/ItemControl.h"
#include "platform/advert/TopScenario.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class EnergyControlTest : public RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        Control<ItemControl>().Enter();
        Control<EnergyControl>().Enter();
    }
    // Ticks of online time until the offer of that kind opens.
    void OpenOffer(bool energy) {
        // The limit of 5000 seconds ends the loop if an offer never opens, so the test fails on
        // its checks instead of hanging.
        for (int i = 0; i < 5000 && !(energy ? Account().IsShowEnergy() : Account().IsShowThreeSpeed());
             ++i) {
            Account().UpdateOnlineTotalTime(1);
        }
        Drain();
    }
    void Accept(int kind) {
        GameEntry::Event().Fire(this, UIEvent::GetEnergy, kind);
        Drain();
    }
    void Earn(int kind) {
        // Sends the finish event directly, without a request before it, so the reward tests don't
        // depend on Accept.
        GameEntry::Event().FireNow(this, EventID::PlayAdvertFinish, ObjectRef(&Control<EnergyControl>()),
                                   kind);
        Drain();
    }
};

TEST_F(EnergyControlTest, OffersOpenOnOnlineTimeAndOnlyAnOpenOfferPlaysAVideo) {
    AdvertRequests starts(EventID::PlayAdvertStart);
    Accept(EnergyControl::kEnergyBox);
    Accept(EnergyControl::kTripleSpeed);
    EXPECT_TRUE(starts.seen.empty()) << "no offer is open at the start";

    OpenOffer(true);
    ASSERT_TRUE(Account().IsShowEnergy());
    ASSERT_FALSE(Account().IsShowThreeSpeed());
    // The kind has to match the open offer; one open offer doesn't admit a click on the other.
    Accept(EnergyControl::kTripleSpeed);
    EXPECT_TRUE(starts.seen.empty()) << "only the energy box is open";
    Accept(EnergyControl::kEnergyBox);
    ASSERT_EQ(starts.seen.size(), 1u);
    EXPECT_EQ(starts.seen[0].dataId, EnergyControl::kEnergyBox);
    EXPECT_EQ(starts.seen[0].scenario, TopScenario::RandEnergy);
    EXPECT_EQ(starts.seen[0].sender, ObjectRef(&Control<EnergyControl>()));

    OpenOffer(false);
    Accept(EnergyControl::kTripleSpeed);
    ASSERT_EQ(starts.seen.size(), 2u);
    EXPECT_EQ(starts.seen[1].scenario, TopScenario::RandTripleSpeed);
}

TEST_F(EnergyControlTest, TheEnergyBoxPaysDefine53SecondsOfProductionAndClosesTheOffer) {
    OpenOffer(true);
    Game().RefreshCoinProduceSpeed(40);
    EventLog log({static_cast<int>(UIEvent::GetEnergy_OK)});
    const double coins = Account().GetCurrentCoin();
    Earn(EnergyControl::kEnergyBox);
    // The box is worth production time: 40 coins per second for as many seconds as Define 53
    // gives.
    const double paid = 40.0 * GameEntry::Table().Define().GetInt(53);
    EXPECT_EQ(Account().GetCurrentCoin(), coins + paid);
    EXPECT_FALSE(Account().IsShowEnergy());
    ASSERT_EQ(log.Count(UIEvent::GetEnergy_OK), 1);
}

TEST_F(EnergyControlTest, TripleSpeedAddsDefine50SecondsToWhatRemains) {
    OpenOffer(false);
    // The 5 seconds already there tell adding from overwriting, which would lose them.
    Account().AddThreeSpeedTime(5);
    Earn(EnergyControl::kTripleSpeed);
    EXPECT_EQ(Account().GetAccountData()->ThreeSpeedTime(), 5 + GameEntry::Table().Define().GetInt(50));
    EXPECT_FALSE(Account().IsShowThreeSpeed());
}

TEST_F(EnergyControlTest, AnotherRequestersVideoGrantsNothing) {
    OpenOffer(true);
    const double coins = Account().GetCurrentCoin();
    int other = 0;
    // The kind is right but the sender is not, so nothing may be paid and the offer must stay open
    // for its own video.
    GameEntry::Event().FireNow(this, EventID::PlayAdvertFinish, ObjectRef(&other), EnergyControl::kEnergyBox);
    Drain();
    EXPECT_EQ(Account().GetCurrentCoin(), coins);
    EXPECT_TRUE(Account().IsShowEnergy());
}

} // namespace
} // namespace brumbix::test
