/*
 * Checks the text made from numbers, times and placeholder formats, along with a few small
 * helpers, against literal strings. Most tests loop over a table and stream the input into the
 * failure message, which identifies the failing row. The tests share no state and can run in any
 * order. FormatNumber follows different digit rules for double and Decimal, so 1234 gives "1.23K"
 * in one table and "1.234K" in the other.
 */
#include "framework/core/base/GameException.h"
#include "framework/core/utility/Common.h"
#include "framework/core/utility/Decimal.h"
#include "framework/core/utility/TextAPI.h"
#include "framework/core/utility/TextFormat.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace brumbix {
namespace {

using Utility::Common;
using Utility::TextAPI;

// The unit is chosen before rounding: 999999 is divided by 1000 and rounds to 1000, giving "1000K"
// and not "1M". Past the last unit the number just grows, as in "2500S". Negative numbers take no
// unit.
TEST(FormatNumberTest, DoublesKeepTwoDecimalsAtMost) {
    const struct {
        double number;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {999.5, "999.5"},
        {1050, "1.05K"},
        {1100, "1.1K"},
        {1234, "1.23K"},
        {1500, "1.5K"},
        {1999, "2K"},
        {12340, "12.34K"},
        {2000000, "2M"},
        {1e9, "1B"},
        {1.5e12, "1.5T"},
        {3e15, "3Q"},
        {4.56e18, "4.56Qs"},
        {1e21, "1S"},
        {2.5e24, "2500S"},
        {1125, "1.13K"} /* a tie rounds away from zero */,
        {999999, "1000K"},
        {-5000, "-5000"},
        {0.004, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Common::FormatNumber(c.number), c.text) << c.number;
    }
}

// Rounds to three decimals first and then cuts to five characters, the point included. 12345678
// becomes 12.346 and then "12.34M", while 999999500 rounds up to 1000 before the cut and gives
// "1000M".
TEST(FormatNumberTest, DecimalsKeepThreeDecimalsAndFiveCharacters) {
    const struct {
        Decimal number;
        const char* text;
    } cases[] = {
        {Decimal(999), "999"},
        {Decimal(1234), "1.234K"},
        {Decimal(1500), "1.5K"},
        {Decimal(5000), "5K"},
        {Decimal(123456), "123.4K"},
        {Decimal(2000000), "2M"},
        {Decimal(12345678), "12.34M"},
        {Decimal(1000500), "1.001M"},
        {Decimal(999999), "999.9K"},
        {Decimal(999999500), "1000M"},
        {Decimal(-5000), "-5000"},
        {Decimal(std::numeric_limits<std::uint64_t>::max()), "18.44Qs"},
        {Decimal::FromDouble(12.5), "12.5"},
        {Decimal::FromDouble(1234.5), "1.235K"},
        // Quotients of six digits and more at "S" keep their whole part.
        {Decimal::FromDouble(1e27), "1000000S"},
        {Decimal::FromDouble(1.234567e26), "123456S"},
        {Decimal::FromDouble(1.2345e25), "12345S"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Common::FormatNumber(c.number), c.text) << c.number.ToString();
    }
}

// The smallest int64 has no positive counterpart in its own type, so its digits cannot come from
// plain negation. NaN turns into 0, and a double beyond the range stops at the largest value, 2 to
// the power 96 minus 1.
TEST(DecimalTest, HoldsIntegersExactlyAndDoublesToFifteenDigits) {
    const struct {
        Decimal number;
        const char* text;
    } cases[] = {
        {Decimal(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {Decimal::FromDouble(0.1), "0.1"},
        {Decimal::FromDouble(-0.000123), "-0.000123"},
        {Decimal::FromDouble(1.0 / 3.0), "0.333333333333333"},
        {Decimal::FromDouble(std::nan("")), "0"},
        {Decimal::FromDouble(1e40), "79228162514264337593543950335"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.number.ToString(), c.text);
    }
}

TEST(FormatTimeTest, WritesWholeHoursMinutesAndSeconds) {
    EXPECT_EQ(Common::FormatTime(std::int32_t{3725}), "01:02:05");
    // Hours do not roll over into days: 90000 / 3600 is 25. The field is padded to two digits but
    // may grow wider.
    EXPECT_EQ(Common::FormatTime(std::int32_t{90000}), "25:00:00");
    EXPECT_EQ(Common::FormatTime(std::int32_t{0}), "00:00:00");
    EXPECT_EQ(Common::FormatTime(std::int32_t{-3725}), "-01:02:05");
    // 4294967295 seconds are 1193046 hours with 1695 seconds left, which is 28 minutes and 15
    // seconds. Read as a signed number the input would be -1.
    EXPECT_EQ(Common::FormatTime(std::numeric_limits<std::uint32_t>::max()), "1193046:28:15");
}

TEST(CommonTest, MoneyIconsAndJsonShapes) {
    EXPECT_EQ(Common::GetBuyMoneyIcon(1), "ui-tubiao-qiyou1");
    EXPECT_EQ(Common::GetBuyMoneyIcon(2), "ui-tubiao-zuanshi1");
    EXPECT_EQ(Common::GetBuyMoneyIcon(3), "");
    const struct {
        // The brackets at both ends have to be of the same kind; a lone bracket or a leading space
        // is refused.
        const char* text;
        bool json;
    } cases[] = {{"[1,2]", true}, {"{}", true}, {"{\"a\":1]", false},
                 {"", false},     {"{", false}, {" {}", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Common::IsJson(c.text), c.json) << c.text;
    }
}

TEST(TextFormatTest, PlaceholdersTakeWidthsAndNumberFormats) {
    EXPECT_EQ(TextAPI::Format("{0:00}:{1:00}:{2:00}", 1, 2, 5), "01:02:05");
    // 2.25 is exact in binary, so it is a true tie and rounds away from zero to 2.3. F without a
    // count means two decimals.
    EXPECT_EQ(TextAPI::Format("{0:F1} {1:F2} {2:F}", 2.25, 1.5f, 3), "2.3 1.50 3.00");
    // D3 pads the digits and leaves the sign out of the count, so -5 becomes -005.
    EXPECT_EQ(TextAPI::Format("{0:000} {1:D3} {2:0.0}", 7, -5, 0.05), "007 -005 0.1");
    EXPECT_EQ(TextAPI::Format("[{0,5}|{0,-5}]", 42), "[   42|42   ]");
    // A number format has no effect on a text argument.
    EXPECT_EQ(TextAPI::Format("{0:00} {1}", "text", true), "text True");
    EXPECT_EQ(Format("{0} {1}", std::uint64_t{18446744073709551615ULL}, 'x'), "18446744073709551615 x");
}

TEST(TextFormatTest, UnknownAndBrokenPlaceholdersStayAsTheyStand) {
    // There is only argument 0, so {1} stays. D2 is an integer format and 5.5 is not an integer,
    // so that placeholder stays too.
    EXPECT_EQ(Format("{0} {1} {x} {0:ZZ} {0:D2} {0,} {", 5.5), "5.5 {1} {x} {0:ZZ} {0:D2} {0,} {");
    // Doubled braces become single ones and are paired from the left, so the closing run of three
    // ends the placeholder and leaves one brace.
    EXPECT_EQ(Format("{{0}} {0}}}", 1), "{0} 1}");
    const std::string texts[] = {"a"};
    EXPECT_EQ(FormatText("{0:00}{1}", texts), "a{1}");
}

// 0.125 and 2.5 are exact ties, which rounding to even would turn into 0.12 and 2. A result that
// rounds to zero drops its minus sign.
TEST(TextFormatTest, FixedTextRoundsHalfAwayFromZeroOnTheExactValue) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0.125, 2, "0.13"},        {-0.125, 2, "-0.13"},        {9.995, 2, "9.99"} /* just below the tie */,
        {-0.001, 2, "0.00"},       {999.999, 2, "1000.00"},     {2.5, 0, "3"},
        {INFINITY, 2, "Infinity"}, {-INFINITY, 1, "-Infinity"}, {NAN, 2, "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value;
    }
}

TEST(TextAPITest, RefusesAMissingFormatOrTypeAndNamesTypesInFull) {
    EXPECT_THROW(
        {
            try {
                TextAPI::Format(static_cast<const char*>(nullptr), 1);
            } catch (const GameException& e) {
                EXPECT_STREQ(e.what(), "Format is invalid.");
                // The inner catch checks the message; without rethrowing, EXPECT_THROW would see
                // no exception and fail.
                throw;
            }
        },
        GameException);
    EXPECT_THROW(
        {
            try {
                TextAPI::GetFullName(nullptr, "x");
            } catch (const GameException& e) {
                EXPECT_STREQ(e.what(), "Type is invalid.");
                throw;
            }
        },
        GameException);
    // An empty name adds no trailing dot.
    EXPECT_EQ(TextAPI::GetFullName<Decimal>(""), "brumbix::Decimal");
    EXPECT_EQ(TextAPI::GetFullName<Decimal>("Main"), "brumbix::Decimal.Main");
}

} // namespace
} // namespace brumbix
