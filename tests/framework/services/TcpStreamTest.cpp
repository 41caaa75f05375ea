/*
 * Checks the tagged value format and the ring buffer beneath it. Writers choose the smallest tag
 * that holds a value, and readers accept their own tag and narrower ones of the same signedness.
 * Two outcomes must stay apart: an unexpected tag or an empty stream gives a zero value without
 * marking the stream, while a value whose bytes run out marks it as failed. The final test follows
 * positions and growth of the ring itself.
 */
#include "framework/services/tcp/RingInputStream.h"
#include "framework/services/tcp/RingOutputStream.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace brumbix::tcp {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Read copies without consuming, as the const stream shows, so the same ring can be inspected
// again later.
Bytes Unread(const RingStream& stream) {
    Bytes bytes(static_cast<std::size_t>(stream.ValidLength()));
    stream.Read(bytes, stream.ValidLength());
    return bytes;
}

// The ring starts at 16 bytes. Input is added as raw bytes, so a test can supply tags and lengths
// that the writer would not produce.
RingInputStream InputOf(const Bytes& bytes) {
    RingInputStream in;
    in.Init(16);
    in.AddData(bytes);
    return in;
}

// The outermost values of a narrower type already move to the wider tag. SBYTE therefore holds
// -127 to 126, and 127 and -128 go out as INT16; INT16 in turn ends at -32767 and 32766. The
// unsigned tags give up only their largest value: 254 is a BYTE, 255 a UINT16. Multi-byte values
// are little-endian, so -128 as INT16 is 0x80, 0xFF.
TEST(TcpStreamTest, EachValueGoesOutInTheNarrowestTag) {
    struct Case {
        const char* name;
        std::function<void(RingOutputStream&)> write;
        Bytes bytes;
    };
    const Case cases[] = {
        {"AddByte(7)", [](auto& o) { o.AddByte(7); }, {1, 7}},
        {"AddSByte(-1)", [](auto& o) { o.AddSByte(-1); }, {5, 0xFF}},
        {"AddInt16(-127)", [](auto& o) { o.AddInt16(-127); }, {5, 0x81}},
        {"AddInt16(-128)", [](auto& o) { o.AddInt16(-128); }, {2, 0x80, 0xFF}},
        {"AddInt16(-32768)", [](auto& o) { o.AddInt16(-32768); }, {2, 0x00, 0x80}},
        {"AddInt32(126)", [](auto& o) { o.AddInt32(126); }, {5, 126}},
        {"AddInt32(127)", [](auto& o) { o.AddInt32(127); }, {2, 127, 0}},
        {"AddInt32(32766)", [](auto& o) { o.AddInt32(32766); }, {2, 0xFE, 0x7F}},
        {"AddInt32(32767)", [](auto& o) { o.AddInt32(32767); }, {3, 0xFF, 0x7F, 0, 0}},
        {"AddInt32(-32767)", [](auto& o) { o.AddInt32(-32767); }, {2, 0x01, 0x80}},
        {"AddInt64(5)", [](auto& o) { o.AddInt64(5); }, {5, 5}},
        {"AddInt64(2147483646)", [](auto& o) { o.AddInt64(2147483646); }, {3, 0xFE, 0xFF, 0xFF, 0x7F}},
        {"AddInt64(2147483647)",
         [](auto& o) { o.AddInt64(2147483647); },
         {4, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}},
        {"AddInt64(-2147483648)",
         [](auto& o) { o.AddInt64(-2147483648LL); },
         {4, 0, 0, 0, 0x80, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"AddUInt16(254)", [](auto& o) { o.AddUInt16(254); }, {1, 254}},
        {"AddUInt16(255)", [](auto& o) { o.AddUInt16(255); }, {6, 255, 0}},
        {"AddUInt32(65534)", [](auto& o) { o.AddUInt32(65534); }, {6, 0xFE, 0xFF}},
        {"AddUInt32(65535)", [](auto& o) { o.AddUInt32(65535); }, {7, 0xFF, 0xFF, 0, 0}},
        {"AddUInt64(4294967294)", [](auto& o) { o.AddUInt64(4294967294ULL); }, {7, 0xFE, 0xFF, 0xFF, 0xFF}},
        {"AddUInt64(4294967295)",
         [](auto& o) { o.AddUInt64(4294967295ULL); },
         {8, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},
        {"AddFloat(1.5)", [](auto& o) { o.AddFloat(1.5f); }, {9, 0, 0, 0xC0, 0x3F}},
        {"AddString(hé)", [](auto& o) { o.AddString("hé"); }, {10, 3, 0, 0, 0, 'h', 0xC3, 0xA9}},
        {"AddString()", [](auto& o) { o.AddString(""); }, {10, 0, 0, 0, 0}},
        {"AddBytes",
         [](auto& o) {
             // A block gets the BYTE tag once and then its bytes, with no length, so the reader
             // has to know the count. A text does carry its length, counted in UTF-8 bytes: "hé"
             // has 3.
             o.AddBytes(Bytes{4, 5});
         },
         {1, 4, 5}},
        {"WriteType", [](auto& o) { o.WriteType(DATA_TYPE::STRING); }, {10}},
    };
    for (const Case& c : cases) {
        RingOutputStream out;
        // Four bytes are too few for many of these values, such as the 9 bytes of an INT64, so the
        // table also covers a ring that grows while it is written to.
        out.Init(4);
        c.write(out);
        EXPECT_EQ(Unread(out), c.bytes) << c.name;
    }
}

// The tag is consumed in any case. If it does not suit the getter, the result is 0 and the value
// bytes stay unread: GetInt32 on {1, 5} returns 0 and leaves one byte. Signed getters refuse
// unsigned tags and the other way round, even where the value would fit.
TEST(TcpStreamTest, EachGetTakesItsOwnTagsAndNarrowerOnes) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::function<std::int64_t(RingInputStream&)> get;
        std::int64_t value;
        int left; // value bytes left unread
    };
    const auto i16 = [](auto& in) { return in.GetInt16(); };
    const auto i32 = [](auto& in) { return in.GetInt32(); };
    const auto i64 = [](auto& in) { return in.GetInt64(); };
    const auto u16 = [](auto& in) { return in.GetUInt16(); };
    const auto u32 = [](auto& in) { return in.GetUInt32(); };
    // The table stores results as signed 64-bit numbers, so its unsigned cases have to stay below
    // 2^63.
    const auto u64 = [](auto& in) { return static_cast<std::int64_t>(in.GetUInt64()); };
    const Case cases[] = {
        {"GetByte BYTE", {1, 200}, [](auto& in) { return in.GetByte(); }, 200, 0},
        {"GetByte SBYTE", {5, 200}, [](auto& in) { return in.GetByte(); }, 0, 1},
        {"GetSByte SBYTE", {5, 0xFE}, [](auto& in) { return in.GetSByte(); }, -2, 0},
        {"GetInt16 SBYTE", {5, 0xFB}, i16, -5, 0},
        {"GetInt16 INT16", {2, 0x00, 0x80}, i16, -32768, 0},
        {"GetInt16 INT32", {3, 1, 0, 0, 0}, i16, 0, 4},
        {"GetInt32 SBYTE", {5, 5}, i32, 5, 0},
        {"GetInt32 INT16", {2, 0xFF, 0x7F}, i32, 32767, 0},
        {"GetInt32 INT32", {3, 0, 0, 0, 0x80}, i32, std::numeric_limits<std::int32_t>::min(), 0},
        {"GetInt32 INT64", {4, 1, 0, 0, 0, 0, 0, 0, 0}, i32, 0, 8},
        {"GetInt32 BYTE", {1, 5}, i32, 0, 1},
        {"GetInt64 SBYTE", {5, 0xFF}, i64, -1, 0},
        {"GetInt64 INT64", {4, 0, 0, 0, 0, 0, 0, 0, 0x80}, i64, std::numeric_limits<std::int64_t>::min(), 0},
        {"GetInt64 UINT32", {7, 1, 0, 0, 0}, i64, 0, 4},
        {"GetUInt16 BYTE", {1, 9}, u16, 9, 0},
        {"GetUInt16 UINT16", {6, 0xFF, 0xFF}, u16, 65535, 0},
        {"GetUInt16 SBYTE", {5, 9}, u16, 0, 1},
        {"GetUInt32 BYTE", {1, 9}, u32, 9, 0},
        {"GetUInt32 UINT16", {6, 1, 1}, u32, 257, 0},
        {"GetUInt32 UINT32", {7, 0xFF, 0xFF, 0xFF, 0xFF}, u32, 4294967295LL, 0},
        {"GetUInt32 SBYTE", {5, 5}, u32, 0, 1},
        {"GetUInt64 UINT64", {8, 1, 0, 0, 0, 0, 0, 0, 1}, u64, 0x0100000000000001LL, 0},
        {"GetUInt64 INT64", {4, 1, 0, 0, 0, 0, 0, 0, 0}, u64, 0, 8},
        {"GetFloat FLOAT",
         {9, 0, 0, 0xC0, 0x3F},
         [](auto& in) { return in.GetFloat() == 1.5f ? 1 : 0; },
         1,
         0},
    };
    for (const Case& c : cases) {
        RingInputStream in = InputOf(c.bytes);
        EXPECT_EQ(c.get(in), c.value) << c.name;
        EXPECT_EQ(in.ValidLength(), c.left) << c.name;
        // A tag that does not suit is not a failure; only missing bytes are.
        EXPECT_FALSE(in.Failed()) << c.name;
    }
}

TEST(TcpStreamTest, TextsAndBlocksRoundTripAndAnEmptyStreamReadsNothing) {
    RingOutputStream out;
    // The first text alone needs 5 + 15 = 20 bytes, more than the ring starts with.
    out.Init(8);
    out.AddString("Grüße, 世界");
    out.AddString("");
    out.AddBytes(Bytes{1, 2, 3});
    RingInputStream in = InputOf(Unread(out));
    EXPECT_EQ(in.GetString(), "Grüße, 世界");
    EXPECT_EQ(in.GetString(), "");
    EXPECT_EQ(in.GetBytes(3), (Bytes{1, 2, 3}));
    EXPECT_EQ(in.ValidLength(), 0);
    // The stream is empty from here on. Each getter returns its empty value, a block still has the
    // size asked for, and the stream is not marked.
    EXPECT_EQ(in.GetInt32(), 0);
    EXPECT_EQ(in.GetString(), "");
    EXPECT_EQ(in.GetBytes(2), (Bytes{0, 0}));
    EXPECT_FALSE(in.Failed());

    RingInputStream wrongTag = InputOf({10, 1, 0, 0, 0, 'x'});
    // Only the STRING tag is taken, which leaves the four length bytes and the 'x'. The block
    // comes back as zeros.
    EXPECT_EQ(wrongTag.GetBytes(2), (Bytes{0, 0}));
    EXPECT_EQ(wrongTag.ValidLength(), 5);
}

// The result must not contain the part that was there: an INT32 with bytes 1 and 2 reads as 0, not
// as 513.
TEST(TcpStreamTest, AValueCutShortReadsAsZeroAndMarksTheStream) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::function<bool(RingInputStream&)> readsEmpty;
    };
    const Case cases[] = {
        {"INT32 with 2 bytes", {3, 1, 2}, [](auto& in) { return in.GetInt32() == 0; }},
        {"UINT64 with 7 bytes", {8, 1, 2, 3, 4, 5, 6, 7}, [](auto& in) { return in.GetUInt64() == 0; }},
        {"STRING longer than the rest",
         {10, 9, 0, 0, 0, 'a', 'b'},
         [](auto& in) { return in.GetString().empty(); }},
        {"STRING without its length", {10, 9}, [](auto& in) { return in.GetString().empty(); }},
        {"block longer than the rest",
         {1, 1, 2},
         [](auto& in) {
             // Two of the four bytes exist, yet all four come back as zero. The case below asks
             // for 2^30 bytes and gets an empty block, so no memory of that size is filled.
             return in.GetBytes(4) == Bytes{0, 0, 0, 0};
         }},
        {"block beyond any body", {1, 1}, [](auto& in) { return in.GetBytes(1 << 30).empty(); }},
    };
    for (const Case& c : cases) {
        RingInputStream in = InputOf(c.bytes);
        EXPECT_TRUE(c.readsEmpty(in)) << c.name;
        EXPECT_TRUE(in.Failed()) << c.name;
    }
    // The length bytes are -1 as a signed number. It reads as an empty text without marking the
    // stream, and since tag and length are consumed, only the 'a' remains.
    RingInputStream negative = InputOf({10, 0xFF, 0xFF, 0xFF, 0xFF, 'a'});
    EXPECT_EQ(negative.GetString(), "");
    EXPECT_FALSE(negative.Failed());
    EXPECT_EQ(negative.ValidLength(), 1);
}

TEST(TcpStreamTest, UnreadBytesWrapPastTheEndAndKeepTheirOrderWhenTheRingGrows) {
    RingInputStream ring;
    ring.Init(16);
    Bytes first(12);
    for (int i = 0; i < 12; ++i) {
        first[i] = static_cast<std::uint8_t>(i);
    }
    ring.AddData(first);
    // Two unread bytes are left at position 10. The ten added next fill 12 to 15 and go on at 0 to
    // 5, so 12 bytes fit in the ring of 16 without growth.
    ring.Delete(10);
    ring.AddData(Bytes{20, 21, 22, 23, 24, 25, 26, 27, 28, 29});
    EXPECT_EQ(ring.Length(), 16);
    EXPECT_EQ(ring.Position(), 10);
    EXPECT_EQ(Unread(ring), (Bytes{10, 11, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));

    // 12 + 4 leaves no byte to spare, so the ring grows by 1024 with its unread bytes first.
    ring.AddData(Bytes{30, 31, 32, 33});
    EXPECT_EQ(ring.Length(), 16 + 1024);
    EXPECT_EQ(ring.Position(), 0);
    EXPECT_EQ(Unread(ring), (Bytes{10, 11, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33}));
    // Deleting more than is there empties the ring and does not fail.
    ring.Delete(100);
    EXPECT_EQ(ring.ValidLength(), 0);
    EXPECT_EQ(ring.Position(), 0);

    RingStream big;
    big.Init(1400);
    big.AddData(Bytes(1500, 1));
    // 1500 bytes do not fit in 1400, and one growth step of 1024 gives 2424.
    EXPECT_EQ(big.Length(), 2424);
}

} // namespace
} // namespace brumbix::tcp
