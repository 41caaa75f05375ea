/*
 * Checks how table text is turned into numbers, booleans, integer lists and item lists. The number
 * tests feed rows of text and expected outcome through one shared checker, which also tells bad
 * format from a value out of range. The list tests build on the same number rules, so an empty
 * piece reads as 0 and a bad number makes the whole list fail. Missing separators are treated
 * differently by the single-item, item-list and part-list forms, and the tests fix each of these
 * choices.
 */
#include "framework/core/item/ExtendsBasetype.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace brumbix {
namespace {

using E = ExtendsBasetype;

// Format stands for std::invalid_argument and Range for std::out_of_range; Check maps them so.
enum class Outcome { Value, Format, Range };

template <class T>
struct NumberCase {
    const char* text;
    Outcome outcome;
    // Compared only when the outcome is Value; the other rows carry a filler 0.
    T value;
};

// Callers name T themselves, because it can't be deduced from a braced list of rows.
template <class T, class Fn>
void Check(const std::vector<NumberCase<T>>& cases, Fn convert) {
    for (const NumberCase<T>& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        switch (c.outcome) {
        case Outcome::Value:
            EXPECT_EQ(convert(c.text), c.value);
            break;
        case Outcome::Format:
            EXPECT_THROW(convert(c.text), std::invalid_argument);
            break;
        case Outcome::Range:
            EXPECT_THROW(convert(c.text), std::out_of_range);
            break;
        }
    }
}

constexpr auto V = Outcome::Value;
constexpr auto F = Outcome::Format;
constexpr auto R = Outcome::Range;

TEST(ItemListTest, IntegersTakeDigitsASignAndWhiteSpaceAndEmptyReadsZero) {
    // Empty text reads as 0, but a lone space is a format error. White space is allowed around the
    // number and not inside it. Well-formed digits that are too large count as a range error
    // however long they are.
    Check<std::int32_t>({{"", V, 0},
                         {" 42 ", V, 42},
                         {"\t+7\n", V, 7},
                         {"-2147483648", V, std::numeric_limits<std::int32_t>::min()},
                         {"007", V, 7},
                         {"2147483648", R, 0},
                         {"99999999999999999999999", R, 0},
                         {"word", F, 0},
                         {"4 2", F, 0},
                         {"1.0", F, 0},
                         {"1,5", F, 0},
                         {"-", F, 0},
                         {" ", F, 0}},
                        &E::ToInt32);
    // A minus sign is valid syntax for an unsigned type: "-0" gives 0, and "-1" fails for its
    // range, not its format.
    Check<std::uint32_t>({{"4294967295", V, 4294967295u}, {"-0", V, 0}, {"-1", R, 0}}, &E::ToUInt32);
    Check<std::uint64_t>({{"18446744073709551615", V, std::numeric_limits<std::uint64_t>::max()},
                          {"18446744073709551616", R, 0}},
                         &E::ToUInt64);
    Check<std::int64_t>({{"-9223372036854775808", V, std::numeric_limits<std::int64_t>::min()}}, &E::ToInt64);
    Check<std::int16_t>({{"-32768", V, -32768}, {"32768", R, 0}}, &E::ToInt16);
    Check<std::uint16_t>({{"65535", V, 65535}, {"65536", R, 0}}, &E::ToUInt16);
    Check<std::uint8_t>({{"255", V, 255}, {"256", R, 0}}, &E::ToByte);
}

TEST(ItemListTest, RealsAlsoTakeAPointAnExponentAndGroupSeparators) {
    // Commas are skipped as group separators wherever they stand after a digit, so "1,5" is 15 and
    // not 1.5, while ",5" is refused. Too small a value, 1e-400, quietly becomes 0; too large a
    // one, 1e400, throws.
    Check<double>({{"", V, 0.0},
                   {" 1.5 ", V, 1.5},
                   {"1,5", V, 15.0},
                   {"1,000,000.25", V, 1000000.25},
                   {"1,", V, 1.0},
                   {".5", V, 0.5},
                   {"-2.5e3", V, -2500.0},
                   {"1E+2", V, 100.0},
                   {"1e-400", V, 0.0},
                   {"1e400", R, 0.0},
                   {",5", F, 0.0},
                   {"1.5.2", F, 0.0},
                   {"1e", F, 0.0},
                   {".", F, 0.0},
                   {"inf", F, 0.0},
                   {"nan", F, 0.0},
                   {"0x10", F, 0.0}},
                  &E::ToDouble);
    // 3.5e38 would fit a double but exceeds the largest float, about 3.4e38.
    Check<float>({{"3.25", V, 3.25f}, {"3.5e38", R, 0.0f}}, &E::ToSingle);
}

TEST(ItemListTest, BooleansReadTrueFalseInAnyCaseElseAnInteger) {
    // Words are matched without trimming, so " true" fails below, while " 1 " passes because it is
    // read as an integer.
    const std::pair<const char*, bool> cases[] = {{"TRUE", true}, {"False", false}, {"2", true},
                                                  {"-3", true},   {"0", false},     {"", false},
                                                  {" 1 ", true}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(E::ToBoolean(text), value) << text;
    }
    EXPECT_THROW(E::ToBoolean("yes"), std::invalid_argument);
    EXPECT_THROW(E::ToBoolean(" true"), std::invalid_argument);
}

TEST(ItemListTest, IntegerListsCutAtEverySeparator) {
    // A trailing separator leaves an empty last piece, and that reads as 0.
    EXPECT_EQ(E::ToListInt("1,2,", ','), (std::vector<std::int32_t>{1, 2, 0}));
    EXPECT_EQ(E::ToListInt("3_1_2_5", '_'), (std::vector<std::int32_t>{3, 1, 2, 5}));
    EXPECT_EQ(E::ToListInt("_", '_'), (std::vector<std::int32_t>{0, 0}));
    // Empty text gives no list at all, not a list holding one zero.
    EXPECT_FALSE(E::ToListInt("", ',').has_value());
    EXPECT_THROW(E::ToListInt("1;2", ','), std::invalid_argument);
}

// Copies ids and counts out of the pooled items so that lists can be compared by value.
std::vector<std::pair<std::int32_t, std::uint64_t>> Pairs(const ItemList& list) {
    std::vector<std::pair<std::int32_t, std::uint64_t>> pairs;
    for (const Pooled<ItemInfo>& item : list) {
        pairs.emplace_back(item->ItemId(), item->ItemCount());
    }
    return pairs;
}

using PairList = std::vector<std::pair<std::int32_t, std::uint64_t>>;

TEST(ItemListTest, ItemListsSkipEmptyEntriesAndEntriesWithoutAStar) {
    // Entries are cut at ';'. The "7" is dropped because it has no star, whereas "1*" is kept with
    // count 0, and a third part such as the "9" in "101*60*9" is ignored.
    const std::pair<const char*, PairList> cases[] = {
        {"1*500;;2*10;7", {{1, 500}, {2, 10}}},
        {"", {}},
        {"3*18446744073709551615", {{3, std::numeric_limits<std::uint64_t>::max()}}},
        {"101*60*9;", {{101, 60}}},
        {";;;", {}},
        {"1*", {{1, 0}}},
    };
    for (const auto& [text, pairs] : cases) {
        EXPECT_EQ(Pairs(E::ToItemList(text)), pairs) << text;
    }
    EXPECT_THROW(E::ToItemList("1*500;x*1"), std::invalid_argument);
    // Counts are unsigned, so -5 is out of range.
    EXPECT_THROW(E::ToItemList("1*-5"), std::out_of_range);
}

TEST(ItemListTest, AnItemPairNeedsAStar) {
    const Pooled<ItemInfo> item = E::ToItemInfo("2*10");
    EXPECT_EQ(item->ItemId(), 2);
    EXPECT_EQ(item->ItemCount(), 10u);
    // A single item without a star throws, where the list form would skip the entry.
    EXPECT_THROW(E::ToItemInfo("5"), std::invalid_argument);
    EXPECT_THROW(E::ToItemInfo(""), std::invalid_argument);
}

TEST(ItemListTest, PartListsLookThePartUpForTheRole) {
    std::vector<std::string> asked;
    const ExtendsBasetype::PartIdLookup lookup = [&](std::int32_t role, std::int32_t system,
                                                     std::int32_t part) {
        asked.push_back(std::to_string(role) + "/" + std::to_string(system) + "/" + std::to_string(part));
        return role * 1000 + system * 10 + part;
    };
    EXPECT_EQ(Pairs(E::ToPartItemList("2_3*1", 5, lookup)), (PairList{{5023, 1}}));
    EXPECT_EQ(Pairs(E::ToPartItemList("2_3*1;;4_1*2", 1, lookup)), (PairList{{1023, 1}, {1041, 2}}));
    // One lookup per entry, in text order, and none for the empty entry between the two
    // semicolons.
    EXPECT_EQ(asked, (std::vector<std::string>{"5/2/3", "1/2/3", "1/4/1"}));
    EXPECT_TRUE(E::ToPartItemList("", 1, lookup).empty());
    // Unlike item lists, part lists refuse an entry that lacks its underscore or its star.
    EXPECT_THROW(E::ToPartItemList("2*1", 1, lookup), std::invalid_argument);
    EXPECT_THROW(E::ToPartItemList("2_3*1;4_1", 1, lookup), std::invalid_argument);
}

} // namespace
} // namespace brumbix
