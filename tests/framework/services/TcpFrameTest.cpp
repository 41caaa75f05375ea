/*
 * Checks how a byte stream is cut into packets and how a packet is turned into a frame. Hand-built
 * frames are fed to a FrameReader, which keeps incomplete bytes between calls, looks up a factory
 * by id, and appends finished packets and problem lines to the fixture's lists. A packet that
 * cannot be read costs only itself, whereas a bad body length stops the stream until the reader is
 * cleared. The last test goes the other way and compares the output of WritePacket byte by byte.
 */
#include "framework/services/tcp/Crypt.h"
#include "framework/services/tcp/FrameReader.h"
#include "framework/services/tcp/GCPacket.h"
#include "framework/services/tcp/PacketFactoryManager.h"
#include "framework/services/tcp/RingOutputStream.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace brumbix::tcp {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Carries one value of every tag.
class AllValuesPacket final : public Packet {
public:
    static constexpr std::uint16_t kId = 7;
    std::uint16_t GetPacketID() const override { return kId; }
    bool Write(RingOutputStream& o) override {
        o.AddByte(b);
        o.AddSByte(sb);
        o.AddInt16(i16);
        o.AddInt32(i32);
        o.AddInt64(i64);
        o.AddUInt16(u16);
        o.AddUInt32(u32);
        o.AddUInt64(u64);
        o.AddFloat(f);
        o.AddString(text);
        o.AddBytes(block);
        return true;
    }
    bool Read(RingInputStream& in) override {
        b = in.GetByte();
        sb = in.GetSByte();
        i16 = in.GetInt16();
        i32 = in.GetInt32();
        i64 = in.GetInt64();
        u16 = in.GetUInt16();
        u32 = in.GetUInt32();
        u64 = in.GetUInt64();
        f = in.GetFloat();
        text = in.GetString();
        // A block is stored without its length, so the count of 3 has to match what Write put in.
        block = in.GetBytes(3);
        return true;
    }
    bool operator==(const AllValuesPacket& o) const {
        return b == o.b && sb == o.sb && i16 == o.i16 && i32 == o.i32 && i64 == o.i64 && u16 == o.u16 &&
               u32 == o.u32 && u64 == o.u64 && f == o.f && text == o.text && block == o.block;
    }

    // Each integer lies outside the range of the next narrower tag, so it is written under the tag
    // of its own type: -300 does not fit SBYTE, and 70000 does not fit INT16. The body comes to 59
    // bytes. -2.25 has an exact float form, so comparing with == works.
    std::uint8_t b = 250;
    std::int8_t sb = -100;
    std::int16_t i16 = -300;
    std::int32_t i32 = 70000;
    std::int64_t i64 = -5000000000LL;
    std::uint16_t u16 = 60000;
    std::uint32_t u32 = 4000000000U;
    std::uint64_t u64 = 18000000000000000000ULL;
    float f = -2.25f;
    std::string text = "größe";
    Bytes block{9, 8, 7};
};

// Reads nothing.
class EmptyPacket final : public Packet {
public:
    // Neither Write nor Read is overridden, so the base class versions run.
    std::uint16_t GetPacketID() const override { return 8; }
};

// The id is a parameter of its own, so a packet type can be registered under an id chosen by the
// test, as GCPacket is under 9.
template <class T, std::uint16_t Id>
class Factory final : public PacketFactory {
public:
    std::unique_ptr<Packet> CreatePacket() override { return std::make_unique<T>(); }
    std::uint16_t GetPacketID() const override { return Id; }
    int GetPacketMaxSize() const override { return 1400; }
};

// The length is passed separately from the body so that a header can lie about it. It is shifted
// as an unsigned number, which turns -1 into FF FF FF FF. The index is fixed at 3.
Bytes Frame(std::uint16_t id, const Bytes& body, std::int32_t length) {
    const auto u = static_cast<std::uint32_t>(length);
    Bytes frame{static_cast<std::uint8_t>(id),
                static_cast<std::uint8_t>(id >> 8),
                3,
                0,
                static_cast<std::uint8_t>(u),
                static_cast<std::uint8_t>(u >> 8),
                static_cast<std::uint8_t>(u >> 16),
                static_cast<std::uint8_t>(u >> 24)};
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

Bytes Frame(std::uint16_t id, const Bytes& body) {
    return Frame(id, body, static_cast<std::int32_t>(body.size()));
}

// Gives the body alone, without header or cipher, which is the form the reader expects after a
// header.
Bytes BodyOf(Packet& packet) {
    RingOutputStream out;
    out.Init(16);
    packet.Write(out);
    Bytes body(static_cast<std::size_t>(out.ValidLength()));
    out.Read(body, out.ValidLength());
    return body;
}

class TcpFrameTest : public ::testing::Test {
protected:
    // The reader is built from the factories before they are filled, and it still finds them,
    // since it works on the same manager. The manager must stay declared before the reader,
    // because members are built in that order.
    TcpFrameTest() : reader(factories) {
        factories.AddFactory(std::make_unique<Factory<AllValuesPacket, AllValuesPacket::kId>>());
        factories.AddFactory(std::make_unique<Factory<EmptyPacket, 8>>());
        factories.AddFactory(std::make_unique<Factory<GCPacket, 9>>());
    }

    // Packets and problems are added to the lists and not replaced, so a test that feeds in rounds
    // has to clear them itself.
    bool Feed(const Bytes& bytes) { return reader.Receive(bytes, packets, problems); }

    PacketFactoryManager factories;
    FrameReader reader;
    std::vector<std::unique_ptr<Packet>> packets;
    std::vector<std::string> problems;
};

TEST_F(TcpFrameTest, AFrameSplitAnywhereIsCutOnlyWhenItsLastByteArrives) {
    AllValuesPacket sent;
    const Bytes frame = Frame(AllValuesPacket::kId, BodyOf(sent));
    // The frame has 8 + 59 = 67 bytes. Split 0 sends nothing first, and split 67 completes the
    // packet in the first call and sends nothing after it; the splits below 8 cut the header.
    for (std::size_t split = 0; split <= frame.size(); ++split) {
        SCOPED_TRACE(split);
        reader.Clear();
        packets.clear();
        ASSERT_TRUE(Feed(Bytes(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(split))));
        EXPECT_EQ(packets.size(), split == frame.size() ? 1u : 0u);
        ASSERT_TRUE(Feed(Bytes(frame.begin() + static_cast<std::ptrdiff_t>(split), frame.end())));
        ASSERT_EQ(packets.size(), 1u);
        auto* got = dynamic_cast<AllValuesPacket*>(packets[0].get());
        ASSERT_NE(got, nullptr);
        EXPECT_TRUE(*got == sent);
    }
    EXPECT_TRUE(problems.empty());
}

TEST_F(TcpFrameTest, SeveralFramesInOneReceiveComeOutInOrder) {
    RingOutputStream out;
    out.Init(8);
    // -42 fits the one-byte tag, so this body is just 5, 0xD6.
    out.AddInt32(-42);
    Bytes gcBody(static_cast<std::size_t>(out.ValidLength()));
    out.Read(gcBody, out.ValidLength());

    Bytes stream = Frame(8, {});                  // an empty body reads nothing
    const Bytes unknown = Frame(300, {1, 2, 3});  // no factory: dropped
    const Bytes outOfRange = Frame(1400, {5, 5}); // ids from 1400 have none
    const Bytes gc = Frame(9, gcBody);
    for (const Bytes* b : {&unknown, &outOfRange, &gc}) {
        stream.insert(stream.end(), b->begin(), b->end());
    }
    const Bytes tail = Frame(8, {1, 1}); // leftovers of a body are skipped
    stream.insert(stream.end(), tail.begin(), tail.end());
    // Five frames go in and three packets come out: ids 300 and 1400 are skipped by their length
    // without a problem line, and the frames behind them are still found.
    ASSERT_TRUE(Feed(stream));
    ASSERT_EQ(packets.size(), 3u);
    EXPECT_EQ(packets[0]->GetPacketID(), 8);
    auto* gcPacket = dynamic_cast<GCPacket*>(packets[1].get());
    ASSERT_NE(gcPacket, nullptr);
    EXPECT_EQ(gcPacket->GetErrorCode(), -42);
    EXPECT_EQ(packets[2]->GetPacketID(), 8);
    EXPECT_TRUE(problems.empty());
}

TEST_F(TcpFrameTest, ABadBodyLengthStopsTheStreamWithOneLine) {
    // The limit is 1024 * 1024 = 1048576 bytes, so 1048577 is the first length that is too large.
    for (const std::int32_t length : {-1, std::numeric_limits<std::int32_t>::min(), 1024 * 1024 + 1}) {
        SCOPED_TRACE(length);
        reader.Clear();
        problems.clear();
        packets.clear();
        Bytes stream = Frame(8, {});
        const Bytes bad = Frame(8, {}, length);
        stream.insert(stream.end(), bad.begin(), bad.end());
        EXPECT_FALSE(Feed(stream));
        // The good frame ahead of the bad header is still delivered.
        EXPECT_EQ(packets.size(), 1u);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(std::to_string(length)), std::string::npos) << problems[0];
        // Even a valid frame is refused now, because the reader no longer knows where a frame
        // starts.
        EXPECT_FALSE(Feed(Frame(8, {})));
        EXPECT_EQ(packets.size(), 1u);
    }
    reader.Clear();
    problems.clear();
    EXPECT_TRUE(Feed(Frame(8, {}, 1024 * 1024))); // the largest body allowed waits for its bytes
    EXPECT_TRUE(problems.empty());
}

TEST_F(TcpFrameTest, APacketThatCannotReadIsDroppedAndTheNextOneIsRead) {
    // INT32 tag with 2 of its 4 bytes, inside a body of 3.
    Bytes stream = Frame(9, {3, 1, 2});
    // The next frame is found through the length in the first header, not through what the failed
    // packet managed to read. Tag 5 holds one signed byte, here 7.
    const Bytes good = Frame(9, {5, 7});
    stream.insert(stream.end(), good.begin(), good.end());
    ASSERT_TRUE(Feed(stream));
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(dynamic_cast<GCPacket&>(*packets[0]).GetErrorCode(), 7);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("9"), std::string::npos);
}

TEST_F(TcpFrameTest, WritePacketFramesTheBodyWithItsLengthAndEnciphersIt) {
    AllValuesPacket packet;
    packet.SetPacketIndex(0x0102);
    const Bytes plain = BodyOf(packet);
    // The expected body comes from crypt_make itself, so the comparison holds whether or not a
    // working key has been built in this process.
    Bytes expected = plain;
    Crypt::crypt_make(expected, static_cast<int>(expected.size()), 0x0102, true);

    // One unread byte just before the end, so that the length field itself wraps.
    RingOutputStream out;
    // The unread byte sits at 120 and the header starts at 121, so the length field covers 125,
    // 126, 127 and then 0. With 1 + 67 unread bytes the ring of 128 need not grow, which the
    // length check confirms.
    out.Init(128);
    out.AddData(Bytes(121, 0xEE));
    out.Delete(120);
    EXPECT_TRUE(out.WritePacket(packet));
    EXPECT_EQ(out.Length(), 128);
    Bytes frame(static_cast<std::size_t>(out.ValidLength()));
    out.Read(frame, out.ValidLength());
    // Drops the leftover 0xEE byte, so that the frame starts at index 0.
    frame.erase(frame.begin());
    ASSERT_EQ(frame.size(), 8 + plain.size());
    EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 8),
              (Bytes{7, 0, 2, 1, static_cast<std::uint8_t>(plain.size()), 0, 0, 0}));
    EXPECT_EQ(Bytes(frame.begin() + 8, frame.end()), expected);
}

} // namespace
} // namespace brumbix::tcp
