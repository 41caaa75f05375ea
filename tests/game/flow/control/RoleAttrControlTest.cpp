/*
 * Checks how roles gain levels, pay their completion reward and are bought, by firing the events
 * that the two role controls handle and reading the role, account and window records afterwards.
 * The helpers drain after each event, so a check sees the finished result. A second fixture loads
 * the tables with one role's parts removed, to show that a purchase which cannot be completed
 * costs nothing. Tests of a refusal set up balances or prices so that just one reason for it
 * remains.
 */
#include "game/flow/control/role/RoleAttrControl.h"

#include "RewardFixture.h"
#include "SeenWindows.h"
#include "framework/core/table/TableTextSource.h"
#include "game/flow/control/role/RoleFinishRewardControl.h"
#include "game/state/role/RoleData.h"
#include "game/state/role/RoleModel.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace brumbix::test {
namespace {

constexpr std::int32_t kFirstRole = 1;
constexpr std::int32_t kSecondRole = 2;
// Open 0 in the shipped tables: its records cannot be made.
constexpr std::int32_t kClosedRole = 4;

class RoleAttrControlTest : public RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        // Once, whether or not the roles model entered it already.
        Control<RoleAttrControl>().Exit();
        Control<RoleAttrControl>().Enter();
        Control<RoleFinishRewardControl>().Enter();
        // As the login does: the prices of the roles not yet owned.
        Roles().RegisterUnlock();
    }
    void TearDown() override {
        Control<RoleFinishRewardControl>().Exit();
        RewardFixture::TearDown();
    }
    RoleData& Role(std::int32_t id) { return *Roles().Get(id); }
    void AddLevels(std::int32_t roleId, std::int32_t levels) {
        GameEntry::Event().Fire(this, EventID::UpdateRoleLevel, roleId, levels);
        Drain();
    }
    void PressReward(std::int32_t roleId) {
        GameEntry::Event().Fire(this, UIEvent::ClickRoleRewardBtn, roleId);
        Drain();
    }
    void Buy(EventID how, std::int32_t roleId) {
        GameEntry::Event().Fire(this, how, roleId);
        Drain();
    }
    // Finds the amount of one currency among the role's unlock items. A result of 0 means that the
    // role has no price in that currency, which is why some tests assert that the price is above 0
    // before using it.
    std::uint64_t Price(std::int32_t roleId, std::int32_t itemId) {
        for (const Pooled<ItemInfo>& item : Role(roleId).GetUnlockItems()) {
            if (item->ItemId() == itemId) {
                return item->ItemCount();
            }
        }
        return 0;
    }

    // A member, so it is installed before SetUp runs and removed after TearDown.
    SeenWindows m_Windows;
};

TEST_F(RoleAttrControlTest, PartLevelsRaiseTheProgressAndTheLastOneAnnouncesTheRewardOnce) {
    RoleData& role = Role(kFirstRole);
    const std::int32_t max = role.MaxLevel();
    // Guards the arithmetic below: with a maximum above 10, half of it is neither empty nor full.
    ASSERT_GT(max, 10);
    EventLog log({static_cast<int>(UIEvent::RefreshRoleLevel)});
    // Integer division, so an odd maximum rounds down: 25 gives 12, and the expected progress is
    // computed from the same 12.
    AddLevels(kFirstRole, max / 2);
    EXPECT_EQ(role.CurrentLevel(), max / 2);
    EXPECT_FLOAT_EQ(role.GetProgress(), static_cast<float>(max / 2) / static_cast<float>(max));
    EXPECT_EQ(log.Count(UIEvent::RefreshRoleLevel), 1);
    EXPECT_TRUE(m_Windows.opened.empty());

    // Adds a whole maximum on top of the half already there, so the sum overshoots: with a maximum
    // of 100, 50 plus 100 has to stop at 100.
    AddLevels(kFirstRole, max);
    EXPECT_EQ(role.CurrentLevel(), max) << "never past the maximum";
    EXPECT_FLOAT_EQ(role.GetProgress(), 1.0f);
    EXPECT_EQ(m_Windows.opened, std::vector<std::string>{"UIRoleRewardWindow"});
    ASSERT_EQ(m_Windows.toasts.size(), 1u);
    EXPECT_EQ(m_Windows.toasts[0], GameEntry::Table().Language().GetString(RoleAttrControl::kTextRoleFull));

    // The role is already full, so this level must not open the reward window a second time.
    AddLevels(kFirstRole, 1);
    EXPECT_EQ(m_Windows.opened.size(), 1u) << "a full role is announced once";
}

TEST_F(RoleAttrControlTest, TheRewardPaysDefine55SecondsOfProductionOnce) {
    // Fixes the production at a round number, so the expected reward is simply 1000 times the
    // seconds in Define row 55.
    Game().RefreshCoinProduceSpeed(1000);
    EventLog log({static_cast<int>(EventID::RoleAdvancedFinsih)});
    AddLevels(kFirstRole, Role(kFirstRole).MaxLevel());
    // Read after the levels are added and just before the press, so the difference is the reward
    // alone.
    const double before = Account().GetCurrentCoin();
    PressReward(kFirstRole);
    const double reward = 1000.0 * static_cast<double>(GameEntry::Table().Define().GetUInt64(55));
    EXPECT_EQ(Account().GetCurrentCoin(), before + reward);
    EXPECT_EQ(log.Values(EventID::RoleAdvancedFinsih),
              (std::vector<std::vector<std::int64_t>>{{kFirstRole}}));

    // The second press pays nothing but still raises the finish event, which makes two in the log.
    PressReward(kFirstRole);
    EXPECT_EQ(Account().GetCurrentCoin(), before + reward) << "paid once";
    EXPECT_EQ(log.Count(EventID::RoleAdvancedFinsih), 2) << "the advance still ends, so the window closes";
}

TEST_F(RoleAttrControlTest, ARewardAskedBeforeTheRoleIsFullOpensTheMainWindowWithCode11) {
    ErrorCodes errors;
    const double before = Account().GetCurrentCoin();
    PressReward(kFirstRole);
    // The refusal has three visible parts: one error code, the main window opened in place of the
    // reward window, and an unchanged balance.
    EXPECT_EQ(errors.codes, std::vector<LogicError>{LogicError::RoleNotFullLevel});
    EXPECT_EQ(m_Windows.opened, std::vector<std::string>{"UIMainWindow"});
    EXPECT_EQ(Account().GetCurrentCoin(), before);
}

TEST_F(RoleAttrControlTest, TheSecondRoleIsBoughtForExactlyItsPriceAndBecomesCurrent) {
    const std::uint64_t coins = Price(kSecondRole, RoleAttrControl::kCoinItem);
    // A price of 0 would make the balance below negative and the one-short case meaningless.
    ASSERT_GT(coins, 0u);
    ErrorCodes errors;
    SetCoins(static_cast<double>(coins) - 1);
    Buy(EventID::BuyRoleByCoin, kSecondRole);
    EXPECT_EQ(errors.codes, std::vector<LogicError>{LogicError::CoinNotEnough});
    EXPECT_EQ(Game().CurrentRoleId(), kFirstRole);

    // Created after the refused attempt, so the counts of 1 below belong to the successful
    // purchase.
    EventLog log({static_cast<int>(UIEvent::RoleUnlockSuccess), static_cast<int>(UIEvent::RefreshArrows),
                  static_cast<int>(UIEvent::ShowRoleUnlockAnim)});
    SetCoins(static_cast<double>(coins));
    Buy(EventID::BuyRoleByCoin, kSecondRole);
    EXPECT_EQ(Account().GetCurrentCoin(), 0.0);
    // The current role is kept in both the game state and the account, and a purchase has to move
    // the two together.
    EXPECT_EQ(Game().CurrentRoleId(), kSecondRole);
    EXPECT_EQ(Account().GetCurrentRoleId(), kSecondRole);
    EXPECT_EQ(Role(kSecondRole).LockType(), ELockType::UnLock);
    EXPECT_GT(Role(kSecondRole).MaxLevel(), 0);
    EXPECT_FALSE(Parts().GetPartsByRoleId(kSecondRole, EQualityLevel::One).empty()) << "its parts are made";
    EXPECT_EQ(log.Count(UIEvent::RoleUnlockSuccess), 1);
    EXPECT_EQ(log.Count(UIEvent::RefreshArrows), 1);
    EXPECT_EQ(log.Count(UIEvent::ShowRoleUnlockAnim), 1);
}

TEST_F(RoleAttrControlTest, AnOwnedRoleIsNeverBoughtAgainAndKeepsItsProgress) {
    const std::uint64_t diamonds = Price(kSecondRole, RoleAttrControl::kDiamondItem);
    SetDiamonds(diamonds);
    Buy(EventID::BuyRoleByDiamond, kSecondRole);
    // Asserted because the rest of the test needs the role to be owned; a failed purchase here
    // would make the later checks meaningless.
    ASSERT_EQ(Account().GetCurrentDiamond(), 0u);
    // Seven levels serve as a marker: a repeated purchase that made the record anew would lose
    // them.
    AddLevels(kSecondRole, 7);
    ASSERT_EQ(Role(kSecondRole).CurrentLevel(), 7);

    EventLog log({static_cast<int>(UIEvent::RoleUnlockSuccess)});
    // Both currencies are filled up to the full price again, so the refusals that follow can come
    // from ownership alone.
    SetDiamonds(diamonds);
    SetCoins(static_cast<double>(Price(kSecondRole, RoleAttrControl::kCoinItem)));
    Buy(EventID::BuyRoleByDiamond, kSecondRole);
    Buy(EventID::BuyRoleByCoin, kSecondRole);
    // The first role is owned from the start of the game without a purchase, and must be refused
    // in the same way.
    Buy(EventID::BuyRoleByCoin, kFirstRole);
    EXPECT_EQ(Account().GetCurrentDiamond(), diamonds);
    EXPECT_EQ(Account().GetCurrentCoin(),
              static_cast<double>(Price(kSecondRole, RoleAttrControl::kCoinItem)));
    EXPECT_EQ(Role(kSecondRole).CurrentLevel(), 7);
    EXPECT_EQ(log.Count(UIEvent::RoleUnlockSuccess), 0);
}

TEST_F(RoleAttrControlTest, ARoleWithoutItsPriceIsNotCharged) {
    ErrorCodes errors;
    // Balances far above what a role could need here, so the missing price is the reason for the
    // refusal. Each currency reports its own code, in the order of the two attempts.
    SetCoins(1e15);
    SetDiamonds(1000000);
    Buy(EventID::BuyRoleByCoin, kClosedRole);
    Buy(EventID::BuyRoleByDiamond, kClosedRole);
    EXPECT_EQ(errors.codes,
              (std::vector<LogicError>{LogicError::CoinUnlockInvalid, LogicError::DiamondUnlockInvalid}));
    EXPECT_EQ(Account().GetCurrentDiamond(), 1000000u);
    EXPECT_EQ(Account().GetCurrentCoin(), 1e15);
    EXPECT_EQ(Game().CurrentRoleId(), kFirstRole);
}

// The shipped tables with the third role's parts left out of the Culture table.
class RoleWithoutPartsTest : public RoleAttrControlTest {
protected:
    static constexpr std::int32_t kPartlessRole = 3;

    void SetUp() override {
        // Calls StateFixture directly and skips the SetUp of the classes between, because the
        // table has to be replaced before the game data is loaded. The steps those classes would
        // do are repeated below by hand.
        StateFixture::SetUp();
        TableManager& tables = GameEntry::Table();
        // getenv returns null when the variable is not set; the content folder is then looked up
        // from the working directory.
        const char* source = std::getenv("BRUMBIX_SOURCE_DIR");
        const TableTextSource folder =
            FolderTextSource(std::filesystem::path(source != nullptr ? source : ".") / "content");
        // The folder source is captured by value because the table manager keeps this function
        // after SetUp has returned. Texts other than the Culture table, and a null text, are
        // passed on unchanged.
        tables.SetTextSource([folder](const std::string& path, const TableTextDone& done) {
            folder(path, [&path, &done](const std::string* text) {
                if (text == nullptr || path != "Tables/Culture.txt") {
                    done(text);
                    return;
                }
                std::istringstream lines(*text);
                std::string kept;
                for (std::string line; std::getline(lines, line);) {
                    // Three nested searches find the third tab, so the fourth column starts at a +
                    // 1. In "7\tx\ty\t3\t" the third tab is at 5 and the compare at 6 matches, so
                    // the row is dropped. Including the closing tab in the compare keeps a value
                    // such as 31 from matching.
                    const std::size_t a = line.find('\t', line.find('\t', line.find('\t') + 1) + 1);
                    if (a == std::string::npos || line.compare(a + 1, 2, "3\t") != 0) {
                        // getline removes the line end, so it is put back to keep the rows apart.
                        kept += line + "\n";
                    }
                }
                // kept lives until this lambda returns, so the receiver has to finish with the
                // text during the call.
                done(&kept);
            });
        });
        tables.Culture().Clear();
        tables.Culture().LoadTable([] {});
        // Proves that the filter took effect; if the column moved, the test would stop here
        // instead of buying a complete role.
        ASSERT_TRUE(tables.Culture().GetPartsByRoleId(kPartlessRole).empty());
        LoadAll();
        NewGame(kFirstRole);
        Drain();
        Control<RoleAttrControl>().Exit();
        Control<RoleAttrControl>().Enter();
        Control<RoleFinishRewardControl>().Enter();
        Roles().RegisterUnlock();
    }
};

TEST_F(RoleWithoutPartsTest, ARoleWhosePartsCannotBeMadeIsNotCharged) {
    const std::uint64_t diamonds = Price(kPartlessRole, RoleAttrControl::kDiamondItem);
    // The role does have a price and the balance matches it, so the failure comes from the parts
    // and not from the payment checks.
    ASSERT_GT(diamonds, 0u);
    ErrorCodes errors;
    SetDiamonds(diamonds);
    Buy(EventID::BuyRoleByDiamond, kPartlessRole);
    EXPECT_EQ(errors.codes, std::vector<LogicError>{LogicError::RoleCreateFailed});
    EXPECT_EQ(Account().GetCurrentDiamond(), diamonds);
    EXPECT_EQ(Game().CurrentRoleId(), kFirstRole);
    // The one unlocked role is the first, which the new game started with.
    EXPECT_TRUE(Roles().GetUnlockRoles().size() == 1u) << "no record was made";
}

} // namespace
} // namespace brumbix::test
