/*
 * Drives the web manager against a loopback HTTP server and checks scheduling, retries, timeouts,
 * closing, form encoding and error texts. Packets come from the pool, go to the manager through
 * Send, and finish in a callback that collects replies; the tests run frames to have them started
 * and finished. Held routes keep a request open until Release, which lets a test fix the order of
 * events between server and frame loop. The last two tests call Finish on packets directly,
 * without the manager.
 */
#include "framework/services/web/WebManager.h"

#include "framework/core/pool/ReferencePool.h"
#include "framework/services/web/IWebSignals.h"
#include "framework/services/web/Packet.h"
#include "framework/services/web/WebHeartPacket.h"
#include "framework/services/web/WebPacket.h"
#include "support/FrameworkFixture.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/LoopbackTcpPeer.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace brumbix {
namespace {

using namespace std::chrono_literals;

// Records what the web module raises beyond itself.
class RecordingSignals final : public IWebSignals {
public:
    void OpenLoading() override { ++opened; }
    void CloseLoading() override { ++closed; }
    void FireHttpError(const std::string& text) override { events.push_back("HTTPError " + text); }
    void FireHttpFatal(int errorId, const std::any& userData) override {
        // The pointer form gives null for data that is not an int, so such a case is recorded as a
        // dash instead of throwing.
        const int* tag = std::any_cast<int>(&userData);
        events.push_back("HTTPFatal " + std::to_string(errorId) + " " + (tag ? std::to_string(*tag) : "-"));
    }
    void FireHttpMsg(int messageId, const nlohmann::json& message) override {
        events.push_back("HTTPMSG " + std::to_string(messageId) + " " + message.dump());
    }
    void FireHttpRecvHeart() override { events.push_back("HTTPRecvHeart"); }

    int opened = 0;
    int closed = 0;
    std::vector<std::string> events;
};

struct Reply {
    std::string data;
    int tag = 0;
};

class WebManagerTest : public test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // Hands over a pointer to a member, so the fixture must outlive the module's use of it.
        GameEntry::Web().SetSignals(&signals);
    }

    // A pooled GET packet whose reply lands in `replies` with its tag.
    web::Packet* Make(const std::string& path, int priority = 100, int maxConnect = 1, int tag = 0) {
        auto* packet = ReferencePool::Acquire<web::Packet>();
        packet->WebUrl = server.Url(path);
        packet->Method = "GET";
        packet->Priority = priority;
        packet->MaxConnect = maxConnect;
        packet->TimeOut = 5000;
        packet->UserData = tag;
        packet->Callback = [this](const std::string& data, const std::any& userData) {
            replies.push_back({data, std::any_cast<int>(userData)});
        };
        return packet;
    }

    // Checks the condition before each frame, so no frame runs once it holds. The short sleep
    // gives the network real time to work, and after 10 seconds the result is false instead of an
    // endless loop.
    bool FramesUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            Frame();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (const auto& request : server.Requests()) {
            paths.push_back(request.path);
        }
        return paths;
    }

    test::LoopbackHttpServer server;
    RecordingSignals signals;
    std::vector<Reply> replies;
    test::LogCapture log;
};

TEST_F(WebManagerTest, StartsOnePacketPerFrameByPriorityKeepingArrivalOrder) {
    for (const char* path : {"/a1", "/b", "/a2"}) {
        server.Route(path, {200, std::string("reply") + path, true});
    }
    GameEntry::Web().Send(Make("/a1", 100, 1, 1));
    GameEntry::Web().Send(Make("/b", 200, 1, 2));
    GameEntry::Web().Send(Make("/a2", 100, 1, 3));
    for (std::size_t started = 1; started <= 3; ++started) {
        // Waiting for the request to arrive before the next frame makes the server's order equal
        // the starting order: priority 200 goes first, then the two at 100 as sent.
        Frame();
        ASSERT_TRUE(server.WaitForRequests(started));
    }
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/b", "/a1", "/a2"}));
    for (const char* path : {"/a1", "/b", "/a2"}) {
        server.Release(path);
    }
    ASSERT_TRUE(FramesUntil([&] { return replies.size() == 3; }));
    // The replies may finish in any order, so each one is matched by its tag.
    for (const auto& reply : replies) {
        EXPECT_EQ(reply.data, "reply" + std::string(reply.tag == 2 ? "/b" : reply.tag == 1 ? "/a1" : "/a2"));
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(WebManagerTest, ASixthPacketStartsInTheFrameThatCollectsOneOfFive) {
    server.Route("/held", {200, "ok", true});
    for (int i = 0; i < 6; ++i) {
        GameEntry::Web().Send(Make("/held", 100, 1, i));
    }
    // Eight frames would be enough to start six packets one by one, so a count of five shows the
    // limit and not a lack of frames.
    for (int i = 0; i < 8; ++i) {
        Frame();
    }
    ASSERT_TRUE(server.WaitForRequests(5));
    EXPECT_EQ(server.Count("/held"), 5);

    server.Release("/held");
    ASSERT_TRUE(FramesUntil([&] { return replies.size() == 1; }));
    // No further frame: the start happened in the collecting frame.
    EXPECT_TRUE(server.WaitForRequests(6));
    // Four of the first five are still held, plus the sixth: five to release.
    server.Release("/held", 5);
    ASSERT_TRUE(FramesUntil([&] { return replies.size() == 6; }));
}

TEST_F(WebManagerTest, AFailingPacketIsAttemptedMaxConnectTimesAndLoggedOnce) {
    server.Route("/fail", {500, "no"});
    GameEntry::Web().Send(Make("/fail", 100, 3, 7));
    ASSERT_TRUE(FramesUntil([&] { return !replies.empty(); }));
    // Extra frames leave room for a fourth attempt or a second callback to show itself.
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_EQ(server.Count("/fail"), 3);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].data, "");
    EXPECT_EQ(replies[0].tag, 7);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"[HTTP Error]:StatusCode:InternalServerError\n"}));
}

TEST_F(WebManagerTest, AStalledReplyTimesOutAsAFailedAttempt) {
    server.Route("/hang", {200, "", false, true});
    web::Packet* packet = Make("/hang", 100, 2, 1);
    // Shortened from 5000 so that both attempts run out well inside the limit of FramesUntil.
    packet->TimeOut = 150;
    GameEntry::Web().Send(packet);
    ASSERT_TRUE(FramesUntil([&] { return !replies.empty(); }));
    EXPECT_EQ(server.Count("/hang"), 2);
    EXPECT_EQ(replies[0].data, "");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("timed out"), std::string::npos) << log.Errors()[0];
}

TEST_F(WebManagerTest, AFailedHeartbeatFinishesAtOnceWithEmptyData) {
    server.Route("/heart", {503, "busy"});
    // Three attempts are allowed, yet a heartbeat stops after the first and logs no error.
    web::Packet* packet = Make("/heart", 100, 3, 4);
    packet->IsHerat = true;
    GameEntry::Web().Send(packet);
    ASSERT_TRUE(FramesUntil([&] { return !replies.empty(); }));
    EXPECT_EQ(server.Count("/heart"), 1);
    EXPECT_EQ(replies[0].data, "");
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(WebManagerTest, CloseReleasesPacketsWithoutCallbacksAndLowersTheirOverlay) {
    server.Route("/held", {200, "late", true});
    web::Packet* inFlight = Make("/held");
    inFlight->ShowLoading = true;
    web::Packet* waiting = Make("/held", 50);
    waiting->ShowLoading = true;
    GameEntry::Web().Send(inFlight);
    GameEntry::Web().Send(waiting);
    // One frame starts one packet, the one with priority 100, and the one at 50 keeps waiting. The
    // overlay is raised for both all the same, so it does not depend on a packet having started.
    Frame();
    ASSERT_TRUE(server.WaitForRequests(1));
    EXPECT_EQ(signals.opened, 2);

    GameEntry::Web().Close();
    EXPECT_EQ(signals.closed, 1); // the waiting one
    server.Release("/held");
    // The packet in flight lowers its overlay when a later frame collects its reply, though its
    // callback stays silent.
    ASSERT_TRUE(FramesUntil([&] { return signals.closed == 2; }));
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(server.Count("/held"), 1);
}

TEST_F(WebManagerTest, PostsFormFieldsEncodedOneByOneWithoutKeepAlive) {
    server.Route("/post", {200, "{\"ok\":1}"});
    web::Packet* packet = Make("/post");
    packet->Method = "POST";
    // Keys and values are encoded separately, so the joining = and & stay plain while those inside
    // are escaped: a space becomes +, & becomes %26, and ü becomes its two UTF-8 bytes, %C3%BC.
    const web::FormField fields[] = {{"name", "a b&c"}, {"city", "Zürich=1"}, {"x+y", "100%"}};
    packet->SetFormFields(fields);
    GameEntry::Web().Send(packet);
    ASSERT_TRUE(FramesUntil([&] { return !replies.empty(); }));
    EXPECT_EQ(replies[0].data, "{\"ok\":1}");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, "name=a+b%26c&city=Z%C3%BCrich%3D1&x%2By=100%25");
    EXPECT_EQ(requests[0].headers.at("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].headers.at("connection"), "close");
}

TEST_F(WebManagerTest, EachKindOfFailureEndsWithOneErrorLine) {
    server.Route("/big", {200, std::string(200, 'x')});
    server.Route("/teapot", {418, "tea"});
    struct Case {
        std::string url;
        std::string method;
        std::string logged;
    };
    // The texts are matched as beginnings. Status 404 is logged by name and 418 by number. The PUT
    // case uses the same oversized route as the one before, yet the method is what gets reported.
    // For the unused port just the common prefix is checked, because the rest of the text may
    // differ between systems.
    const Case cases[] = {
        {"ftp://127.0.0.1/file", "GET", "[HTTP Error]:Invalid URI"},
        {"not an address", "GET", "[HTTP Error]:Invalid URI"},
        {server.Url("/missing"), "GET", "[HTTP Error]:StatusCode:NotFound\n"},
        {server.Url("/teapot"), "GET", "[HTTP Error]:StatusCode:418\n"},
        {server.Url("/big"), "GET", "[HTTP Error]:The response is larger than 100 bytes."},
        {server.Url("/big"), "PUT", "[HTTP Error]:The method \"PUT\" is not supported."},
        {"http://127.0.0.1:" + std::to_string(test::UnusedLoopbackPort()) + "/", "GET", "[HTTP Error]:"},
    };
    GameEntry::Web().SetMaxResponseBytes(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url + " " + c.method);
        log.Clear();
        // Cleared for each case, since FramesUntil would otherwise return at once on the reply of
        // the case before.
        replies.clear();
        web::Packet* packet = Make("/");
        packet->WebUrl = c.url;
        packet->Method = c.method;
        GameEntry::Web().Send(packet);
        ASSERT_TRUE(FramesUntil([&] { return !replies.empty(); }));
        EXPECT_EQ(replies[0].data, "");
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_EQ(log.Errors()[0].rfind(c.logged, 0), 0u) << log.Errors()[0];
    }
}

TEST_F(WebManagerTest, AGamePacketRaisesHttpErrorForAnEmptyOrUnreadableReply) {
    struct Case {
        std::string data;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"", {"HTTPError 消息包发送失败"}},
        {"<html>", {"HTTPError 消息包错误"}},
        {"{\"a\":1}", {}},
    };
    for (const Case& c : cases) {
        signals.events.clear();
        // Finish is fed the reply text directly, so no request is sent. An empty text counts as a
        // failed send, text that is not JSON as a bad packet, and the valid JSON raises nothing.
        web::WebPacket packet;
        packet.Init("user=alice&password=secret", false, 1);
        packet.Finish(c.data);
        EXPECT_EQ(signals.events, c.events) << c.data;
    }
    // The form text passed to Init must not appear in the log, even when the reply was empty or
    // unreadable.
    for (const auto& line : log.Texts()) {
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    }
}

TEST_F(WebManagerTest, AHeartbeatReplyRaisesOneEventPerMessageThenTheHeartbeat) {
    struct Case {
        std::string data;
        std::vector<std::string> events;
    };
    // In the list, ErrorID 5 becomes a fatal event carrying the 9 given to Init, and an entry
    // without Message is passed on as null. A single object is handled like a list of one, with
    // ErrorID 0 raising no error. An empty reply still ends in the heartbeat event.
    const Case cases[] = {
        {R"([{"ErrorID":5},{"MessageID":20001,"Message":{"a":1}},{"MessageID":20004}])",
         {"HTTPFatal 5 9", "HTTPMSG 20001 {\"a\":1}", "HTTPMSG 20004 null", "HTTPRecvHeart"}},
        {R"({"ErrorID":0,"MessageID":20003,"Message":{"b":2}})",
         {"HTTPMSG 20003 {\"b\":2}", "HTTPRecvHeart"}},
        {"", {"HTTPRecvHeart"}},
    };
    for (const Case& c : cases) {
        signals.events.clear();
        web::WebHeartPacket packet;
        packet.Init("beat", 9);
        EXPECT_TRUE(packet.IsHerat);
        packet.Finish(c.data);
        EXPECT_EQ(signals.events, c.events) << c.data;
    }
}

} // namespace
} // namespace brumbix
