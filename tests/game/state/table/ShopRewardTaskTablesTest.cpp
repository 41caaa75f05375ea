/*
 * Checks the shop, prize, daily reward and task tables, above all how they turn item texts into
 * items. Shop, prize and reward rows write an item as id*count with semicolons between items,
 * while task rows join the numbers with underscores. Shop goods are built anew on each call, but
 * prizes and task rewards are cached, so their tests compare pointers. Bad or empty item text ends
 * in an empty list, a null or a missing key, depending on the table.
 */
#include "TableText.h"
#include "game/state/table/PackageTable.h"
#include "game/state/table/RewardTable.h"
#include "game/state/table/ShopTable.h"
#include "game/state/table/TaskTable.h"
#include "game/state/table/TurntableTable.h"

#include <gtest/gtest.h>

namespace brumbix {
namespace {

std::vector<std::string> Shop(const std::string& id, const std::string& type, const std::string& sort,
                              const std::string& goods) {
    // Counted from 0, the id is cell 1, the type 3, the sort 4 and the goods 7.
    return {"shop", id, "", type, sort, "2", "10", goods, "Shop.x", "0", "0", "0", "", "0", "ios"};
}

TEST(ShopTableTest, ListsTheShopBySortAndGivesEveryRowsGoods) {
    Shop_TableLoader shop;
    // Row 2 has the lowest sort but type 7, so it would come first if it were listed. In row 5 the
    // piece "bad" is dropped and the two items before it stay.
    test::LoadText(shop, test::TableText({Shop("1", "1", "30", "2*10"), Shop("2", "7", "1", "2*5"),
                                          Shop("3", "6", "10", "101*60"), Shop("4", "0", "20", ""),
                                          Shop("5", "3", "5", "1*100;104*60;bad")}));
    std::vector<int> listed;
    for (const Tab_Shop* row : shop.GetAllShop()) {
        listed.push_back(row->Id());
    }
    EXPECT_EQ(listed, (std::vector<int>{5, 3, 4, 1})) << "Type 7 is not listed";
    const auto rewards = shop.GetRewardItems();
    ASSERT_EQ(rewards.size(), 5u);
    ASSERT_EQ(rewards.at(2).size(), 1u) << "an unlisted row still has its goods";
    EXPECT_EQ(rewards.at(2)[0]->ItemId(), 2);
    EXPECT_TRUE(rewards.at(4).empty());
    ASSERT_EQ(rewards.at(5).size(), 2u);
    EXPECT_EQ(rewards.at(5)[1]->ItemCount(), 60u);
    // The first map is still alive here, so the two objects could have one address only if they
    // were shared.
    EXPECT_NE(shop.GetRewardItems().at(1)[0].get(), rewards.at(1)[0].get()) << "a fresh list on every call";
}

// Serves both prize loaders, which read the same columns. Ids count up from 1 in the order of the
// rows, so the tests can name a row by its place.
template <class Loader>
void LoadPrizes(Loader& loader, const std::vector<std::pair<std::string, std::string>>& rows) {
    std::string text;
    int id = 1;
    for (const auto& [goods, weight] : rows) {
        text += "prize\t" + std::to_string(id++) + "\t\t" + goods + "\t" + weight + "\t5\t6\n";
    }
    test::LoadText(loader, text);
}

TEST(PrizeTableTest, DrawsByRunningWeights) {
    Turntable_TableLoader wheel;
    LoadPrizes(wheel, {{"1*10", "10"}, {"2*20", "20"}, {"101*30", "70"}});
    EXPECT_EQ(wheel.TotalWeight(), 100);
    struct Case {
        int r;
        int id;
    };
    // The running sums are 10, 30 and 100, and a row is picked when r is not above its sum: 10
    // still gives prize 1, and 11 gives prize 2.
    for (const Case& c : std::vector<Case>{{0, 1}, {10, 1}, {11, 2}, {30, 2}, {31, 3}, {99, 3}}) {
        EXPECT_EQ(wheel.Pick(c.r)->Id(), c.id) << "r = " << c.r;
    }
    for (int i = 0; i < 50; ++i) {
        ASSERT_NE(wheel.Random(), nullptr);
    }

    Package_TableLoader single;
    // A lone row of weight 0 separates the two calls: Pick returns it without regard to weight,
    // while Random gives null because the total is 0.
    LoadPrizes(single, {{"2*5", "0"}});
    EXPECT_EQ(single.Pick(0)->Id(), 1) << "a single row is always drawn";
    EXPECT_EQ(single.Random(), nullptr) << "nothing to draw when the weights add up to 0";

    Package_TableLoader empty;
    test::LoadText(empty, "");
    EXPECT_EQ(empty.Random(), nullptr);
    EXPECT_EQ(empty.Pick(0), nullptr);
}

TEST(PrizeTableTest, CachesTheFirstItemOfEachRow) {
    Package_TableLoader boxes;
    // Row 1 has two items but just the first is kept; the text "7" has an id and no count.
    LoadPrizes(boxes, {{"101*600;2*5", "1"}, {"", "1"}, {"7", "1"}});
    const ItemInfo* prize = boxes.GetReward(1);
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->ItemId(), 101);
    EXPECT_EQ(prize->ItemCount(), 600u);
    EXPECT_EQ(boxes.GetReward(1), prize) << "the same shared object for every caller";
    EXPECT_EQ(boxes.GetReward(2), nullptr) << "no items";
    EXPECT_EQ(boxes.GetReward(3), nullptr) << "no pair in the list";
    EXPECT_EQ(boxes.GetReward(9), nullptr);
}

TEST(RewardTableTest, MapsEachDayToItsFirstItem) {
    Reward_TableLoader days;
    test::LoadText(
        days,
        test::TableText({{"day", "1", "", "2*20;1*5"}, {"day", "2", "", ""}, {"day", "3", "", "101*60"}}));
    const auto rewards = days.GetEveryDayRewardItems();
    // Day 2 has no goods and gets no key at all, so look a day up with find or count before
    // reading it.
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards.at(1)->ItemId(), 2);
    EXPECT_EQ(rewards.at(1)->ItemCount(), 20u);
    EXPECT_EQ(rewards.count(2), 0u);
    EXPECT_EQ(rewards.at(3)->ItemId(), 101);
}

std::vector<std::string> Task(const std::string& id, const std::string& sort, const std::string& front,
                              const std::string& reward) {
    // Counted from 0, the sort is cell 4, the front task 5 and the reward 8. A front of "0" means
    // that no task comes before.
    return {"task", id, "", "380000", sort, front, "5", "10", reward};
}

TEST(TaskTableTest, ChainsAchievementsAndFindsRewards) {
    Task_TableLoader tasks;
    // A chain begins at a row of sort 2 whose front is 0, so task 1 with sort 1 is left out. Tasks
    // 11 and 12 both follow 10.
    test::LoadText(tasks, test::TableText({Task("1", "1", "0", "5_100"), Task("10", "2", "0", "2_10"),
                                           Task("11", "2", "10", "2_20"), Task("12", "2", "10", "2_30"),
                                           Task("20", "2", "0", "5_100_2_10"), Task("21", "2", "20", "5_0"),
                                           Task("30", "2", "0", "0_100"), Task("31", "2", "30", "5"),
                                           Task("32", "2", "31", "5_100_2")}));
    EXPECT_EQ(tasks.achieveBeginId, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(tasks.GetBackTask(10), 11) << "the first follower in the file wins";
    EXPECT_EQ(tasks.GetBackTask(11), 0);
    EXPECT_EQ(tasks.GetBackTask(31), 32);
    struct Case {
        int task;
        int item;
        std::uint64_t count;
    };
    // An item of 0 here means that null is expected. Task 20 gives its first pair; the others fail
    // for a zero count (21), a zero id (30), a lone number (31) and an odd number of pieces (32).
    for (const Case& c :
         std::vector<Case>{{1, 5, 100}, {20, 5, 100}, {21, 0, 0}, {30, 0, 0}, {31, 0, 0}, {32, 0, 0}}) {
        const ItemInfo* reward = tasks.GetReward(c.task);
        if (c.item == 0) {
            EXPECT_EQ(reward, nullptr) << c.task;
        } else {
            ASSERT_NE(reward, nullptr) << c.task;
            EXPECT_EQ(reward->ItemId(), c.item);
            EXPECT_EQ(reward->ItemCount(), c.count);
        }
    }
    EXPECT_EQ(tasks.GetReward(1), tasks.GetReward(1));
}

} // namespace
} // namespace brumbix
