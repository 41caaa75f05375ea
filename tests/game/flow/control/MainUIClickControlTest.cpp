/*
 * Sends the main screen's click events to MainUIClickControl and checks what comes out: coins for
 * a tap, a new grow step, a request to upgrade a part or skill, or a refusal. The control passes
 * upgrades on as events, so those tests read an EventLog and not the part or skill itself. The
 * control is entered for the length of each test and reacts only in that time.
 */
#include "game/flow/control/click/MainUIClickControl.h"

#include "ControlFixture.h"
#include "ErrorCodes.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class MainUIClickControlTest : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        Control<MainUIClickControl>().Enter();
    }
    void TearDown() override {
        Control<MainUIClickControl>().Exit();
        ControlFixture::TearDown();
    }
};

TEST_F(MainUIClickControlTest, ATapPaysOneTapDoubledOnlyByDoubleSpeed) {
    struct Case {
        std::int32_t doubleSeconds, threeSeconds;
        double paid;
    };
    // Only the first column changes the pay: 7 * 2 = 14 with double speed, with or without triple
    // speed, and 7 with triple speed alone.
    const Case cases[] = {{0, 0, 7}, {10, 0, 14}, {0, 10, 7}, {10, 10, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.doubleSeconds << "/" << c.threeSeconds);
        // The time can only be added to, so the difference sets it: going from 10 to 0 adds -10.
        Account().AddDoubleSpeedTime(c.doubleSeconds - Account().GetDoubleSpeedTime());
        // Uses up the triple speed left by the case before; without this the cases would add up.
        while (Account().IsThreeSpeed()) {
            Account().SubThreeSpeed();
        }
        Account().AddThreeSpeedTime(c.threeSeconds);
        Game().RefreshClickCoinProduce(7);
        const double before = Account().GetCurrentCoin();
        GameEntry::Event().Fire(this, UIEvent::ClickCoinButton);
        Drain();
        EXPECT_EQ(Account().GetCurrentCoin() - before, c.paid);
    }
}

TEST_F(MainUIClickControlTest, TapsStopWhenTheControlExits) {
    Game().RefreshClickCoinProduce(7);
    Control<MainUIClickControl>().Exit();
    const double before = Account().GetCurrentCoin();
    GameEntry::Event().Fire(this, UIEvent::ClickCoinButton);
    Drain();
    EXPECT_EQ(Account().GetCurrentCoin(), before);
    // Enters again because TearDown exits the control once more.
    Control<MainUIClickControl>().Enter();
}

TEST_F(MainUIClickControlTest, GrowButtonSwitchesBetweenTenAndHundred) {
    // Ten is the only step that leads to Hundred. One is not part of the switch and goes to Ten.
    const std::pair<EGrowLevel, EGrowLevel> cases[] = {
        {EGrowLevel::Ten, EGrowLevel::Hundred},
        {EGrowLevel::Hundred, EGrowLevel::Ten},
        {EGrowLevel::One, EGrowLevel::Ten},
    };
    for (const auto& [from, to] : cases) {
        Game().RefreshRoleGrowLevel(from);
        GameEntry::Event().Fire(this, UIEvent::ClickGrowButton);
        Drain();
        // The step is held in the running game and in the account, and both have to follow the
        // click.
        EXPECT_EQ(Game().GrowLevel(), to);
        EXPECT_EQ(Account().GetGrowLevel(), to);
    }
}

TEST_F(MainUIClickControlTest, PartTapAsksForTheCurrentGrowStep) {
    Game().RefreshRoleGrowLevel(EGrowLevel::Hundred);
    EventLog log({static_cast<int>(EventID::UpdatePartLevel)});
    // The request carries the part id and the step as a number, so Hundred arrives as 100.
    GameEntry::Event().FireNow(this, UIEvent::ClickPartButton, 1101);
    Drain();
    EXPECT_EQ(log.Values(EventID::UpdatePartLevel), (std::vector<std::vector<std::int64_t>>{{1101, 100}}));
}

TEST_F(MainUIClickControlTest, SkillTapRefusalsAndRequests) {
    // The frame's tune-up is open from the start; its price is known from its next level.
    SkillData* tuneUp = nullptr;
    // Takes the first skill of this type that is open and has a price above zero. With a price of
    // zero, the balance one coin short below would be negative.
    for (SkillData* skill : Skills().GetAll()) {
        if (skill->GetSkillType() == ESkillType::PartSkillLevel && !skill->IsLock() &&
            skill->GetUpgradeCost() > 0) {
            tuneUp = skill;
            break;
        }
    }
    ASSERT_NE(tuneUp, nullptr);
    const double cost = tuneUp->GetUpgradeCost();
    std::vector<int> ids = {static_cast<int>(EventID::UpgradeSkill),
                            static_cast<int>(UIEvent::CoinNotEnoughEvent)};
    EventLog log(ids);

    // The exact price is enough: the tap is let through and no code is fired.
    SetCoins(cost);
    ErrorCodes errors;
    GameEntry::Event().Fire(this, UIEvent::ClickSkillButton, tuneUp->Id());
    Drain();
    EXPECT_EQ(log.Count(EventID::UpgradeSkill), 1);
    EXPECT_TRUE(errors.codes.empty());

    log.Clear();
    // One coin less turns the same tap into a refusal, which fires both the shortage event and the
    // error code but no upgrade request.
    SetCoins(cost - 1);
    GameEntry::Event().Fire(this, UIEvent::ClickSkillButton, tuneUp->Id());
    Drain();
    EXPECT_EQ(log.Count(EventID::UpgradeSkill), 0);
    EXPECT_EQ(log.Count(UIEvent::CoinNotEnoughEvent), 1);
    EXPECT_EQ(errors.codes, std::vector<LogicError>{LogicError::CoinNotEnough});

    // An id without a skill ends in the error log.
    GameEntry::Event().Fire(this, UIEvent::ClickSkillButton, 42);
    Drain();
    ASSERT_FALSE(m_Log.Errors().empty());
    EXPECT_NE(m_Log.Errors().back().find("技能Id:42 无效"), std::string::npos);
}

TEST_F(MainUIClickControlTest, AdvertsFinishedForAnotherRequesterAreIgnored) {
    EventLog log({static_cast<int>(EventID::UpgradeSkill)});
    // The address of a local serves as a requester that is certainly not the control.
    int other = 0;
    GameEntry::Event().FireNow(this, EventID::PlayAdvertFinish, ObjectRef(&other), 100003);
    EXPECT_EQ(log.Count(EventID::UpgradeSkill), 0);
    GameEntry::Event().FireNow(this, EventID::PlayAdvertFinish, ObjectRef(&Control<MainUIClickControl>()),
                               100003);
    Drain();
    EXPECT_EQ(log.Count(EventID::UpgradeSkill), 1);
    ASSERT_EQ(m_Services.toasts.size(), 1u);
    // rfind with position 0 matches only at the start, so this tests that the toast begins with
    // the colour tag.
    EXPECT_EQ(m_Services.toasts[0].rfind("<color=#FFB400FF>", 0), 0u);
}

} // namespace
} // namespace brumbix::test
