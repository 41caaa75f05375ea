/*
 * Tests how requests and replies are matched across the bridge between the game and the native
 * side. A request stores its callback under its msg_id, a reply is queued from the native side,
 * and the next Frame hands it to the callback on the main thread. ReplyRoutingTest plays whole
 * conversations from a table, and the remaining tests cover queueing, a throwing callback, the
 * other callback types and refused requests. ScriptedPlatformManager records the requests and
 * sends the replies the tests dictate.
 */
#include "PlatformFixture.h"
#include "platform/bridge/AndroidNative.h"
#include "platform/bridge/AndroidNativeBridge.h"
#include "platform/bridge/AndroidNativeCallback.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace brumbix::test {
namespace {

// One step of a conversation with the native side: a request of a kind with a named callback (empty:
// none), or a reply sent from the native side's thread.
struct Step {
    // Selects which of the other fields count: a Request uses kind and text, a Reply uses text
    // alone and leaves kind at 0.
    enum { Request, Reply } what;
    int kind = 0;
    std::string text; // the callback's name, or the reply
};

// Short forms that keep the conversations in the table readable. An empty callback name makes a
// request without a callback.
Step Ask(int kind, std::string callback) {
    return {Step::Request, kind, std::move(callback)};
}
Step Answer(std::string reply) {
    return {Step::Reply, 0, std::move(reply)};
}

// A conversation and the deliveries it must cause. A dropped reply shows as a missing entry in
// delivered.
struct RoutingCase {
    const char* name;
    std::vector<Step> steps;
    // "callback:reply" in the order handled.
    std::vector<std::string> delivered;
};

// GoogleTest finds this overload through the type's namespace and prints the case name in messages
// instead of the raw bytes of the struct.
void PrintTo(const RoutingCase& c, std::ostream* os) {
    *os << c.name;
}

class ReplyRoutingTest : public PlatformFixture, public ::testing::WithParamInterface<RoutingCase> {};

// Plays the steps in order and records each delivery as "name:reply", so one comparison at the end
// checks the receiver, the text and the order together.
TEST_P(ReplyRoutingTest, GoesToTheRequestOfItsKindOnTheMainThread) {
    ScriptedPlatformManager manager;
    std::vector<std::string> delivered;
    const std::thread::id mainThread = std::this_thread::get_id();
    // Stays false once a single callback has run on another thread, whatever the later ones do.
    bool onMainThread = true;
    for (const Step& step : GetParam().steps) {
        if (step.what == Step::Request) {
            PlatformCallbackWithString callback;
            if (!step.text.empty()) {
                // The name is copied into the callback, which stays registered after this step of
                // the loop is over. The other captures are references to locals that last for the
                // whole test.
                callback = [&, name = step.text](const std::string& reply) {
                    onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
                    delivered.push_back(name + ":" + reply);
                };
            }
            // Kind 900 gives {"msg_channel":"215","msg_id":"900"}.
            const std::string json =
                R"({"msg_channel":"215","msg_id":")" + std::to_string(step.kind) + R"("})";
            AndroidNative::AndroidNativeStringCallback(&manager, json, std::move(callback));
        } else {
            manager.Reply(step.text);
            // A reply is delivered to one callback or to none, never to several, so a frame may
            // add at most one entry.
            const std::size_t before = delivered.size();
            Frame();
            EXPECT_LE(delivered.size(), before + 1);
        }
    }
    EXPECT_EQ(delivered, GetParam().delivered);
    EXPECT_TRUE(onMainThread);
}

// The cases pin down the slot rules. Each kind has one slot, which a newer request of that kind
// replaces and a reply does not clear. A reply without a readable kind goes to the latest request
// of any kind; if that is a consume without a callback, the reply is dropped, while the payment
// asked for earlier still gets its own.
INSTANTIATE_TEST_SUITE_P(
    Conversations, ReplyRoutingTest,
    ::testing::Values(
        RoutingCase{"PriceThenPayRepliesInEitherOrder",
                    {Ask(900, "price"), Ask(500, "pay"), Answer(R"({"msg_id":"500"})"),
                     Answer(R"({"msg_id":"900"})")},
                    {R"(pay:{"msg_id":"500"})", R"(price:{"msg_id":"900"})"}},
        RoutingCase{"LateReplyGoesToTheLatestRequestOfItsKind",
                    {Ask(900, "first"), Ask(900, "second"), Answer(R"({"msg_id":"900","a":"1"})")},
                    {R"(second:{"msg_id":"900","a":"1"})"}},
        RoutingCase{"ReplyForAKindNotAskedIsDropped",
                    {Ask(500, "pay"), Answer(R"({"msg_id":"1000"})"), Answer(R"({"msg_id":"500"})")},
                    {R"(pay:{"msg_id":"500"})"}},
        RoutingCase{"ReplyWithoutAKindGoesToTheLatestRequest",
                    {Ask(500, "pay"), Ask(900, "price"), Answer(R"({"errorCode":"0"})"), Answer("not json")},
                    {R"(price:{"errorCode":"0"})", "price:not json"}},
        RoutingCase{
            "ConsumeWithoutCallbackDropsAKindlessReplyNotAPaymentReply",
            {Ask(500, "pay"), Ask(800, ""), Answer(R"({"errorCode":"0"})"), Answer(R"({"msg_id":"500"})")},
            {R"(pay:{"msg_id":"500"})"}},
        RoutingCase{"SlotIsKeptForASecondReply",
                    {Ask(900, "price"), Answer(R"({"msg_id":"900"})"), Answer(R"({"msg_id":"900"})")},
                    {R"(price:{"msg_id":"900"})", R"(price:{"msg_id":"900"})"}}),
    [](const ::testing::TestParamInfo<RoutingCase>& info) { return std::string(info.param.name); });

using NativeBridgeTest = PlatformFixture;

TEST_F(NativeBridgeTest, AReplyWaitsForTheNextEventDrain) {
    ScriptedPlatformManager manager;
    int calls = 0;
    AndroidNative::AndroidNativeStringCallback(&manager, R"({"msg_id":"900"})",
                                               [&](const std::string&) { ++calls; });
    manager.Reply(R"({"msg_id":"900"})");
    // Sending a reply must not run the callback by itself, because the sender may be on the native
    // side's thread.
    EXPECT_EQ(calls, 0);
    Frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(NativeBridgeTest, AThrowingReaderIsLoggedAndTheDrainGoesOn) {
    ScriptedPlatformManager manager;
    // The exception has to be caught while the event is handled. If it left Frame, this test would
    // fail before reaching the log check.
    AndroidNative::AndroidNativeStringCallback(
        &manager, R"({"msg_id":"900"})", [](const std::string&) { throw std::runtime_error("bad reply"); });
    manager.Reply(R"({"msg_id":"900"})");
    Frame();
    EXPECT_TRUE(Logged("string reply handler failed: bad reply"));
}

TEST_F(NativeBridgeTest, OtherCallbackKindsAreQueuedToo) {
    ScriptedPlatformManager manager;
    std::vector<std::string> seen;
    // Void, int and bool callbacks are registered side by side and all must survive, so
    // registering one type does not displace another.
    AndroidNative::AndroidNativeVoidCallback(&manager, "{}", [&] { seen.push_back("void"); });
    AndroidNative::AndroidNativeIntCallback(&manager, "{}",
                                            [&](int v) { seen.push_back("int " + std::to_string(v)); });
    AndroidNative::AndroidNativeBoolCallback(&manager, "{}",
                                             [&](bool v) { seen.push_back(v ? "true" : "false"); });
    INativeCallback& callback = AndroidNativeCallback::GetInstance();
    std::thread native([&] {
        callback.CallbackWithVoid();
        callback.CallbackWithInt(3);
        callback.CallbackWithBool(true);
    });
    // Joining first means the native calls are finished when seen is checked. Its being empty then
    // proves that they were queued, not merely late.
    native.join();
    EXPECT_TRUE(seen.empty());
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"void", "int 3", "true"}));
}

TEST_F(NativeBridgeTest, RefusalsWriteTheirConsoleLineAndAnswerTheRefusedValue) {
    // A null object and an empty parameter are refused before the native side is reached. The
    // answer is then nullopt, 0 or false by return type.
    ScriptedPlatformManager manager;
    EXPECT_EQ(AndroidNative::AndroidNativeStringMethod(nullptr, "{}"), std::nullopt);
    EXPECT_TRUE(Logged("javaObj is null!"));
    ClearConsole();
    EXPECT_EQ(AndroidNative::AndroidNativeStringMethod(&manager, ""), std::nullopt);
    EXPECT_EQ(AndroidNative::AndroidNativeIntMethod(&manager, ""), 0);
    EXPECT_EQ(AndroidNative::AndroidNativeLongMethod(&manager, ""), 0);
    EXPECT_FALSE(AndroidNative::AndroidNativeBoolMethod(&manager, ""));
    // One line each from the string, int, long and bool calls. The console was cleared above so
    // that earlier lines do not count.
    EXPECT_EQ(CountLogged("parameter is null!"), 4);
    EXPECT_TRUE(manager.requests.empty());

    bool called = false;
    AndroidNative::AndroidNativeStringCallback(&manager, R"({"msg_id":"900"})",
                                               [&](const std::string&) { called = true; });
    // The refused request has an empty parameter and no callback. Had it been stored, it would
    // have displaced the callback registered just before, and the reply below would be lost.
    AndroidNative::AndroidNativeStringCallback(&manager, "", nullptr);
    manager.Reply(R"({"msg_id":"900"})");
    Frame();
    EXPECT_TRUE(called) << "a refused request leaves the slot as it was";

    EXPECT_EQ(AndroidNativeBridge::NativeStringMethod(nullptr, "{}"), std::nullopt);
    EXPECT_TRUE(Logged("[AndroidNativeBridge] NativeStringMethod javaObj is null!"));
    // Accepted calls give "answer" and 7, which differ from the refused values nullopt and 0, so a
    // wrong refusal cannot pass unnoticed.
    EXPECT_EQ(AndroidNative::AndroidNativeStringMethod(&manager, "{}"), "answer");
    EXPECT_EQ(AndroidNative::AndroidNativeIntMethod(&manager, "{}"), 7);
}

} // namespace
} // namespace brumbix::test
