/*
 * Runs GameEntry's download manager against a loopback HTTP server and checks sharing, retries,
 * closing and start order. Record makes callbacks that append to done, and FramesUntil pumps
 * frames until the expected results are there. Routes given a final true hold their reply until
 * Release, which lets a test arrange the queue while a transfer is certainly running.
 */
#include "framework/services/download/DownloadManager.h"

#include "framework/core/pool/ReferencePool.h"
#include "support/FrameworkFixture.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace brumbix {
namespace {

using namespace std::chrono_literals;

// Tag is the user data the manager passed back and caller is the callback that ran. They are kept
// apart because a shared download gives a later caller the first one's user data.
struct Done {
    bool success = false;
    int tag = 0;
    int caller = 0;
};

class DownloadManagerTest : public test::FrameworkFixture {
protected:
    void SetUp() override { FrameworkFixture::SetUp(); }

    DownloadManager::Callback Record(int caller) {
        return [this, caller](bool success, const std::any& userData) {
            // The user data must be a plain int, or any_cast throws.
            done.push_back({success, std::any_cast<int>(userData), caller});
        };
    }

    std::string Local(const std::string& name) const { return (m_Folder.Path() / name).string(); }

    // A file that cannot be opened reads as empty text, so a missing file is tested with exists
    // instead.
    static std::string ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    bool FramesUntil(const std::function<bool()>& finished) {
        // The limit is 10 seconds of real time, so a stuck transfer ends in a failed assertion and
        // not in a hang. The condition is tested before the first frame.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!finished()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            Frame();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    static int TasksInUse() {
        for (const auto& info : ReferencePool::GetAllReferencePoolInfos()) {
            // The pool is found by the class name as text, so renaming DownloadTask would make
            // this return 0 without an error.
            if (info.TypeName == "brumbix::DownloadTask") {
                return info.UsingReferenceCount;
            }
        }
        return 0;
    }

    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (const auto& request : server.Requests()) {
            paths.push_back(request.path);
        }
        return paths;
    }

    test::LoopbackHttpServer server;
    std::vector<Done> done;
    test::LogCapture log;
};

TEST_F(DownloadManagerTest, RequestsOfOneAddressShareOneTransferAndTheFirstUserData) {
    server.Route("/file", {200, "file body", true});
    GameEntry::Download().AddDownload(server.Url("/file"), Local("first"), 1, Record(1));
    // In this longer form the 5 is the priority and the 2 the user data. Neither this user data
    // nor this local path is used, since the request joins the first one.
    GameEntry::Download().AddDownload(server.Url("/file"), Local("second"), 5, 2, Record(2));
    Frame();
    ASSERT_TRUE(server.WaitForRequests(1));
    server.Release("/file");
    ASSERT_TRUE(FramesUntil([&] { return done.size() == 2; }));
    EXPECT_EQ(server.Count("/file"), 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(done[i].success);
        EXPECT_EQ(done[i].tag, 1);
        EXPECT_EQ(done[i].caller, i + 1);
    }
    EXPECT_EQ(ReadAll(Local("first")), "file body");
    EXPECT_FALSE(std::filesystem::exists(Local("second")));
    EXPECT_FALSE(std::filesystem::exists(Local("first.part")));
}

TEST_F(DownloadManagerTest, ADownloadFailingThreeTimesReportsOnceAndCanBeAskedForAgain) {
    struct Case {
        std::string path;
        std::string logged;
    };
    // The 64-byte body is twice the limit of 32 set below, while /missing has no route and is
    // answered as not found.
    server.Route("/big", {200, std::string(64, 'x')});
    const Case cases[] = {
        {"/missing", "StatusCode:NotFound\n"},
        {"/big", "The response is larger than 32 bytes.\nat DownloadTask.EndGetResponse"},
    };
    GameEntry::Download().SetMaxFileBytes(32);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        log.Clear();
        done.clear();
        const int before = server.Count(c.path);
        GameEntry::Download().AddDownload(server.Url(c.path), Local("out"), 3, Record(1));
        ASSERT_TRUE(FramesUntil([&] { return !done.empty(); }));
        // A few more frames would bring out a second report of the same failure.
        for (int i = 0; i < 3; ++i) {
            Frame();
        }
        EXPECT_EQ(server.Count(c.path) - before, 3);
        ASSERT_EQ(done.size(), 1u);
        EXPECT_FALSE(done[0].success);
        EXPECT_EQ(done[0].tag, 3);
        // Three attempts leave a single logged error.
        EXPECT_EQ(log.Errors(), std::vector<std::string>{c.logged});
        EXPECT_FALSE(std::filesystem::exists(Local("out")));

        GameEntry::Download().AddDownload(server.Url(c.path), Local("out"), 4, Record(2));
        ASSERT_TRUE(FramesUntil([&] { return done.size() == 2; }));
        // Asking again starts a fresh count of three attempts: 3 + 3 = 6 requests.
        EXPECT_EQ(server.Count(c.path) - before, 6);
    }
}

TEST_F(DownloadManagerTest, AClosedDownloadWritesNoFileAndCallsNoCallback) {
    server.Route("/slow", {200, "late", true});
    GameEntry::Download().AddDownload(server.Url("/slow"), Local("slow"), 1, Record(1));
    Frame();
    ASSERT_TRUE(server.WaitForRequests(1));
    EXPECT_EQ(TasksInUse(), 1);
    GameEntry::Download().Close();
    // Asked for again while the closed transfer still runs, the address starts a download of its own.
    GameEntry::Download().AddDownload(server.Url("/slow"), Local("again"), 2, Record(2));
    // Both the closed transfer and the new one are held by the server, so two replies are let go.
    server.Release("/slow", 2);
    // Waiting for the pool to empty makes sure the closed transfer has really ended before its
    // file is looked for.
    ASSERT_TRUE(FramesUntil([&] { return done.size() == 1 && TasksInUse() == 0; }));
    EXPECT_EQ(done[0].caller, 2);
    EXPECT_EQ(ReadAll(Local("again")), "late");
    EXPECT_FALSE(std::filesystem::exists(Local("slow")));
    EXPECT_EQ(server.Count("/slow"), 2);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(DownloadManagerTest, WaitingDownloadsStartByPriorityKeepingArrivalOrder) {
    server.Route("/h1", {200, "h1", true});
    server.Route("/h2", {200, "h2", true});
    GameEntry::Download().AddDownload(server.Url("/h1"), Local("h1"), 0, Record(0));
    GameEntry::Download().AddDownload(server.Url("/h2"), Local("h2"), 0, Record(0));
    Frame();
    // Waiting for /h1 before the next frame fixes the order in which the two requests reach the
    // server.
    ASSERT_TRUE(server.WaitForRequests(1));
    Frame();
    ASSERT_TRUE(server.WaitForRequests(2));
    // Both places are taken, so these three have to queue. Priorities 0, 5, 0 must start them as
    // /p5, /p0a, /p0b.
    GameEntry::Download().AddDownload(server.Url("/p0a"), Local("a"), 0, 0, Record(1));
    GameEntry::Download().AddDownload(server.Url("/p5"), Local("b"), 5, 0, Record(2));
    GameEntry::Download().AddDownload(server.Url("/p0b"), Local("c"), 0, 0, Record(3));
    for (const char* path : {"/p0a", "/p5", "/p0b"}) {
        server.Route(path, {200, "x"});
    }
    // With /h2 held, one place runs them one after another.
    server.Release("/h1");
    ASSERT_TRUE(FramesUntil([&] { return done.size() == 4; }));
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/h1", "/h2", "/p5", "/p0a", "/p0b"}));
    // The held reply is let go at the end so that no transfer is still waiting when the test
    // closes.
    server.Release("/h2");
    ASSERT_TRUE(FramesUntil([&] { return done.size() == 5; }));
}

} // namespace
} // namespace brumbix
