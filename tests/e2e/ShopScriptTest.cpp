/*
 * Plays whole sessions of the game from small text scripts and checks both what the screen showed
 * and what the run saved. Play writes a script and starts the game with it; each test asserts the
 * exit code first, then reads Preferences.sqlite from the data folder through Account and
 * Purchases. Each test makes its own folders, so tests share no save. Two runs within one test use
 * the same data folder and stand for one player coming back, so the later run depends on what the
 * earlier one left.
 */
#include "e2e/GameRun.h"
#include "e2e/SavedRecords.h"
#include "framework/core/setting/StoredForm.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace brumbix::test {
namespace {

constexpr const char* kAccountKey = "Brumbix.ModuleData.1.1109";
// Stops at the dot, unlike the full account key above, because several purchases are counted under
// it.
constexpr const char* kShopRecords = "Brumbix.ModuleData.12.";
constexpr const char* kPendingOrders = "Game.Payment.Pending";

// With nothing saved this gives an empty object, not null: value() with a default works on the
// former and throws on the latter.
nlohmann::json Account(const std::filesystem::path& data) {
    const std::vector<nlohmann::json> records = ReadRecords(data / "Preferences.sqlite", kAccountKey);
    return records.empty() ? nlohmann::json::object() : records.front();
}

// Shop records only: the id list of the module is saved under a key of its own.
std::size_t Purchases(const std::filesystem::path& data) {
    std::size_t count = 0;
    for (const nlohmann::json& record : ReadRecords(data / "Preferences.sqlite", kShopRecords)) {
        // A record without a tableId adds nothing, so other data found under these keys does not
        // count as a purchase.
        count += record.is_object() && record.contains("tableId") ? 1 : 0;
    }
    return count;
}

// The options go after the fixed arguments. Each call overwrites play.txt, so one output folder
// can serve several runs in a row.
Outcome Play(const TempFolder& data, const TempFolder& output, const std::string& script,
             std::vector<std::string> options) {
    const auto file = output.Path() / "play.txt";
    // The stream is a temporary, closed at the end of this statement; the script is therefore
    // complete on disk before the game opens it.
    std::ofstream(file, std::ios::binary) << script;
    std::vector<std::string> args = {"--headless", "--data-dir", data.Path().string(), "--script",
                                     file.string()};
    args.insert(args.end(), options.begin(), options.end());
    return RunGame(args, output.Path());
}

// A new game starts with 20 diamonds; row 10002 sells 100 for money.
const char* const kBuyHundred = "wait 4\n"
                                "tap UIMainWindow/Top/DiamondBtn\n"
                                "wait 1\n"
                                "expect Shop_10002/Btn/Eco \"Test $0.99\"\n"
                                "tap Shop_10002/Btn\n"
                                "wait 1\n";

// One store answer and what it must leave behind. For approve, the starting 20 plus 100 bought
// shows as 120, with 100 in the shop total and one purchase record; a refused order leaves 20, 0
// and 0.
struct StoreCase {
    const char* answer;
    // Text, since it is pasted into the script as the expected label.
    const char* diamonds;
    std::uint64_t bought;
    std::size_t purchases;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of StoreCase; without
// it a failing case would be printed as raw bytes.
void PrintTo(const StoreCase& c, std::ostream* os) {
    *os << c.answer;
}

class ShopScriptTest : public ::testing::TestWithParam<StoreCase> {};

TEST_P(ShopScriptTest, TheStoresAnswerDecidesWhatIsGrantedAndSaved) {
    const StoreCase& c = GetParam();
    TempFolder data;
    TempFolder output;
    const std::string script =
        std::string(kBuyHundred) + "expect UIMainWindow/Top/DiamondBtn/DiamondCount " + c.diamonds + "\n";
    const Outcome run = Play(data, output, script, {"--store", c.answer});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The default of 99 matches no case, so a missing field fails even where 0 is expected.
    EXPECT_EQ(Account(data.Path()).value("DiamondFromShopProduceTotal", std::uint64_t{99}), c.bought);
    EXPECT_EQ(Purchases(data.Path()), c.purchases);
    // The key itself must be gone, whichever answer the store gave.
    EXPECT_TRUE(ReadStore(data.Path() / "Preferences.sqlite").count(kPendingOrders) == 0)
        << "no order is left waiting";
}

INSTANTIATE_TEST_SUITE_P(Answers, ShopScriptTest,
                         ::testing::Values(StoreCase{"approve", "120", 100, 1},
                                           StoreCase{"decline", "20", 0, 0}, StoreCase{"cancel", "20", 0, 0}),
                         [](const ::testing::TestParamInfo<StoreCase>& info) {
                             // The answer becomes part of the test name, so it must be unique and
                             // hold only letters, digits or underscores.
                             return std::string(info.param.answer);
                         });

// The cancelled run comes first on purpose: the second starts from its save, and 570 is reached
// only if cancelling left the balance at 20 (20 + 550).
TEST(ShopScriptRunTest, TheStoresSheetNamesTheProductAndItsPriceAndBuysOnlyOnBuy) {
    TempFolder data;
    TempFolder output;
    // Both runs share these steps up to the open sheet and differ only in the button tapped there.
    const std::string ask = "wait 4\n"
                            "tap UIMainWindow/Top/DiamondBtn\n"
                            "wait 1\n"
                            "tap Shop_10004/Btn\n"
                            "wait 0.5\n"
                            "expect TestStoreSheet/Panel/Name \"550 diamonds\"\n"
                            "expect TestStoreSheet/Panel/Price \"Test $4.99\"\n";
    const Outcome cancelled = Play(data, output,
                                   ask + "tap TestStoreSheet/Panel/CancelBtn\n"
                                         "wait 1\n"
                                         "expect UIMainWindow/Top/DiamondBtn/DiamondCount 20\n",
                                   {"--store", "ask"});
    ASSERT_EQ(cancelled.exitCode, 0) << cancelled.err;
    EXPECT_EQ(Purchases(data.Path()), 0u);
    const Outcome bought = Play(data, output,
                                ask + "tap TestStoreSheet/Panel/BuyBtn\n"
                                      "wait 1\n"
                                      "expect UIMainWindow/Top/DiamondBtn/DiamondCount 570\n",
                                {"--store", "ask"});
    ASSERT_EQ(bought.exitCode, 0) << bought.err;
    // The total holds just the 550 bought; the 20 from the start of the game are not in it.
    EXPECT_EQ(Account(data.Path()).value("DiamondFromShopProduceTotal", 0), 550);
}

// The starting 20 plus the 20 shown on the row make the 40 expected at the end.
TEST(ShopScriptRunTest, AWatchedVideoGrantsItsDiamondsDoubledIntoTheFreePool) {
    TempFolder data;
    TempFolder output;
    const Outcome run = Play(data, output,
                             "wait 4\n"
                             "tap UIMainWindow/LeftColumn/StoreBtn\n"
                             "wait 1\n"
                             "expect Shop_10001/Num 20\n"
                             "tap Shop_10001/Btn\n"
                             "wait 1.5\n"
                             "expect TestAdvertSheet/Title \"Test advert\"\n"
                             "wait 6\n"
                             "expect UIMainWindow/Top/DiamondBtn/DiamondCount 40\n",
                             {});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json account = Account(data.Path());
    // The default of -1 means that the zero must really be saved. The video leaves a purchase
    // record but adds nothing to the total of bought diamonds.
    EXPECT_EQ(account.value("DiamondFromShopProduceTotal", -1), 0);
    EXPECT_EQ(Purchases(data.Path()), 1u);
}

// The balance goes 20 + 100 - 40 = 80, and the second run must read the same 80 back from the
// save.
TEST(ShopScriptRunTest, DiamondsBuyThroughTheConfirmAndARerunFindsTheSameBalances) {
    TempFolder data;
    TempFolder output;
    // The bought diamonds are announced in the got-item window, closed by OK before the shop.
    const std::string script = std::string(kBuyHundred) +
                               "expect UIGetItemWindow/Panel/Count 100\n"
                               "tap UIGetItemWindow/Panel/OkBtn\n"
                               "wait 0.5\n"
                               "tap UIShopWindow/Panel/CloseBtn\n"
                               "wait 0.5\n"
                               "tap UIMainWindow/Top/CoinBtn\n"
                               "wait 1\n"
                               "tap Shop_10014/Btn\n"
                               "wait 0.5\n"
                               "expect UIDialogOkAndCancelWindow/Panel/Content "
                               "\"Spend 40 diamonds on 3.6K seconds of double speed?\"\n"
                               "tap UIDialogOkAndCancelWindow/Panel/Buttons/Right\n"
                               "wait 1\n"
                               "expect UIMainWindow/Top/DiamondBtn/DiamondCount 80\n";
    const Outcome first = Play(data, output, script, {"--store", "approve"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const nlohmann::json account = Account(data.Path());
    EXPECT_EQ(account.value("DiamondFromShopProduceTotal", 0), 100);
    // Spending is saved in two totals. Their sum is checked, so the test does not depend on how
    // the 40 is split between them.
    EXPECT_EQ(account.value("DiamondCostTotal", 0) + account.value("DiamondFromShopCostTotal", 0), 40);
    // One record for the 100 diamonds and one for the double speed.
    EXPECT_EQ(Purchases(data.Path()), 2u);

    // This run buys nothing, so any change in the totals or records below would come from loading
    // and saving alone.
    const Outcome again = Play(data, output,
                               "wait 4\n"
                               "expect UIMainWindow/Top/DiamondBtn/DiamondCount 80\n"
                               "tap UIMainWindow/Top/DiamondBtn\n"
                               "wait 1\n"
                               "expect Shop_10002/Btn/Eco \"Test $0.99\"\n",
                               {});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(Account(data.Path()).value("DiamondFromShopProduceTotal", 0), 100);
    EXPECT_EQ(Purchases(data.Path()), 2u);
}

} // namespace
} // namespace brumbix::test
