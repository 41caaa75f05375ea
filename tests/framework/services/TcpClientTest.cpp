/*
 * Drives the game's TCP client through GameEntry::TCP() against a peer on the loopback address and
 * checks what arrives at both ends. The fixture registers the packet factory and a recording owner
 * before a test connects; after that, tests step frames until a condition holds. Outgoing packets
 * are read back from the peer's raw bytes and deciphered, while incoming ones are built by hand as
 * plain frames and taken from the client's receive queue. Connection results reach the tests
 * through the owner, and error lines through the log capture.
 */
#include "framework/services/tcp/Crypt.h"
#include "framework/services/tcp/ITCPManager.h"
#include "framework/services/tcp/PacketFactoryManager.h"
#include "framework/services/tcp/RingInputStream.h"
#include "framework/services/tcp/RingOutputStream.h"
#include "framework/services/tcp/SocketClient.h"
#include "framework/services/tcp/TCPManager.h"
#include "framework/services/tcp/TcpConfig.h"
#include "support/FrameworkFixture.h"
#include "support/LogCapture.h"
#include "support/LoopbackTcpPeer.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace brumbix {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

// A chat line: a number and a text.
class LinePacket final : public tcp::Packet {
public:
    static constexpr std::uint16_t kId = 21;
    LinePacket() = default;
    LinePacket(std::int32_t n, std::string t) : number(n), text(std::move(t)) {}
    std::uint16_t GetPacketID() const override { return kId; }
    // Write and Read must keep the same field order, because a value carries a type tag but no
    // name. The number 1 with the text "first" takes 2 + 10 bytes: tag and value, then tag, four
    // length bytes and five characters.
    bool Write(tcp::RingOutputStream& o) override {
        o.AddInt32(number);
        o.AddString(text);
        return true;
    }
    bool Read(tcp::RingInputStream& in) override {
        number = in.GetInt32();
        text = in.GetString();
        return true;
    }
    std::int32_t number = 0;
    std::string text;
};

class LineFactory final : public tcp::PacketFactory {
public:
    std::unique_ptr<tcp::Packet> CreatePacket() override { return std::make_unique<LinePacket>(); }
    std::uint16_t GetPacketID() const override { return LinePacket::kId; }
    int GetPacketMaxSize() const override { return 1400; }
};

// Failures hold the raw error codes in the order they came, so failures[0] is the first one since
// the list was last cleared.
class RecordingOwner final : public ITCPManager {
public:
    void OnConnected() override { ++connected; }
    void OnFailed(int errorCode) override { failures.push_back(errorCode); }
    int connected = 0;
    std::vector<int> failures;
};

// The frames a peer received, with their bodies deciphered.
std::vector<LinePacket> Lines(const Bytes& bytes) {
    std::vector<LinePacket> lines;
    std::size_t at = 0;
    // A frame is an 8-byte header (id, index, length, all little-endian) followed by its body. The
    // bytes given must end on a frame boundary, since the loop looks only for a full header; the
    // caller waits for the whole expected size first.
    while (bytes.size() - at >= 8) {
        const std::uint16_t index = static_cast<std::uint16_t>(bytes[at + 2] | (bytes[at + 3] << 8));
        // The low three of the four length bytes are enough for bodies below 16 MB.
        const std::size_t length = bytes[at + 4] | (bytes[at + 5] << 8) | (bytes[at + 6] << 16);
        Bytes body(bytes.begin() + static_cast<std::ptrdiff_t>(at + 8),
                   bytes.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
        // The index is taken from the frame's own header, because deciphering is called with the
        // same index that enciphering used.
        tcp::Crypt::crypt_make(body, static_cast<int>(body.size()), index, false);
        tcp::RingInputStream in;
        in.Init(16);
        in.AddData(body);
        LinePacket line;
        line.Read(in);
        lines.push_back(line);
        at += 8 + length;
    }
    return lines;
}

// The caller uses only the size of the result, so the index in this header does not matter.
Bytes FrameOf(LinePacket packet) {
    tcp::RingOutputStream out;
    out.Init(16);
    out.WritePacket(packet);
    Bytes bytes(static_cast<std::size_t>(out.ValidLength()));
    out.Read(bytes, out.ValidLength());
    return bytes;
}

class TcpClientTest : public test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // A received frame whose id has no factory is dropped, so the factory has to be there
        // before any traffic. The owner is passed as a plain pointer and, as a fixture member,
        // outlives the test body.
        tcp::TcpConfig::g_PacketFactoryManager().AddFactory(std::make_unique<LineFactory>());
        GameEntry::TCP().Initialize(&owner);
    }

    // The condition is tested before each step, so one that already holds runs no frame. False
    // means that about ten seconds went by without it.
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

    tcp::SocketClient& Client() { return *GameEntry::TCP().Client(); }

    void ConnectToPeer() {
        GameEntry::TCP().Connect("127.0.0.1", peer.Port());
        // The assertions return from this helper alone, not from the calling test. The wait is for
        // a count of exactly one, so a test can use this helper for its first connection only.
        ASSERT_TRUE(FramesUntil([&] { return owner.connected == 1; }));
        ASSERT_TRUE(peer.WaitForClient());
        EXPECT_EQ(Client().GetNetStatus(), tcp::NetStatus::Network);
    }

    test::LoopbackTcpPeer peer;
    RecordingOwner owner;
    test::LogCapture log;
};

TEST_F(TcpClientTest, SendsFramedPacketsAndReceivesFramesSplitAcrossReads) {
    ConnectToPeer();
    Client().SendPacket(std::make_unique<LinePacket>(1, "first"));
    // -70000 does not fit in 16 bits, so this number travels under the 32-bit tag, and the text
    // takes 9 bytes in UTF-8. The two frames come to 20 + 27 = 47 bytes.
    Client().SendPacket(std::make_unique<LinePacket>(-70000, "二番目"));
    const std::size_t expected =
        FrameOf(LinePacket(1, "first")).size() + FrameOf(LinePacket(-70000, "二番目")).size();
    ASSERT_TRUE(FramesUntil([&] { return peer.Received().size() >= expected; }));
    const auto lines = Lines(peer.Received());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].number, 1);
    EXPECT_EQ(lines[0].text, "first");
    EXPECT_EQ(lines[1].number, -70000);
    EXPECT_EQ(lines[1].text, "二番目");

    // Frames from the peer are not enciphered; one arrives in two pieces, two arrive in one.
    const auto plainFrame = [](std::int32_t n, const std::string& text) {
        tcp::RingOutputStream body;
        body.Init(16);
        body.AddInt32(n);
        body.AddString(text);
        // The length is written as one byte, so a body built here must stay below 256 bytes; 5
        // with "five" gives 2 + 9 = 11.
        Bytes frame{LinePacket::kId, 0, 0, 0, static_cast<std::uint8_t>(body.ValidLength()), 0, 0, 0};
        Bytes b(static_cast<std::size_t>(body.ValidLength()));
        body.Read(b, body.ValidLength());
        frame.insert(frame.end(), b.begin(), b.end());
        return frame;
    };
    const Bytes a = plainFrame(5, "five");
    // Five bytes end inside the header, just after the lowest length byte. The second send carries
    // the other 14 bytes of this frame and all 18 of the next.
    ASSERT_TRUE(peer.Send(Bytes(a.begin(), a.begin() + 5)));
    Bytes rest(a.begin() + 5, a.end());
    const Bytes b = plainFrame(6, "six");
    rest.insert(rest.end(), b.begin(), b.end());
    ASSERT_TRUE(peer.Send(rest));
    std::vector<std::unique_ptr<tcp::Packet>> got;
    ASSERT_TRUE(FramesUntil([&] {
        // Empties the queue on each step until it yields null. The list lives outside the lambda,
        // so packets from earlier steps are kept.
        while (auto packet = Client().TryGetRecvPacket()) {
            got.push_back(std::move(packet));
        }
        return got.size() == 2;
    }));
    EXPECT_EQ(static_cast<LinePacket&>(*got[0]).text, "five");
    EXPECT_EQ(static_cast<LinePacket&>(*got[1]).number, 6);
    EXPECT_TRUE(owner.failures.empty());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TcpClientTest, APeerThatClosesIsReportedOnEveryStepUntilTheNextConnect) {
    ConnectToPeer();
    peer.CloseClient();
    ASSERT_TRUE(FramesUntil([&] { return !owner.failures.empty() && !log.Errors().empty(); }));
    // At least one failure is recorded by now, and two more steps must bring the count to three,
    // since the report is repeated per step while the log line is written once.
    Frame();
    Frame();
    EXPECT_GE(owner.failures.size(), 3u);
    for (const int code : owner.failures) {
        EXPECT_EQ(code, static_cast<int>(tcp::ErrorCode::RecvMsgLengthZero));
    }
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"接收到的消息包长度为0"});

    GameEntry::TCP().Connect("127.0.0.1", test::UnusedLoopbackPort());
    EXPECT_EQ(Client().GetErrorCode(), tcp::ErrorCode::None);
    // The codes of the closed connection would otherwise end the wait at once and stand at
    // failures[0].
    owner.failures.clear();
    ASSERT_TRUE(FramesUntil([&] { return !owner.failures.empty(); }));
    EXPECT_EQ(owner.failures[0], static_cast<int>(tcp::ErrorCode::EndConnectError));
}

TEST_F(TcpClientTest, ABodyLengthOutOfRangeClosesTheConnectionWithAnErrorLine) {
    ConnectToPeer();
    // The length bytes FF FF FF FF are -1 as a signed 32-bit number, and the log line must quote
    // that value.
    ASSERT_TRUE(peer.Send(Bytes{LinePacket::kId, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    ASSERT_TRUE(peer.WaitForClientClosed());
    ASSERT_TRUE(FramesUntil([&] { return !owner.failures.empty() && !log.Errors().empty(); }));
    EXPECT_EQ(owner.failures[0], static_cast<int>(tcp::ErrorCode::EndReceiveError));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("-1"), std::string::npos) << log.Errors()[0];
}

TEST_F(TcpClientTest, CloseIsStickyThroughALookupAndReportsNothing) {
    GameEntry::TCP().Connect("127.0.0.1", peer.Port());
    Frame();
    GameEntry::TCP().Close();
    // These steps give a late connect result the chance to show up as a callback or a changed
    // status.
    for (int i = 0; i < 20; ++i) {
        Frame();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(Client().GetNetStatus(), tcp::NetStatus::Close);
    EXPECT_EQ(owner.connected, 0);
    EXPECT_TRUE(owner.failures.empty());

    // Close leaves its status in place; it takes Clear to bring it back to None.
    GameEntry::TCP().Clear();
    EXPECT_EQ(Client().GetNetStatus(), tcp::NetStatus::None);
}

} // namespace
} // namespace brumbix
