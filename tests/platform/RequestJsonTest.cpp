/*
 * Pins down the exact text that request objects serialise to, and that local replies and masked
 * log lines are made of. A table of cases drives one parameterised test, which builds each request
 * through its factory, serialises it twice and compares both the text and the console lines. The
 * plain tests after it check the pieces beneath: adding keys, writing and reading flat JSON, reply
 * texts and masking. Whole strings are compared, so key order counts, and so do the quotes around
 * numbers.
 */
#include "platform/bridge/FlatJson.h"
#include "platform/bridge/LocalReply.h"
#include "platform/bridge/LogMask.h"
#include "platform/bridge/SDKInfoBase.h"
#include "platform/bridge/ShareInfo.h"
#include "platform/bridge/StorePayInfo.h"
#include "platform/bridge/StoreQueryInfo.h"
#include "platform/notification/IOSLocalPushInfo.h"
#include "support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace brumbix {
namespace {

// One row of the table. It holds a factory and not a finished request, so that each test
// serialises an object nobody has touched before; the base pointer lets one table hold many
// request types.
struct RequestCase {
    const char* name;
    std::function<std::unique_ptr<PlatformInfoBase>()> make;
    // Expected from both passes: a repeated key is written over with the same value, so the text
    // doesn't change.
    const char* json;
    // Console lines of a second serialisation of the same object.
    std::vector<std::string> secondPassErrors;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RequestCase. Failures then show the case's name instead of the raw bytes of the struct.
void PrintTo(const RequestCase& c, std::ostream* os) {
    *os << c.name;
}

class RequestJsonTest : public ::testing::TestWithParam<RequestCase> {};

// The first pass has to be silent, and the second reports the keys it adds again.
TEST_P(RequestJsonTest, IsFlatTextInKeyOrderAndRepeatsKeysOnASecondPass) {
    // Declared before the request is made, so that a line logged while building or filling it
    // would also fail the silence check.
    test::LogCapture console;
    std::unique_ptr<PlatformInfoBase> request = GetParam().make();
    EXPECT_EQ(request->ToJsonString(), GetParam().json);
    EXPECT_TRUE(console.Texts().empty());
    EXPECT_EQ(request->ToJsonString(), GetParam().json);
    // The capture isn't cleared between the passes; the list is that of the second pass alone
    // because the first was checked to be empty.
    EXPECT_EQ(console.Texts(), GetParam().secondPassErrors);
}

// T has to be named by the caller, as it can't be deduced from a lambda. Naming it also lets a
// case pass a generic `auto& r` lambda, which is converted to a function taking T&.
template <class T>
std::function<std::unique_ptr<PlatformInfoBase>()> Make(std::function<void(T&)> fill = nullptr) {
    // Captures fill by copy, because the returned factory is called long after this parameter is
    // gone.
    return [fill] {
        auto request = std::make_unique<T>();
        // Calling an empty std::function throws, and a case without a fill step, such as
        // ApplePrices, passes none.
        if (fill) {
            fill(*request);
        }
        // The conversion to the base pointer is spelled out so that the lambda returns the type
        // the table's factory declares.
        return std::unique_ptr<PlatformInfoBase>(std::move(request));
    };
}

// The last argument turns each case's name into the suffix of its test's name, so names must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Requests, RequestJsonTest,
    ::testing::Values(
        RequestCase{"LoginOnGoogle",
                    Make<SDKLoginInfoBase>([](SDKLoginInfoBase& r) { r.SetMsgChannel(215); }),
                    R"({"msg_channel":"215","msg_id":"300","msg_method":""})",
                    {}},
        RequestCase{"InitWithMethod",
                    Make<SDKInitInfoBase>([](SDKInitInfoBase& r) { r.SetMsgMethod("a\"b"); }),
                    R"({"msg_channel":"0","msg_id":"100","msg_method":"a\"b"})",
                    {}},
        RequestCase{
            "GooglePay",
            Make<GooglePayInfo>([](GooglePayInfo& r) {
                // The same two keys as ApplePay below, yet no repeat is expected from the second
                // pass here.
                r.setCpOrderId("638400000000000000");
                r.setProductId("com.zentiplay.10003");
            }),
            R"({"msg_channel":"215","msg_id":"500","cpOrderId":"638400000000000000","productId":"com.zentiplay.10003"})",
            {}},
        RequestCase{"ApplePay",
                    Make<AppleStorePayInfo>([](AppleStorePayInfo& r) {
                        // The fill step sets no channel or id: the 339 and 500 in the expected
                        // text come from the request type itself.
                        r.setCpOrderId("7");
                        r.setProductId("ios.gems");
                    }),
                    R"({"msg_channel":"339","msg_id":"500","cpOrderId":"7","productId":"ios.gems"})",
                    {"repeat key:cpOrderId", "repeat key:productId"}},
        RequestCase{"GoogleConsume",
                    Make<GoogleConsumeProductInfo>([](auto& r) { r.setCpOrderId("42"); }),
                    R"({"msg_channel":"215","msg_id":"800","cpOrderId":"42"})",
                    {"repeat key:cpOrderId"}},
        RequestCase{"GooglePrices",
                    Make<GoogleQuerySkuDetailsInfo>([](auto& r) { r.setProductIdList("1,2,3"); }),
                    R"({"msg_channel":"215","msg_id":"900","pIdList":"1,2,3"})",
                    {"repeat key:pIdList"}},
        RequestCase{"ApplePrices",
                    Make<AppleStoreQuerySkuDetailsInfo>(),
                    R"({"msg_channel":"339","msg_id":"900","pIdList":""})",
                    {"repeat key:pIdList"}},
        RequestCase{"GoogleHistory",
                    Make<GoogleQueryPurchaseHistoryInfo>(),
                    R"({"msg_channel":"215","msg_id":"1000","msg_method":""})",
                    {}},
        RequestCase{
            "AppleHistory",
            Make<AppleStoreQueryPurchaseHistoryInfo>([](auto& r) { r.setNonConsumptionProductId("a;b"); }),
            R"({"msg_channel":"339","msg_id":"1000","nonConsumptionProductId":"a;b"})",
            {"repeat key:nonConsumptionProductId"}},
        RequestCase{
            "TextShare",
            Make<SDKTextShareInfo>([](SDKTextShareInfo& r) {
                // Fields left alone are still written: Description and ImagePath as empty text,
                // ObjectType and Scene as "1".
                r.title = "T";
                r.text = "hello";
            }),
            R"({"msg_channel":"0","msg_id":"700","ObjectType":"1","Scene":"1","Title":"T","Text":"hello","Description":"","ImagePath":""})",
            {"repeat key:ObjectType", "repeat key:Scene", "repeat key:Title", "repeat key:Text",
             "repeat key:Description", "repeat key:ImagePath"}},
        RequestCase{
            "MiniProgramShare",
            Make<SDKMiniProgramShareInfo>([](SDKMiniProgramShareInfo& r) {
                // Enum values go out as their number in quotes: this scene becomes "3", where the
                // share cases that leave it alone give "1".
                r.shareScene = EWXShareScene::WXSceneFavorite;
                r.path = "/p";
            }),
            R"({"msg_channel":"0","msg_id":"700","ObjectType":"8","Scene":"3","Title":"","Description":"","ImagePath":"","WebpageUrl":"","UserName":"","Path":"/p"})",
            {"repeat key:ObjectType", "repeat key:Scene", "repeat key:Title", "repeat key:Description",
             "repeat key:ImagePath", "repeat key:WebpageUrl", "repeat key:UserName", "repeat key:Path"}},
        RequestCase{
            "AppExtendShare",
            Make<SDKAppExtendShareInfo>([](auto& r) { r.extInfo = "x"; }),
            R"({"msg_channel":"0","msg_id":"700","ObjectType":"7","Scene":"1","Title":"","Description":"","ImagePath":"","FilePath":"","ExtInfo":"x"})",
            {"repeat key:ObjectType", "repeat key:Scene", "repeat key:Title", "repeat key:Description",
             "repeat key:ImagePath", "repeat key:FilePath", "repeat key:ExtInfo"}},
        RequestCase{
            "LocalPush",
            Make<IOSLocalPushInfo>([](IOSLocalPushInfo& r) {
                // Here the request's own keys come before the msg_ keys, the reverse of the share
                // requests. An unset number is written as "0" (pushMinute) but the unset
                // pushTimeInterval as empty text, and Monday becomes "2".
                r.pushId = "p1";
                r.pushTrigger = ELocalPushTriggerType::EPushCalendarTrigger;
                r.pushWeekDay = ELocalPushWeekDay::EPushMonday;
                r.pushHour = 12;
            }),
            R"({"pushId":"p1","pushTitle":"","pushSubtitle":"","pushContext":"","pushTrigger":"2","pushRepeat":"0","pushTimeInterval":"","pushWeekDay":"2","pushHour":"12","pushMinute":"0","msg_channel":"0","msg_id":"-1","msg_method":""})",
            {"repeat key:pushId", "repeat key:pushTitle", "repeat key:pushSubtitle", "repeat key:pushContext",
             "repeat key:pushTrigger", "repeat key:pushRepeat", "repeat key:pushTimeInterval",
             "repeat key:pushWeekDay", "repeat key:pushHour", "repeat key:pushMinute"}}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

// Explains the empty lists in the table above: a second msg_id is replaced without a word, while a
// second Title is replaced and reported. In both cases the later value wins and the key keeps its
// first place.
TEST(PlatformInfoBaseTest, RepeatedBaseKeysAreQuietOthersAreReported) {
    test::LogCapture console;
    PlatformInfoBase request;
    request.AddMessage("msg_id", "1");
    request.AddMessage("msg_id", "2");
    request.AddMessage("Title", "a");
    request.AddMessage("Title", "b");
    EXPECT_EQ(console.Texts(), (std::vector<std::string>{"repeat key:Title"}));
    EXPECT_EQ(request.Message().Write(), R"({"msg_id":"2","Title":"b"})");
}

// Covers both directions: escaping on the way out, and turning scalars into text on the way in.
TEST(FlatJsonTest, EscapesAndReadsBackEveryValueAsText) {
    const FlatJson written{{"k\"ey", "line\nbreak \u00e9"}, {"n", "1"}};
    EXPECT_EQ(written.Write(), "{\"k\\\"ey\":\"line\\nbreak \u00e9\",\"n\":\"1\"}");
    const std::optional<FlatJson> read = FlatJson::Parse(R"({"a":"x","b":12,"c":true,"d":null,"e":[1]})");
    // Stops the test here on failure, since the lines below dereference the optional.
    ASSERT_TRUE(read);
    // The number and the boolean become text; the null and the nested array are dropped without
    // failing the parse.
    EXPECT_EQ(read->Write(), R"({"a":"x","b":"12","c":"true"})");
    EXPECT_EQ(read->FindInt("b"), 12);
    // Text that isn't a number gives no value, so it can't be mistaken for a real 0.
    EXPECT_EQ(read->FindInt("a"), std::nullopt);
    // Valid JSON, but its top level isn't an object, so it is refused just like the truncated text
    // below.
    EXPECT_FALSE(FlatJson::Parse("[1,2]"));
    EXPECT_FALSE(FlatJson::Parse("{\"a\":"));
}

// Key order is part of the expectation: extra keys such as account or msg_id follow the three
// common ones.
TEST(LocalReplyTest, HasTheCodeMessageAndChannelFirst) {
    struct Case {
        std::string reply;
        const char* expected;
    };
    // NoPlatformMgr and NoPlatform share code 6 and differ in message; NoPlatform takes no channel
    // and reports "0".
    const std::vector<Case> cases{
        {LocalReply::InitSuccess(0), R"({"errorCode":"0","errorMessage":"success","msg_channel":"0"})"},
        {LocalReply::LoginSuccess(215, "abc"),
         R"({"errorCode":"0","errorMessage":"success","msg_channel":"215","account":"abc"})"},
        {LocalReply::PaySuccess(0),
         R"({"errorCode":"0","errorMessage":"success","msg_channel":"0","msg_id":"500"})"},
        {LocalReply::NotSupport(0), R"({"errorCode":"4","errorMessage":"not support","msg_channel":"0"})"},
        {LocalReply::NoPlatformMgr(218),
         R"({"errorCode":"6","errorMessage":"error m_platformMgr is null!","msg_channel":"218"})"},
        {LocalReply::Failed(215), R"({"errorCode":"2","errorMessage":"failed!","msg_channel":"215"})"},
        {LocalReply::ErrorParam(215),
         R"({"errorCode":"5","errorMessage":"Error param!","msg_channel":"215"})"},
        {LocalReply::NoPlatform(),
         R"({"errorCode":"6","errorMessage":"error mPlatform is null!","msg_channel":"0"})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.reply, c.expected);
    }
}

// Masked text stays recognisable in a log without showing the whole value.
TEST(LogMaskTest, KeepsFourCharactersAndTheLength) {
    EXPECT_EQ(LogMask::Id("638400000000000000"), "6384\u2026(18)");
    // Text this short is left as it is, with no length added.
    EXPECT_EQ(LogMask::Id("-1"), "-1");
    // Five two-byte letters: the cut falls between characters, so four whole ones remain, but the
    // length counts bytes, giving 10 and not 5.
    EXPECT_EQ(LogMask::Id("\u00e9\u00e9\u00e9\u00e9\u00e9"), "\u00e9\u00e9\u00e9\u00e9\u2026(10)");
    // Masking goes by key: msg_id stays readable, while cpOrderId and account are shortened.
    EXPECT_EQ(LogMask::Json(FlatJson{{"msg_id", "500"}, {"cpOrderId", "123456789"}, {"account", "abcdefgh"}}),
              "{\"msg_id\":\"500\",\"cpOrderId\":\"1234\u2026(9)\",\"account\":\"abcd\u2026(8)\"}");
    // Just the id and the code are logged, in this order whatever the order in the reply;
    // cpOrderId is left out.
    EXPECT_EQ(LogMask::Reply(R"({"errorCode":"3","msg_id":"500","cpOrderId":"9"})"),
              "msg_id:500, errorCode:3");
    // Text that can't be parsed is described by its size and never quoted.
    EXPECT_EQ(LogMask::Reply("oops"), "not JSON, 4 bytes");
}

} // namespace
} // namespace brumbix
