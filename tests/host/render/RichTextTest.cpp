/*
 * Checks marked-up text as a stripped string, as a length, as styled characters and as prefixes
 * that keep their tags. Lengths and counts are in shown characters, so neither tags nor the extra
 * bytes of UTF-8 add to them.
 */
#include "host/render/RichText.h"

#include <gtest/gtest.h>
#include <string>

namespace brumbix::host {
namespace {

// For "金币 100" the length is 6, although the text takes 10 bytes.
struct RichCase {
    const char* text;
    const char* shown;
    std::size_t length;
};

class RichTextTest : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextTest, TagsAreTakenOutAndTheRestIsShown) {
    const RichCase& c = GetParam();
    EXPECT_EQ(StripRichText(c.text), c.shown);
    EXPECT_EQ(VisibleLength(c.text), c.length);
}

// An opening tag with a bad value stays visible, but a closing tag is taken out even when nothing
// was opened: "<color=red>x</color>" keeps 11 + 1 = 12 characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextTest,
    ::testing::Values(RichCase{"plain", "plain", 5}, RichCase{"<color=#F7A523>+{0}</color>", "+{0}", 4},
                      RichCase{"a<color=#00D8FF80>b<color=#FFB400>c</color>d</color>e", "abcde", 5},
                      RichCase{"<b>bold</b> <i>it</i> <size=40>big</size>", "bold it big", 11},
                      RichCase{"金币 <color=#FF0000>100</color>", "金币 100", 6},
                      // Not tags, or not well formed: shown as written.
                      RichCase{"<colour=#FF0000>x", "<colour=#FF0000>x", 17},
                      RichCase{"<color=red>x</color>", "<color=red>x", 12}, RichCase{"a < b", "a < b", 5},
                      RichCase{"<size=4x>y", "<size=4x>y", 10}, RichCase{"</color>z", "z", 1}));

TEST(RichTextParseTest, ColoursFollowTheirTagsAndBadBytesAreReplaced) {
    std::vector<StyledChar> chars;
    ParseRichText("a<color=#102030>b<color=#405060AA>c</color>d</color>e", true, chars);
    ASSERT_EQ(chars.size(), 5u);
    EXPECT_FALSE(chars[0].tinted);
    // Six digits get full alpha, so 102030 becomes 0x102030FF; eight digits bring their own.
    // Closing the inner tag brings back the outer colour, as chars[3] shows.
    EXPECT_EQ(chars[1].rgba, 0x102030FFu);
    EXPECT_EQ(chars[2].rgba, 0x405060AAu);
    EXPECT_EQ(chars[3].rgba, 0x102030FFu);
    EXPECT_FALSE(chars[4].tinted);
    // With rich text off, tags are characters like any other.
    ParseRichText("<b>", false, chars);
    // Three and not eight: the parser replaces what the vector held from the call before.
    EXPECT_EQ(chars.size(), 3u);
    // A cut-off sequence, a stray continuation byte, an overlong form and a surrogate.
    ParseRichText("\xE4\xB8"
                  "a"
                  "\x80"
                  "\xC0\xAF"
                  "\xED\xA0\x80"
                  "\xE9\x87\x91",
                  true, chars);
    std::u32string decoded;
    for (const StyledChar& c : chars) {
        decoded += c.character;
    }
    // The cut-off sequence gives one replacement for each of its two bytes. The stray byte, the
    // overlong pair and the three-byte surrogate give one each, and the characters after them
    // survive.
    EXPECT_EQ(decoded, U"\uFFFD\uFFFDa\uFFFD\uFFFD\uFFFD\u91D1");
}

TEST(RichTextParseTest, PrefixesOfTheShownTextKeepTheirTags) {
    const std::string text = "<color=#F7A523>+12</color> coins";
    struct PrefixCase {
        std::size_t count;
        const char* prefix;
    };
    // Opening tags come along before the first character, even for a count of 0. A closing tag
    // comes only with the next shown character: 3 stops before it, 4 takes it and the space.
    for (const PrefixCase& c :
         {PrefixCase{0, "<color=#F7A523>"}, PrefixCase{1, "<color=#F7A523>+"},
          PrefixCase{3, "<color=#F7A523>+12"}, PrefixCase{4, "<color=#F7A523>+12</color> "},
          PrefixCase{99, "<color=#F7A523>+12</color> coins"}}) {
        EXPECT_EQ(VisiblePrefix(text, c.count), c.prefix) << c.count;
        // The text shows 9 characters, "+12 coins", so a count of 99 ends there.
        EXPECT_EQ(VisibleLength(VisiblePrefix(text, c.count)), std::min<std::size_t>(c.count, 9)) << c.count;
    }
}

} // namespace
} // namespace brumbix::host
