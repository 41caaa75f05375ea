/*
 * Runs purchases from the request to the store's answer and checks that each order is granted at
 * most once and that its waiting state is cleared. Buy opens an order and saves it under
 * kPendingKey; Reply(n, ...) answers the n-th request recorded by m_Pay. A good answer grants the
 * goods, then consumes the purchase and reports its price. Any other end, by refusal, timeout or
 * lost save, grants nothing but still closes the loading indicator.
 */
#include "ShopFixture.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

// Row of the shop table that gives 100 diamonds.
constexpr int kDiamonds100 = 10002;

struct ReplyCase {
    const char* name;
    std::string code;
    std::string msgId;
    // Empty: the order's own id.
    std::string order;
    std::string price;
    std::string currency;
    // Two separate flags, because a cancelled payment grants nothing and yet shows no failure
    // toast.
    bool granted;
    bool failureToast;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const ReplyCase& c, std::ostream* os) {
    *os << c.name;
}

class PaymentReplyTest : public ShopFixture, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(PaymentReplyTest, GrantsOnlyASuccessForThisOrderAndAlwaysEnds) {
    const ReplyCase& c = GetParam();
    Buy(kDiamonds100);
    ASSERT_EQ(m_Pay->requests.size(), 1u);
    EXPECT_EQ(m_Pay->requests[0].product, "com.zentiplay.10002");
    EXPECT_EQ(GameEntry::UI().LoadingCount(), 1) << "the indicator is open while the order waits";
    EXPECT_TRUE(GameEntry::Setting().HasSetting(SDKControl::kPendingKey)) << "saved before it is paid";

    // An empty order becomes nullopt, which lets Reply use the id of the request itself.
    Reply(0, c.code, c.msgId, c.order.empty() ? std::nullopt : std::optional<std::string>(c.order), c.price,
          c.currency);

    EXPECT_EQ(BoughtDiamonds(), c.granted ? 100u : 0u);
    EXPECT_EQ(m_Pay->consumed.size(), c.granted ? 1u : 0u);
    EXPECT_EQ(m_Windows.toasts.size(), c.failureToast ? 1u : 0u);
    // From here on the checks are the same for every case: whatever the answer was, the indicator,
    // the waiting order and the saved entry must be gone.
    EXPECT_EQ(GameEntry::UI().LoadingCount(), 0);
    EXPECT_EQ(Control<SDKControl>().WaitingCount(), 0u);
    EXPECT_FALSE(GameEntry::Setting().HasSetting(SDKControl::kPendingKey));
    for (const std::string& line : m_Log.Texts()) {
        EXPECT_EQ(line.find(m_Pay->requests[0].order), std::string::npos) << "order id in clear: " << line;
    }
}

// A grant needs code 0, kind 500 and the order's own id; a missing price or currency does not
// prevent it. The names become part of the test names, so they have to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Replies, PaymentReplyTest,
    ::testing::Values(ReplyCase{"AllFields", "0", "500", "", "0.99", "EUR", true, false},
                      ReplyCase{"WithoutPrice", "0", "500", "", "-", "EUR", true, false},
                      ReplyCase{"WithoutCurrency", "0", "500", "", "0.99", "-", true, false},
                      ReplyCase{"WithoutMsgId", "0", "-", "", "0.99", "EUR", false, true},
                      ReplyCase{"AnotherKind", "0", "900", "", "0.99", "EUR", false, true},
                      ReplyCase{"WithoutOrder", "0", "500", "-", "0.99", "EUR", false, true},
                      ReplyCase{"AnotherOrder", "0", "500", "639000000000000001", "0.99", "EUR", false, true},
                      ReplyCase{"WithoutCode", "-", "500", "", "0.99", "EUR", false, true},
                      ReplyCase{"Declined", "2", "500", "", "0.99", "EUR", false, true},
                      ReplyCase{"Cancelled", "3", "500", "", "0.99", "EUR", false, false}),
    [](const ::testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

class PaymentControlTest : public ShopFixture {};

TEST_F(PaymentControlTest, TheGrantIsSavedBeforeThePurchaseIsConsumedAndReportedAtTheStorePrice) {
    std::uint64_t diamondsAtConsume = 0;
    std::size_t purchasesAtConsume = 0;
    // Samples the state at the very moment of consuming. Checked only at the end, a grant made
    // after the consume would look the same.
    m_Pay->onConsume = [&] {
        diamondsAtConsume = BoughtDiamonds();
        purchasesAtConsume = Shop().GetAll().size();
    };
    Buy(kDiamonds100);
    Reply(0, "0");
    EXPECT_EQ(diamondsAtConsume, 100u);
    EXPECT_EQ(purchasesAtConsume, 1u);
    EXPECT_EQ(m_Pay->consumed, std::vector<std::string>{m_Pay->requests[0].order});
    ASSERT_EQ(m_Pay->reports.size(), 1u);
    EXPECT_FLOAT_EQ(m_Pay->reports[0].price, 0.99f);
    EXPECT_EQ(m_Pay->reports[0].currency, "EUR");
    EXPECT_EQ(m_Windows.got, std::vector<std::string>{"2*100"});
}

TEST_F(PaymentControlTest, WithoutAStorePriceTheRowPriceIsReportedInDollars) {
    Buy(kDiamonds100);
    // "free" is not a number, so the row's price is used. The currency changes with it: the
    // reply's EUR would not fit a price in dollars.
    Reply(0, "0", "500", std::nullopt, "free", "EUR");
    ASSERT_EQ(m_Pay->reports.size(), 1u);
    EXPECT_FLOAT_EQ(m_Pay->reports[0].price, Row(kDiamonds100).Count());
    EXPECT_EQ(m_Pay->reports[0].currency, "USD");
}

TEST_F(PaymentControlTest, ADuplicateReplyGrantsNothingMoreAndIsLoggedWithoutItsIds) {
    Buy(kDiamonds100);
    Reply(0, "0");
    // The first reply ended the order, so the same one again finds nothing waiting and is only
    // logged.
    Reply(0, "0");
    EXPECT_EQ(BoughtDiamonds(), 100u);
    EXPECT_EQ(m_Pay->consumed.size(), 1u);
    EXPECT_EQ(m_Log.Count("Payment reply ignored: its order does not wait (msg_id:500, errorCode:0)"), 1);
}

TEST_F(PaymentControlTest, AnOrderWithoutReplyFailsAfterItsTimeOutAndALateReplyGrantsNothing) {
    Buy(kDiamonds100);
    // Stops 1000 ms before the timeout, where the order must still be open. The next 2000 ms end
    // 1000 ms after it.
    RunFor(static_cast<int>(SDKControl::kReplyTimeoutMs) - 1000);
    EXPECT_EQ(GameEntry::UI().LoadingCount(), 1);
    RunFor(2000);
    EXPECT_EQ(GameEntry::UI().LoadingCount(), 0);
    EXPECT_EQ(m_Windows.toasts.size(), 1u);
    Reply(0, "0");
    EXPECT_EQ(BoughtDiamonds(), 0u);
    EXPECT_TRUE(m_Pay->consumed.empty());
}

TEST_F(PaymentControlTest, AnOrderThatWasNotSavedIsNeverGranted) {
    Buy(kDiamonds100);
    // Takes away the saved entry while the order is still waiting in memory. A successful reply
    // must then grant nothing but still end the wait.
    GameEntry::Setting().RemoveSetting(SDKControl::kPendingKey);
    Reply(0, "0");
    EXPECT_EQ(BoughtDiamonds(), 0u);
    EXPECT_EQ(GameEntry::UI().LoadingCount(), 0);
}

TEST_F(PaymentControlTest, TwoOrdersEndEachByItsOwnReply) {
    Buy(kDiamonds100);
    Buy(10004);
    ASSERT_EQ(m_Pay->requests.size(), 2u);
    EXPECT_NE(m_Pay->requests[0].order, m_Pay->requests[1].order);
    // Answers the second order first. Its row gives 550 diamonds, and the indicator stays open for
    // the first order, whose later cancel adds nothing.
    Reply(1, "0");
    EXPECT_EQ(BoughtDiamonds(), 550u);
    EXPECT_EQ(GameEntry::UI().LoadingCount(), 1);
    Reply(0, "3");
    EXPECT_EQ(BoughtDiamonds(), 550u);
    EXPECT_EQ(GameEntry::UI().LoadingCount(), 0);
}

TEST_F(PaymentControlTest, WithoutNetworkNothingIsAskedAndTheDialogSaysSo) {
    m_Pay->network = false;
    // The request must stop before the store is asked, so no indicator is left open either.
    Buy(kDiamonds100);
    EXPECT_TRUE(m_Pay->requests.empty());
    EXPECT_EQ(m_Windows.dialogs, std::vector<std::string>{"ok:11"});
    EXPECT_EQ(GameEntry::UI().LoadingCount(), 0);
}

TEST_F(PaymentControlTest, ARequesterOfItsOwnHearsTheOutcomeAndTheShopGrantsNothing) {
    std::vector<PaymentOutcome> outcomes;
    std::int32_t refit = 0;
    RechargeParam request;
    request.shopTable = &Row(20101);
    // Comes back through the callback, which shows that the order carries the requester's own data
    // along.
    request.otherTableId = 7;
    const auto done = [&](const RechargeParam& r, PaymentOutcome outcome) {
        outcomes.push_back(outcome);
        refit = r.otherTableId;
    };
    // The same request is paid twice on purpose of two orders: each has its own outcome, one paid
    // and one failed.
    ASSERT_TRUE(Control<SDKControl>().Pay(request, done));
    ASSERT_TRUE(Control<SDKControl>().Pay(request, done));
    Reply(0, "0");
    Reply(1, "2");
    EXPECT_EQ(outcomes, (std::vector<PaymentOutcome>{PaymentOutcome::Paid, PaymentOutcome::Failed}));
    EXPECT_EQ(refit, 7);
    EXPECT_TRUE(Shop().GetAll().empty());

    request.shopTable = &Row(10010);
    EXPECT_FALSE(Control<SDKControl>().Pay(request, done)) << "a diamond row is not paid with money";
}

TEST_F(PaymentControlTest, OrdersLeftByAnEarlierRunAreDroppedAtEnter) {
    Buy(kDiamonds100);
    // Exits first, then overwrites the saved entry with an order this run never made, so Enter
    // finds what a run that ended early would leave. The order is dropped with a log line, since
    // its answer can no longer be waited for.
    Control<SDKControl>().Exit();
    GameEntry::Setting().SetString(SDKControl::kPendingKey, R"([{"orderId":"1","shopId":10002}])");
    Control<SDKControl>().Enter();
    EXPECT_FALSE(GameEntry::Setting().HasSetting(SDKControl::kPendingKey));
    EXPECT_EQ(m_Log.Count("1 payment(s) of an earlier run ended without an answer"), 1);
    EXPECT_EQ(GameEntry::UI().LoadingCount(), 0);
}

} // namespace
} // namespace brumbix::test
