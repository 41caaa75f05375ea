/*
 * Tests that a payment ends exactly once for the game and is granted just for a success that fits
 * the request. ScriptedPaymentTest sends payments through PlatformManager to a scripted native
 * side, whose replies the test writes itself; they pass the event queue and PaymentGuard before
 * the reader sees them. If no fitting reply comes, running the clock past the guard's limit must
 * produce a failure reply. The desktop tests at the end repeat the path with the real test store
 * and its ledger.
 */
#include "PlatformFixture.h"
#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventManager.h"
#include "platform/bridge/PlatformEvent.h"
#include "platform/bridge/StorePayInfo.h"
#include "platform/sdk/GoogleSDK.h"
#include "platform/sdk/PaymentGuard.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix::test {
namespace {

constexpr const char* kOrder = "638400000000000001";
constexpr const char* kProduct = "com.zentiplay.10003";

// What the game's payment reader does with a reply: grant on success, close the loading screen always.
struct Reader {
    // These fields record what arrived: a second entry in codes means an order ended twice, and
    // closedAtFrame stays -1 until the first reply.
    std::vector<int> codes; // one per reply, in order: each closes the loading screen
    int granted = 0;
    int closedAtFrame = -1;

    // The frame counter is captured by reference, so its value is read when the reply is handled
    // and not when the payment is sent. The reader and the counter must both outlive the callback.
    PlatformCallbackWithString Callback(const int& frame) {
        return [this, &frame](const std::string& reply) {
            const std::optional<FlatJson> parsed = FlatJson::Parse(reply);
            // A reply that cannot be parsed or has no errorCode is recorded as -1, which can never
            // be mistaken for the success code 0.
            const int code = parsed ? parsed->FindInt("errorCode").value_or(-1) : -1;
            codes.push_back(code);
            granted += code == 0 ? 1 : 0;
            closedAtFrame = frame;
        };
    }
};

// Counts the queued reply events.
struct ReplyEvents {
    int count = 0;
    void On(ObjectRef, const GameEventArgs&) { ++count; }
};

// The caller owns the payment while SDKPay receives a plain pointer, so the tests hold the object
// in a local until they end.
std::unique_ptr<GooglePayInfo> Payment(const std::string& order = kOrder,
                                       const std::string& product = kProduct) {
    auto pay = std::make_unique<GooglePayInfo>();
    pay->setCpOrderId(order);
    pay->setProductId(product);
    return pay;
}

// Builds a native reply whose defaults fit Payment(). An empty msgId or product leaves that key
// out altogether, which is a different case from sending it with an empty value.
std::string PayReply(const std::string& code, const std::string& order = kOrder,
                     const std::string& product = kProduct, const std::string& msgId = "500") {
    FlatJson reply{{"errorCode", code}, {"errorMessage", "m"}, {"msg_channel", "215"}};
    if (!msgId.empty()) {
        reply.Set("msg_id", msgId);
    }
    reply.Set("cpOrderId", order);
    if (!product.empty()) {
        reply.Set("productId", product);
    }
    reply.Set("localPrice", "2.99");
    reply.Set("localCurrency", "USD");
    return reply.Write();
}

class ScriptedPaymentTest : public PlatformFixture {
protected:
    // The manager is attached to the activity before the activity is installed, and Init comes
    // last because it already sends a request. That init request is why the first payment is found
    // at requests[1].
    void SetUp() override {
        PlatformFixture::SetUp();
        m_Activity.platformMgr = &m_Manager;
        InstallScripted(m_Activity);
        PlatformManager::GetInstance().Init();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against
        // another kind of SDK.
        ASSERT_NE(dynamic_cast<GoogleSDK*>(PlatformManager::GetInstance().GetSDK()), nullptr);
    }

    void Step() {
        Frame();
        // Raised after the frame has run, so a reply handled during the first Step is recorded as
        // frame 0.
        ++m_Frame;
    }

    ScriptedActivity m_Activity;
    ScriptedPlatformManager m_Manager;
    int m_Frame = 0;
};

// The replies sent for one payment and what the reader must see of them. When afterTimeout is set,
// the replies do not settle the order and the single code 2 comes from the guard.
struct PaymentCase {
    const char* name;
    std::vector<std::string> replies;
    // Codes the reader receives, and whether they come at the next frame or after the 60 s wait.
    std::vector<int> codes;
    bool afterTimeout;
    int granted;
};

void PrintTo(const PaymentCase& c, std::ostream* os) {
    *os << c.name;
}

class PaymentOutcomeTest : public ScriptedPaymentTest, public ::testing::WithParamInterface<PaymentCase> {};

// Sends one payment, plays the replies of the case, and checks the codes and grants. It then sends
// one more good reply to prove that an ended order stays ended.
TEST_P(PaymentOutcomeTest, GrantsOnlyAMatchingSuccessOnceAndAlwaysEnds) {
    const PaymentCase& c = GetParam();
    Reader reader;
    ReplyEvents events;
    GameEntry::Event().Subscribe(PlatformEvent::NativeStringReply,
                                 EventHandler::Of<&ReplyEvents::On>(&events));
    auto pay = Payment();
    PlatformManager::GetInstance().SDKPay(pay.get(), reader.Callback(m_Frame));
    ASSERT_EQ(m_Manager.requests.size(), 2u); // init, then the payment
    EXPECT_EQ(m_Manager.requests[1].json, pay->ToJsonString());

    // All replies are queued before the first drain, so ApprovedTwice delivers two successes in
    // the same frame and still may grant just once.
    for (const std::string& reply : c.replies) {
        m_Manager.Reply(reply);
    }
    EXPECT_TRUE(reader.codes.empty()) << "nothing reaches the reader before the event drain";
    Step();
    // Replies that the guard ignores are counted too. This separates a reply that was refused from
    // one that never arrived.
    EXPECT_EQ(events.count, static_cast<int>(c.replies.size())) << "each reply is a queued event";
    if (c.afterTimeout) {
        EXPECT_TRUE(reader.codes.empty());
        // With the 60 s limit this stops near 58 s, still inside the wait, and the next call goes
        // on to about 61 s, just past it.
        RunFor(PaymentGuard::kReplyTimeoutMs - 2000);
        EXPECT_TRUE(reader.codes.empty()) << "no answer before the wait is over";
        RunFor(3000);
    }
    EXPECT_EQ(reader.codes, c.codes);
    EXPECT_EQ(reader.granted, c.granted);
    if (!c.afterTimeout) {
        EXPECT_EQ(reader.closedAtFrame, 0) << "the reply is handled in the first frame after it came";
    }
    // A late success after the order ended grants nothing.
    m_Manager.Reply(PayReply("0"));
    Step();
    EXPECT_EQ(reader.granted, c.granted);
    EXPECT_EQ(reader.codes.size(), c.codes.size());
}

// A success must carry msg_id 500, an errorCode and the right order; a product may be missing but
// must fit if present. Anything else leaves the order open, so a good reply can still follow, as
// in BadThenGood. Codes 2 and 3 end the order at once, unless the failure names another product.
INSTANTIATE_TEST_SUITE_P(
    Replies, PaymentOutcomeTest,
    ::testing::Values(
        PaymentCase{"Approved", {PayReply("0")}, {0}, false, 1},
        PaymentCase{"ApprovedTwice", {PayReply("0"), PayReply("0")}, {0}, false, 1},
        PaymentCase{"Declined", {PayReply("2")}, {2}, false, 0},
        PaymentCase{"Cancelled", {PayReply("3")}, {3}, false, 0},
        PaymentCase{"FailureWithoutProduct", {PayReply("3", kOrder, "", "500")}, {3}, false, 0},
        PaymentCase{"NoReply", {}, {2}, true, 0},
        PaymentCase{"WrongMsgId", {PayReply("0", kOrder, kProduct, "900")}, {2}, true, 0},
        PaymentCase{"NoMsgId", {PayReply("0", kOrder, kProduct, "")}, {2}, true, 0},
        PaymentCase{"AnotherOrder", {PayReply("0", "999")}, {2}, true, 0},
        PaymentCase{"AnotherProduct", {PayReply("0", kOrder, "com.zentiplay.10008")}, {2}, true, 0},
        // The native side's own form: the order id alone names what was bought.
        PaymentCase{"SuccessWithoutProduct", {PayReply("0", kOrder, "")}, {0}, false, 1},
        PaymentCase{"FailureOfAnotherProduct", {PayReply("3", kOrder, "com.zentiplay.10008")}, {2}, true, 0},
        PaymentCase{
            "NoErrorCode",
            {R"({"msg_id":"500","cpOrderId":"638400000000000001","productId":"com.zentiplay.10003"})"},
            {2},
            true,
            0},
        PaymentCase{"BadJson", {R"({"msg_id":"500","cpOrderId":)"}, {2}, true, 0},
        PaymentCase{"BadThenGood", {"garbage", PayReply("0")}, {0}, false, 1}),
    [](const ::testing::TestParamInfo<PaymentCase>& info) { return std::string(info.param.name); });

// The guard builds this reply itself. It has the form of a native one and carries the order id, so
// the game can tell which payment ended, but no product.
TEST_F(ScriptedPaymentTest, TheTimeOutReplyNamesTheOrder) {
    std::string last;
    auto pay = Payment();
    PlatformManager::GetInstance().SDKPay(pay.get(), [&](const std::string& reply) { last = reply; });
    RunFor(PaymentGuard::kReplyTimeoutMs + 1000);
    EXPECT_EQ(
        last,
        R"({"errorCode":"2","errorMessage":"failed!","msg_channel":"215","msg_id":"500","cpOrderId":"638400000000000001"})");
    // The log shows the first four characters of the order id, an ellipsis and its length, here
    // 18.
    EXPECT_TRUE(Logged("Payment 6384\u2026(18) had no reply within 60 s"));
    EXPECT_FALSE(Logged(kOrder)) << "the order id is never logged in clear";
}

// Three of the four payments are refused: one of the plain base type, one with an empty order id,
// and one repeating an order that is still waiting. No Step is called before the check, so the
// refusals must come from within SDKPay.
TEST_F(ScriptedPaymentTest, RequestsThatCannotBeMatchedAreRefusedAtOnce) {
    std::vector<std::string> replies;
    const auto reader = [&](const std::string& reply) { replies.push_back(reply); };
    SDKPayInfoBase plain;
    PlatformManager::GetInstance().SDKPay(&plain, reader);
    auto noOrder = Payment("");
    PlatformManager::GetInstance().SDKPay(noOrder.get(), reader);
    auto first = Payment();
    PlatformManager::GetInstance().SDKPay(first.get(), reader);
    auto again = Payment();
    PlatformManager::GetInstance().SDKPay(again.get(), reader);
    const std::string refused = R"({"errorCode":"5","errorMessage":"Error param!","msg_channel":"215"})";
    EXPECT_EQ(replies, (std::vector<std::string>{refused, refused, refused}));
    // The two requests are the one from Init and the first good payment.
    EXPECT_EQ(m_Manager.requests.size(), 2u) << "only the first good payment is sent";
    EXPECT_TRUE(Logged("Google支付，参数构造错误！！！"));
}

TEST_F(ScriptedPaymentTest, TwoOrdersWaitSideBySide) {
    std::vector<std::string> ended;
    auto a = Payment("1");
    auto b = Payment("2", "com.zentiplay.10004");
    PlatformManager::GetInstance().SDKPay(a.get(), [&](const std::string&) { ended.push_back("a"); });
    PlatformManager::GetInstance().SDKPay(b.get(), [&](const std::string&) { ended.push_back("b"); });
    // The replies come in the opposite order to the payments, and the callbacks must follow the
    // replies: "b" before "a". Order 1 fails with code 2, which shows that one order's success
    // does not settle the other.
    m_Manager.Reply(PayReply("0", "2", "com.zentiplay.10004"));
    m_Manager.Reply(PayReply("2", "1"));
    Step();
    EXPECT_EQ(ended, (std::vector<std::string>{"b", "a"}));
}

using DesktopPaymentTest = PlatformFixture;

// A store setting with the reply code it must cause and the number of purchases left in the
// ledger.
struct StoreCase {
    StoreOutcome outcome;
    int code;
    std::size_t purchases;
};

TEST_F(DesktopPaymentTest, TheTestStoreAnswersBySettingAndKeepsWhatItSold) {
    for (const StoreCase& c : {StoreCase{StoreOutcome::Approve, 0, 1}, StoreCase{StoreOutcome::Decline, 2, 0},
                               StoreCase{StoreOutcome::Cancel, 3, 0}}) {
        // Each outcome starts from nothing: both sides are destroyed and the preferences emptied,
        // so that a purchase approved in one round cannot be counted in the next.
        m_Native.reset();
        PlatformManager::DestroyInstance();
        Host().Preferences().DeleteAll();
        DesktopNative& native = StartNative(c.outcome);
        PlatformManager::GetInstance().Init();
        // Stays empty if no reply comes or its text cannot be parsed. The assertion after Settle
        // catches both before the value is used.
        std::optional<FlatJson> reply;
        auto pay = Payment();
        PlatformManager::GetInstance().SDKPay(pay.get(), [&](const std::string& text) {
            reply = FlatJson::Parse(text);
            if (reply && reply->FindInt("errorCode") == 0) {
                // The consume is sent from inside the reply handler, as a granting game would do.
                // It must be through by the end of the same Settle, since the ledger is checked
                // for it straight after.
                PlatformManager::GetInstance().SDKConsumeProduct(*reply->Find("cpOrderId"));
            }
        });
        Settle();
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->FindInt("errorCode"), c.code);
        const std::vector<TestStore::Purchase> ledger = native.Store().Ledger();
        ASSERT_EQ(ledger.size(), c.purchases);
        if (c.code == 0) {
            EXPECT_EQ(*reply->Find("localPrice"), "2.99");
            EXPECT_EQ(*reply->Find("localCurrency"), "USD");
            EXPECT_EQ(ledger[0].shopId, 10003);
            EXPECT_TRUE(ledger[0].consumed);
        }
    }
}

TEST_F(DesktopPaymentTest, TheDefaultChannelHasNoStore) {
    StartNative(StoreOutcome::Approve, AdvertOutcome::Reward,
                WriteConfig(nlohmann::json::object(), 0, 0, 100));
    PlatformManager::GetInstance().Init();
    std::string reply;
    auto pay = Payment();
    PlatformManager::GetInstance().SDKPay(pay.get(), [&](const std::string& text) { reply = text; });
    // Checked before Settle, so the refusal has to arrive during SDKPay itself. The Settle that
    // follows gives a purchase time to appear before the ledger is found empty.
    EXPECT_EQ(reply, R"({"errorCode":"4","errorMessage":"not support","msg_channel":"0"})");
    Settle();
    EXPECT_TRUE(m_Native->Store().Ledger().empty());
}

} // namespace
} // namespace brumbix::test
