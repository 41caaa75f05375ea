/*
 * Checks the shop's purchase records, buying limits, restored goods and the repeating interstitial
 * clock against a fake store. Start hands the fake to the model and makes the first load, which
 * asks it for the configuration; Buy then stores purchases under rising ids, and Restart unloads
 * and loads so that the limits are counted again from storage. The local clock dates each
 * purchase, which decides the daily limits and, through the account's registration day, the
 * interstitial interval. Frames have to run for that interstitial clock to fire.
 */
#include "game/state/shop/ShopModel.h"

#include "game/state/account/AccountModel.h"
#include "game/state/event/EventID.h"
#include "game/state/offline/LocalClockFixture.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/ShopTable.h"
#include "platform/facade/PlatformManager.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brumbix {
namespace {

// A store that answers what the test sets.
class FakeShopPlatform final : public IShopPlatform {
public:
    // Only counts the calls; a first load is expected to make one.
    void QuerySkuDetails() override { ++queries; }
    bool TryGetRemoteConfigValueByLong(std::string_view key, std::int64_t& value) override {
        const auto it = config.find(std::string(key));
        // A missing key reports false and leaves the value untouched, which makes the model fall
        // back to its own setting.
        if (it == config.end()) {
            return false;
        }
        value = it->second;
        return true;
    }
    // No value stands for a channel without a store, which differs from a store with an empty
    // history.
    std::optional<std::vector<std::string>> GetPurchaseHistory() override { return history; }

    int queries = 0;
    std::map<std::string, std::int64_t> config;
    std::optional<std::vector<std::string>> history;
};

// Only the id, the goods and the limit vary. Goods are written as item*count pairs, so
// 2*100;104*600 gives 100 of item 2 and 600 of item 104. A limit of 0 means unlimited, 1 means
// once in all, and -2 means twice a day.
std::vector<std::string> Row(int id, const std::string& goods, int canBuyMultiples) {
    return {"",   std::to_string(id),
            "",   "1",
            "1",  "2",
            "10", goods,
            "",   std::to_string(canBuyMultiples),
            "0",  "0",
            "",   "0",
            ""};
}

class ShopModelTest : public test::LocalClockFixture {
protected:
    void SetUp() override {
        LocalClockFixture::SetUp();
        LoadTable(Tables().Shop(),
                  {Row(10001, "2*10", 0), Row(10002, "2*100;104*600", 1), Row(10003, "2*300", 1),
                   Row(10004, "1*1000", -2), Row(10005, "2*550", 0)});
        // Defines 32 and 33 are the table's intervals in seconds for the first day and for later
        // days. They become 3000 and 5000 ms when the remote configuration names none.
        LoadTable(Tables().Define(), {{"", "32", "", "3"}, {"", "33", "", "5"}});
        const std::vector<std::string> names = {"AccountModel", "ShopModel"};
        Models().Initialize(names);
    }
    // The first load of a run, with the store answering `config`.
    void Start(std::map<std::string, std::int64_t> config = {{"chapingad_open", 0}}) {
        auto platform = std::make_unique<FakeShopPlatform>();
        // The plain pointer is taken before ownership moves to the model. It lets a test change
        // the store's answers later and is valid only while the model keeps this platform.
        m_Platform = platform.get();
        // Set before the load, which is when the configuration is read. The default given above
        // switches interstitials off, so tests about other things see no ad events.
        m_Platform->config = std::move(config);
        Shop().SetPlatform(std::move(platform));
        Load();
    }
    ShopModel& Shop() { return *Models().GetModel<ShopModel>(); }
    void Load() { Models().InitModelData(EModuleType::Shop); }
    // The model object and its platform stay; only the purchases are dropped and read again from
    // storage.
    void Restart() {
        Shop().Unload();
        Load();
    }
    ShopData* Buy(int shopId) {
        ItemList goods;
        // Each purchase is stored under its own id, so the id must not repeat within a test.
        return Shop().Buy(m_NextUid++, shopId, goods);
    }
    void RunFor(std::uint64_t ms) {
        // Reckons 45 frames to a second: 2500 ms gives 112 after the integer division, and the two
        // extra frames make up for the rounding, 114 in all.
        for (std::uint64_t frames = ms * 45 / 1000 + 2; frames > 0; --frames) {
            Frame();
        }
    }

    FakeShopPlatform* m_Platform = nullptr;
    std::uint64_t m_NextUid = 639'000'000'000'000'000;
};

TEST_F(ShopModelTest, ByDefaultTheShopAsksThePlatformFacade) {
    // Without a native side the facade answers the built-in intervals and switches interstitials off.
    Load();
    EXPECT_FALSE(Shop().InterstitialOn());
    EXPECT_EQ(Shop().InterstitialInterval(), 420'000u);
    EXPECT_TRUE(Shop().GetIdsCanRestore().empty()) << "no store SDK";
    // Asking the facade created the shared instance, so it is removed to keep it out of later
    // tests.
    PlatformManager::DestroyInstance();
}

TEST_F(ShopModelTest, APurchaseIsStoredUnderItsIdAndGivesACopyOfTheRowsGoods) {
    Start();
    EXPECT_EQ(m_Platform->queries, 1);
    ItemList goods;
    const ShopData* purchase = Shop().Buy(639'000'000'000'000'001, 10002, goods);
    ASSERT_NE(purchase, nullptr);
    ASSERT_EQ(goods.size(), 2u);
    EXPECT_EQ(goods[1]->ItemId(), 104);
    EXPECT_EQ(goods[1]->ItemCount(), 600u);
    // Changes the returned goods to prove that they are a copy. If they were the row's own items,
    // every later purchase of the row would be altered.
    goods[0]->Init(2, 200);
    EXPECT_EQ((*Shop().GetItemInfos(10002))[0]->ItemCount(), 100u) << "the caller's copy";
    // The id is far above 2^53, so it has to be written as a 64-bit integer; passing through a
    // double would change its last digits.
    EXPECT_EQ(
        Stored("Brumbix.ModuleData.12.639000000000000001"),
        R"({"Id":639000000000000001,"tableId":10002,"buyTime":"2026-03-10T12:00:00+08:00","IsUpdate":true})");

    // An id without a row is still stored as a purchase, hence the two records below. It also
    // empties the list, which held the goods of the previous call.
    Shop().Buy(639'000'000'000'000'002, 55555, goods);
    EXPECT_TRUE(goods.empty());
    EXPECT_EQ(Shop().GetItemInfos(55555), nullptr);
    EXPECT_EQ(Shop().GetAll().size(), 2u);
}

TEST_F(ShopModelTest, LimitsCountPurchasesInAllOrPerDayAndUnlimitedRowsAreNotCounted) {
    Start();
    struct Case {
        int shopId;
        std::vector<bool> availableAfterEach;
    };
    for (const Case& c :
         {Case{10001, {true, true, true}}, Case{10002, {false, false}}, Case{10004, {true, false, false}}}) {
        for (bool available : c.availableAfterEach) {
            // The model does not refuse a purchase over the limit, it only reports that none is
            // left. Row 10004 allows two, and its third purchase is counted as well.
            Buy(c.shopId);
            EXPECT_EQ(Shop().HasBuyTimes(c.shopId), available) << c.shopId;
        }
        // The loaded model has to reach the same answer from the stored purchases alone.
        Restart();
        EXPECT_EQ(Shop().HasBuyTimes(c.shopId), c.availableAfterEach.back())
            << c.shopId << " after a restart";
    }
    EXPECT_FALSE(Shop().BuyCounts().contains(10001));
    // Daily purchases are counted downwards, so three of them give -3 against the limit of -2.
    EXPECT_EQ(Shop().BuyCounts().at(10004), -3);
}

TEST_F(ShopModelTest, ADailyLimitIsRecountedOnlyWhenThePurchasesLoad) {
    Start();
    Buy(10004);
    Buy(10004);
    // One second into the next day, with both of yesterday's purchases still in the running count.
    SetLocal(2026, 3, 11, 0, 0, 1);
    EXPECT_FALSE(Shop().HasBuyTimes(10004)) << "nothing recounts at midnight while the game runs";
    Restart();
    EXPECT_TRUE(Shop().HasBuyTimes(10004));
    // The load finds yesterday's two purchases and keeps an entry for the row, but none of them
    // counts for today.
    EXPECT_EQ(Shop().BuyCounts().at(10004), 0);
    Buy(10004);
    Buy(10004);
    EXPECT_FALSE(Shop().HasBuyTimes(10004));
}

TEST_F(ShopModelTest, LimitedPurchasesComeBackAfterAPrestigeOrAResetAndGrantTheirGoodsAgain) {
    Start();
    for (EBackupType type : {EBackupType::Prestige, EBackupType::Reset}) {
        // Taken before buying, because the next purchase, the limited row 10002, gets this id.
        const std::uint64_t kept = m_NextUid;
        Buy(10002);
        Buy(10005);
        // Recording starts after the purchases, so only goods granted again are seen. The frame
        // after the reset lets those events arrive.
        test::RecordedEvents events(EventID::AddItem);
        PrestigeOrReset(type, {EModuleType::Shop});
        Frame();
        // The unlimited purchase of 10005 is gone. The limited one returns with its old id and
        // date, so its limit stays used up.
        ASSERT_EQ(Shop().GetAll().size(), 1u);
        EXPECT_EQ(Shop().GetAll().front()->Id(), kept);
        EXPECT_EQ(Shop().GetAll().front()->buyTime().Ticks(), Local(2026, 3, 10, 12));
        EXPECT_FALSE(Shop().HasBuyTimes(10002));
        // Each pair as (item, count, source Shop, show false).
        EXPECT_EQ(events.Values(EventID::AddItem),
                  (std::vector<std::vector<std::int64_t>>{{2, 100, 2, 0}, {104, 600, 2, 0}}));
        // The second round again expects a single record, so nothing of the first may remain.
        Models().Clear();
        Load();
    }
}

TEST_F(ShopModelTest, OnlyLimitedRowsOfTheStoreHistoryNotBoughtHereAreOfferedForRestore) {
    Start();
    EXPECT_TRUE(Shop().GetIdsCanRestore().empty()) << "a channel without a store";
    Buy(10003);
    m_Platform->history = std::vector<std::string>{"10002", "0",     "",      "10003",       "99999",
                                                   "10005", "10004", "10002", "not a number"};
    // 10002 is listed twice but offered once. 10003 was bought here, 10005 is unlimited, 10004 is
    // limited only by the day, 99999 has no row, and the remaining texts are not shop ids.
    EXPECT_EQ(Shop().GetIdsCanRestore(), std::vector<std::int32_t>{10002});
}

struct IntervalCase {
    std::map<std::string, std::int64_t> config;
    // 0 makes today the day of registration, which takes the first day's interval; anything more
    // takes the later one.
    int registeredDaysAgo;
    bool on;
    std::uint32_t interval;
};

class InterstitialIntervalTest : public ShopModelTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(InterstitialIntervalTest, TheIntervalIsTheFirstOrLaterDaysValueOfTheRemoteConfigurationElseTheTable) {
    const IntervalCase& c = GetParam();
    Models().InitModelData(EModuleType::Account);
    // The account record is created with the clock on the registration day, then the clock moves
    // on to the day of play. Start comes last, because the load chooses the interval from the days
    // between them.
    SetLocal(2026, 3, 11 - c.registeredDaysAgo);
    Models().UpdateModelData(EModuleType::Account, R"({"Id":1109})");
    SetLocal(2026, 3, 11, 23, 59, 59);
    Start(c.config);
    EXPECT_EQ(Shop().InterstitialOn(), c.on);
    EXPECT_EQ(Shop().InterstitialInterval(), c.interval);
    test::RecordedEvents events(EventID::PlayInterstitialAd);
    // Three and a half intervals hold exactly three ads, with half an interval to spare for the
    // extra frames.
    RunFor(3 * c.interval + c.interval / 2);
    EXPECT_EQ(events.Count(EventID::PlayInterstitialAd), c.on ? 3 : 0);
}

// Remote values are in seconds and the model gives milliseconds. Without chapingad_open
// interstitials are on; a 0 switches them off, yet the interval is still read, as the last case
// shows.
INSTANTIATE_TEST_SUITE_P(
    RemoteConfiguration, InterstitialIntervalTest,
    ::testing::Values(
        IntervalCase{{{"chapingad_day1", 1}, {"chapingad_day2", 2}}, 0, true, 1000},
        IntervalCase{{{"chapingad_open", 1}, {"chapingad_day1", 1}, {"chapingad_day2", 2}}, 2, true, 2000},
        IntervalCase{{}, 0, true, 3000}, IntervalCase{{}, 1, true, 5000},
        IntervalCase{{{"chapingad_open", 0}, {"chapingad_day1", 1}}, 0, false, 1000}));

TEST_F(ShopModelTest, TheInterstitialClockEndsWithTheModelAndTheNoAdsPurchaseEndsItForGood) {
    Start({{"chapingad_day1", 1}});
    test::RecordedEvents events(EventID::PlayInterstitialAd);
    // At one ad a second, 2500 ms holds two.
    RunFor(2500);
    EXPECT_EQ(events.Count(EventID::PlayInterstitialAd), 2);

    Models().Clear();
    events.Reset();
    RunFor(2500);
    EXPECT_EQ(events.Count(EventID::PlayInterstitialAd), 0);

    // The next load starts the chain again, once, with the interval of the run.
    m_Platform->config.clear();
    Load();
    RunFor(3500);
    // The table's 3 seconds would give one ad here, and a second chain running alongside would
    // give six. Three shows one chain that kept its interval although the configuration is now
    // empty.
    EXPECT_EQ(events.Count(EventID::PlayInterstitialAd), 3);

    // Takes effect on the running clock at once, without a load.
    Buy(10003);
    events.Reset();
    RunFor(3500);
    EXPECT_EQ(events.Count(EventID::PlayInterstitialAd), 0);
    // Row 10003 can be bought only once, so its purchase is kept through the prestige and found
    // again by the load that would otherwise start the clock.
    PrestigeOrReset(EBackupType::Prestige, {EModuleType::Shop});
    RunFor(3500);
    EXPECT_EQ(events.Count(EventID::PlayInterstitialAd), 0) << "the kept purchase still ends them";
}

} // namespace
} // namespace brumbix
