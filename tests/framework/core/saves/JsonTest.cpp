/*
 * Checks reading and writing of JSON: member getters with fallbacks, conversions between value
 * kinds, whole documents and dates. A missing member gives the fallback, whereas a present one
 * that can't be converted throws, and several tests exist to keep those two cases apart. Text
 * passes through one parse helper that accepts only an object at the top level. The date tests run
 * on a fixture with a set clock and a +08:00 zone, because local dates are written with their
 * offset and read back as local time.
 */
#include "SavesFixture.h"
#include "framework/core/json/DateTime.h"
#include "framework/core/json/ExtendJsonData.h"
#include "framework/core/json/JsonUtils.h"

#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace brumbix {
namespace {

using J = ExtendJsonData;
using Utility::JsonUtils;

JsonData Parse(std::string_view text) {
    return JsonUtils::ToJsonObject(text);
}

enum class Grow { None = 0, One = 1, Ten = 10 };

TEST(JsonTest, GettersAnswerAFixedValueForAMissingMember) {
    const JsonData json = Parse(R"({"a":5})");
    EXPECT_EQ(J::GetInt(json, "a"), 5);
    // Member names are case-sensitive, so "A" counts as missing.
    EXPECT_EQ(J::GetInt(json, "A"), 0);
    EXPECT_EQ(J::GetInt(json, "b", -1), -1);
    EXPECT_EQ(J::GetUInt(json, "b"), 0u);
    EXPECT_EQ(J::GetULong(json, "b"), 0u);
    EXPECT_EQ(J::GetFloat(json, "b", 0.5f), 0.5f);
    EXPECT_EQ(J::GetDouble(json, "b", 2.0), 2.0);
    EXPECT_EQ(J::GetByte(json, "b"), 0);
    EXPECT_FALSE(J::GetBoolean(json, "b"));
    EXPECT_TRUE(J::GetBoolean(json, "b", true));
    EXPECT_EQ(J::GetString(json, "b"), "");
    EXPECT_EQ(J::GetString(json, "b", "-1"), "-1");
    EXPECT_EQ(J::GetEnum<Grow>(json, "b"), Grow::None);
    std::vector<std::int32_t> list = J::GetList<std::int32_t>(json, "b");
    EXPECT_TRUE(list.empty());
    list.push_back(1);
    EXPECT_FALSE(J::Contains(json, "a"));
}

TEST(JsonTest, PresentMembersConvertAsTheLibraryDoes) {
    const JsonData json =
        Parse(R"({"max":18446744073709551615,"big":9223372036854775809,"neg":-3,"half":2.5,)"
              R"("odd":3.5,"text":"42","flag":true,"grow":10,"real":0.1,"list":[3,"7",1.0],)"
              R"("sat":-4.0,"huge":1e30,"obj":{"k":[1]},"word":"True"})");
    // Both numbers lie above the signed 64-bit maximum, and a double can't hold either exactly, so
    // they must stay unsigned integers from parsing to result.
    EXPECT_EQ(J::GetULong(json, "max"), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(J::GetULong(json, "big"), 9223372036854775809u);
    EXPECT_EQ(J::GetInt(json, "neg"), -3);
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(J::GetInt(json, "half"), 2);
    EXPECT_EQ(J::GetInt(json, "odd"), 4);
    EXPECT_EQ(J::GetInt(json, "text"), 42);
    EXPECT_EQ(J::GetDouble(json, "text"), 42.0);
    EXPECT_EQ(J::GetInt(json, "flag"), 1);
    EXPECT_EQ(J::GetEnum<Grow>(json, "grow"), Grow::Ten);
    EXPECT_EQ(J::GetString(json, "max"), "18446744073709551615");
    EXPECT_EQ(J::GetString(json, "real"), "0.1");
    // Booleans turn into text with a capital letter, and objects into compact JSON.
    EXPECT_EQ(J::GetString(json, "flag"), "True");
    EXPECT_EQ(J::GetString(json, "obj"), R"({"k":[1]})");
    EXPECT_TRUE(J::GetBoolean(json, "word"));
    EXPECT_TRUE(J::GetBoolean(json, "neg"));
    // Each element is converted by itself, so the text "7" and the real 1.0 both become integers.
    EXPECT_EQ(J::GetList<std::int32_t>(json, "list"), (std::vector<std::int32_t>{3, 7, 1}));
    // Unsigned 64-bit saturates; every narrower type keeps its range.
    EXPECT_EQ(J::GetULong(json, "sat"), 0u);
    EXPECT_EQ(J::GetULong(json, "huge"), std::numeric_limits<std::uint64_t>::max());
}

TEST(JsonTest, PresentMembersThatDoNotConvertFail) {
    const JsonData json = Parse(R"({"null":null,"word":"abc","neg":-1,"big":4294967296,"obj":{},"empty":"",)"
                                R"("one":"1","list":5,"date":"2026-13-01T00:00:00"})");
    // A null member is present, so it throws instead of giving the fallback.
    EXPECT_THROW(J::GetInt(json, "null"), std::invalid_argument);
    EXPECT_THROW(J::GetString(json, "null"), std::invalid_argument);
    EXPECT_THROW(J::GetInt(json, "word"), std::invalid_argument);
    EXPECT_THROW(J::GetUInt(json, "neg"), std::out_of_range);
    // The integer -1 fails, although the real -4.0 in the test above saturates to 0.
    EXPECT_THROW(J::GetULong(json, "neg"), std::out_of_range);
    // 4294967296 is 2^32; plain truncation to 32 bits would turn it into 0 unnoticed.
    EXPECT_THROW(J::GetInt(json, "big"), std::out_of_range);
    EXPECT_THROW(J::GetDouble(json, "obj"), std::invalid_argument);
    EXPECT_THROW(J::GetInt(json, "empty"), std::invalid_argument);
    // Text converts to a boolean when it spells the word, as "True" does above; the text "1" does
    // not.
    EXPECT_THROW(J::GetBoolean(json, "one"), std::invalid_argument);
    EXPECT_THROW(J::GetList<std::int32_t>(json, "list"), std::invalid_argument);
    EXPECT_THROW(J::GetDateTime(json, "date"), std::invalid_argument);
    EXPECT_THROW(J::GetDateTime(json, "neg"), std::invalid_argument);
}

TEST(JsonTest, TheWriterKeepsIntegralDoublesAndFullUnsignedNumbers) {
    JsonData json = JsonData::object();
    json["Id"] = std::numeric_limits<std::uint64_t>::max();
    // The ".0" has to survive, or the value would read back as an integer.
    json["Coins"] = 1500.0;
    json["Rate"] = 0.1;
    json["Tiny"] = 1e-7;
    json["Text"] = "Zoë \"q\"\n";
    // A lone 0xff is not valid UTF-8. The writer puts the replacement character in its place
    // instead of throwing.
    json["Bad"] = std::string("\xff");
    json["Grow"] = Grow::Ten;
    json["Date"] = DateTime();
    EXPECT_EQ(JsonUtils::ToJson(json),
              R"({"Id":18446744073709551615,"Coins":1500.0,"Rate":0.1,"Tiny":1e-07,)"
              R"("Text":"Zoë \"q\"\n","Bad":"�","Grow":10,"Date":"0001-01-01T00:00:00"})");
    // Byte vectors are written as a Base64 string and not as an array of numbers, so an empty one
    // is an empty string.
    EXPECT_EQ(JsonUtils::ToJson(std::vector<std::uint8_t>{}), "\"\"");
    EXPECT_EQ(JsonUtils::ToJson(std::vector<std::uint8_t>{'f', 'o', 'o'}), "\"Zm9v\"");
}

TEST(JsonTest, TheReaderReadsByteArraysListsAndObjects) {
    EXPECT_EQ(JsonUtils::ToObject<std::vector<std::uint8_t>>(" \"Zm9v\" "),
              (std::vector<std::uint8_t>{'f', 'o', 'o'}));
    EXPECT_EQ(JsonUtils::ToObject<std::vector<std::uint8_t>>(R"("Zm\u0039v")"),
              (std::vector<std::uint8_t>{'f', 'o', 'o'}));
    // Each text breaks one requirement: quotes around the string, a full group of four characters,
    // a string at all (null and an array are refused), a closing quote, no space inside. The kind
    // of exception is left open here.
    for (const char* bad : {"Zm9v", "\"Zm9\"", "null", "[102]", "\"Zm9v", "\"Zm 9v\""}) {
        EXPECT_ANY_THROW(JsonUtils::ToObject<std::vector<std::uint8_t>>(bad)) << bad;
    }
    EXPECT_EQ(JsonUtils::ToObject<std::vector<std::uint64_t>>("[18446744073709551615,0]"),
              (std::vector<std::uint64_t>{std::numeric_limits<std::uint64_t>::max(), 0}));
    EXPECT_EQ(JsonUtils::ToObject<std::vector<std::int32_t>>("[]"), std::vector<std::int32_t>{});
    EXPECT_THROW(JsonUtils::ToObject<std::vector<std::int32_t>>("{}"), std::invalid_argument);
    // 2147483648 is one above the 32-bit maximum, and a single such element fails the whole list.
    EXPECT_THROW(JsonUtils::ToObject<std::vector<std::int32_t>>("[2147483648]"), std::out_of_range);
    EXPECT_THROW(JsonUtils::ToJsonObject("[1]"), std::invalid_argument);
    EXPECT_ANY_THROW(JsonUtils::ToJsonObject("{\"a\":1"));
}

TEST(JsonTest, AMissingDateReadsAsNowWithoutTheRegistry) {
    // The clock runs freely in this test, so the result is bracketed between two readings instead
    // of compared with one value.
    const std::int64_t before = DateTime::Now().Ticks();
    const DateTime read = J::GetDateTime(Parse("{}"), "When");
    const std::int64_t after = DateTime::Now().Ticks();
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
    EXPECT_GE(read.Ticks(), before);
    EXPECT_LE(read.Ticks(), after);
}

using JsonDateTest = test::SavesFixture;

TEST_F(JsonDateTest, DatesRoundTripThroughTheJsonDateForm) {
    const std::int64_t local8 = host::FromCivil(2026, 3, 1, 8);
    struct Case {
        DateTime date;
        const char* text;
    };
    // The ending shows the kind: nothing for a date made without one, the offset for Local, Z for
    // Utc. Ticks are 100 ns, so 1'234'567 of them print as .1234567, and 5'000'000 shrink to .5
    // because trailing zeros are dropped.
    const Case written[] = {
        {DateTime(), "0001-01-01T00:00:00"},
        {DateTime(local8, DateTimeKind::Local), "2026-03-01T08:00:00+08:00"},
        {DateTime(local8 + 1'234'567, DateTimeKind::Local), "2026-03-01T08:00:00.1234567+08:00"},
        {DateTime(local8 + 5'000'000, DateTimeKind::Utc), "2026-03-01T08:00:00.5Z"},
        {DateTime(host::FromCivil(9999, 12, 31, 23, 59, 59, 9'999'999)), "9999-12-31T23:59:59.9999999"},
    };
    for (const Case& c : written) {
        EXPECT_EQ(c.date.ToJsonText(), c.text);
        const std::optional<DateTime> back = DateTime::FromJsonText(c.text);
        ASSERT_TRUE(back.has_value()) << c.text;
        // A UTC date comes back as local time, with other ticks and another kind, so only its text
        // and the fact that it parses are checked.
        if (c.date.Kind() != DateTimeKind::Utc) {
            EXPECT_EQ(back->Ticks(), c.date.Ticks()) << c.text;
            EXPECT_EQ(back->Kind(), c.date.Kind()) << c.text;
        }
    }
    // Offsets and UTC come back as local time of this +08:00 device.
    EXPECT_EQ(DateTime::FromJsonText("2026-03-01T00:00:00Z")->Ticks(), local8);
    EXPECT_EQ(DateTime::FromJsonText("2026-03-01T02:30:00+02:30")->Ticks(), local8);
    EXPECT_EQ(DateTime::FromJsonText("2026-02-28T19:00:00-05:00")->Ticks(), local8);
    // A missing date reads as now, and the fixture's clock stands at exactly this moment.
    EXPECT_EQ(J::GetDateTime(Parse("{}"), "When"), DateTime(local8, DateTimeKind::Local));
    // The whole text must match: no date alone, no space for the T, no 30 February, hour 24 or
    // year 0, no bare dot or eighth fraction digit, no offset without a colon and nothing after
    // the Z.
    for (const char* bad :
         {"", "2026-03-01", "2026-03-01 08:00:00", "2026-02-30T00:00:00", "2026-03-01T24:00:00",
          "2026-03-01T08:00:00.", "2026-03-01T08:00:00+0800", "2026-03-01T08:00:00.12345678",
          "2026-03-01T08:00:00Zjunk", "0000-01-01T00:00:00"}) {
        EXPECT_FALSE(DateTime::FromJsonText(bad).has_value()) << bad;
    }
}

} // namespace
} // namespace brumbix
