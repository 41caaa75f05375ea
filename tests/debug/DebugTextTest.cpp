/*
 * Covers the text helpers behind the debug windows: markup parsing, repair and cutting of outside
 * text, time patterns, short information texts, and the sorting and summary of memory samples.
 * Most checks are exact strings at the edge of a rule, so a change of rounding, padding or
 * punctuation fails here.
 */
#include "debug/DebugText.h"

#include "debug/InformationWindows.h"
#include "debug/RuntimeMemoryInformationWindow.h"
#include "host/CivilTime.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

TEST(DebugTextTest, MarkupSplitsIntoSpansAndBrokenTagsStayText) {
    // Only the presence of a colour is compared in the table; the colour value itself is checked
    // after the loop.
    struct Span {
        std::string text;
        bool bold;
        bool colored;
    };
    struct Case {
        const char* markup;
        std::vector<Span> spans;
    };
    // Tags that cannot be understood stay in the text: a bad colour, an unknown tag, or a closing
    // tag with nothing open. An unclosed bold tag runs to the end, and empty markup gives no spans
    // at all.
    const Case cases[] = {
        {"<b>DEBUGGER</b>", {{"DEBUGGER", true, false}}},
        {"a <color=#ff0000ff>red</color> b",
         {{"a ", false, false}, {"red", false, true}, {" b", false, false}}},
        {"<color=yellow><b>x</b></color>", {{"x", true, true}}},
        {"<color=#zz>no</color>", {{"<color=#zz>no</color>", false, false}}},
        {"%s %n {0} </b> <i>", {{"%s %n {0} </b> <i>", false, false}}},
        {"<b>open", {{"open", true, false}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        const std::vector<RichSpan> spans = ParseRichText(c.markup);
        // This must be fatal, since the loop below indexes both lists by the same counter.
        ASSERT_EQ(spans.size(), c.spans.size());
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].text, c.spans[i].text);
            EXPECT_EQ(spans[i].bold, c.spans[i].bold);
            EXPECT_EQ(spans[i].colored, c.spans[i].colored);
        }
    }
    // The hex pairs are read in the order red, green, blue, alpha: eb is 14 * 16 + 11 = 235. HexOf
    // goes the other way, so 178 becomes b2.
    EXPECT_EQ(ParseRichText("<color=#ffeb04ff>w</color>")[0].color, (DebugColor{255, 235, 4, 255}));
    EXPECT_EQ(HexOf({178, 51, 51, 255}), "b23333ff");
}

TEST(DebugTextTest, OutsideTextIsMadeValidAndCutOnACharacter) {
    EXPECT_EQ(SafeText("plain", 100), "plain");
    // Each bad byte is replaced by its own U+FFFD, the three bytes EF BF BD, so two bad bytes give
    // two marks.
    EXPECT_EQ(SafeText("bad \xff\xfe byte", 100), "bad \xEF\xBF\xBD\xEF\xBF\xBD byte");
    EXPECT_EQ(SafeText("\xE4\xBD", 100), "\xEF\xBF\xBD\xEF\xBF\xBD"); // a cut character
    EXPECT_EQ(SafeText("\xC0\xAF", 100), "\xEF\xBF\xBD\xEF\xBF\xBD"); // overlong
    // Three-byte characters are never split by the cut.
    const std::string chinese = "\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97";
    // Two characters fill 6 bytes and a third would need 9, so a limit of 7 cuts after 6. The dots
    // come on top of the limit, which is why the next check allows 2048 + 3 = 2051.
    EXPECT_EQ(SafeText(chinese, 7), "\xE4\xB8\xAD\xE6\x96\x87...");
    EXPECT_LE(SafeText(std::string(100000, 'x'), 2048).size(), 2051u);
}

TEST(DebugTextTest, TimesFollowTheirPattern) {
    // The single-digit month, hour, minute and second show that the patterns pad with zeros.
    const std::int64_t ticks = host::FromCivil(2026, 3, 10, 9, 5, 7, 123 * host::kTicksPerMillisecond);
    EXPECT_EQ(FormatTicks(ticks, "[HH:mm:ss.fff] "), "[09:05:07.123] ");
    EXPECT_EQ(FormatTicks(ticks, "yyyy-MM-dd HH:mm:ss"), "2026-03-10 09:05:07");
}

TEST(DebugTextTest, InformationTextsAtTheirEdges) {
    EXPECT_EQ(InfoText::Battery(-1.0f), "Unavailable");
    EXPECT_EQ(InfoText::Battery(0.5f), "50%");
    EXPECT_EQ(InfoText::SleepTimeout(-1), "Never Sleep");
    EXPECT_EQ(InfoText::SleepTimeout(-2), "System Setting");
    EXPECT_EQ(InfoText::SleepTimeout(30), "30");
    EXPECT_EQ(InfoText::TimeScale(0.0f), "0 [Pause]");
    EXPECT_EQ(InfoText::TimeScale(0.5f), "0.5 [Slower]");
    EXPECT_EQ(InfoText::TimeScale(1.0f), "1 [Normal]");
    EXPECT_EQ(InfoText::TimeScale(2.0f), "2 [Faster]");
    EXPECT_EQ(InfoText::Join({}), "");
    EXPECT_EQ(InfoText::Join({"a", "b"}), "a; b");
    // 2.25 is exact in binary and lies halfway between 2.2 and 2.3; the expected text takes the
    // even digit.
    EXPECT_EQ(InfoText::Vec3(1.0f, 2.25f, -3.0f), "(1.0, 2.2, -3.0)");
}

TEST(DebugTextTest, MemorySamplesSortLargestFirstAndMarkDuplicates) {
    // The units step by 1024: 1023 is still in bytes, and 1536 / 1024 gives 1.50 KB.
    EXPECT_EQ(RuntimeMemoryInformationWindow::GetSizeString(1023), "1023 Bytes");
    EXPECT_EQ(RuntimeMemoryInformationWindow::GetSizeString(1536), "1.50 KB");
    EXPECT_EQ(RuntimeMemoryInformationWindow::GetSizeString(3 * 1048576), "3.00 MB");
    EXPECT_EQ(RuntimeMemoryInformationWindow::GetSizeString(1073741824), "1.00 GB");

    RuntimeMemoryInformationWindow textures(MemoryKind::Texture);
    EXPECT_FALSE(textures.HasSample());
    // The sampler returns 3 + 2 + 995 = 1000 entries, with the largest one near the middle so that
    // the order must come from sorting.
    textures.SetSampler([](MemoryKind) {
        std::vector<RuntimeMemoryInformationWindow::Sample> samples;
        for (int i = 0; i < 3; ++i) {
            samples.push_back({"Atlas", "Texture2D", 4096});
        }
        // This has the same size and type as the entry t9, which is 1 + 9 = 10, but another name,
        // so it must not count as a duplicate.
        samples.push_back({"Small", "Texture2D", 10});
        samples.push_back({"Big", "RenderTexture", 90000});
        for (int i = 0; i < 995; ++i) {
            samples.push_back({"t" + std::to_string(i), "Texture2D", 1 + i});
        }
        return samples;
    });
    textures.TakeSample();
    ASSERT_TRUE(textures.HasSample());
    const auto& samples = textures.Samples();
    ASSERT_EQ(samples.size(), 1000u);
    EXPECT_EQ(samples[0].Name, "Big");
    EXPECT_EQ(samples[1].Name, "Atlas");
    // The first of the three equal entries counts as the original and the other two as duplicates:
    // 2 * 4096 = 8192 bytes, shown as 8.00 KB.
    EXPECT_FALSE(samples[1].Highlight);
    EXPECT_TRUE(samples[2].Highlight);
    EXPECT_TRUE(samples[3].Highlight);
    EXPECT_EQ(textures.DuplicateSampleCount(), 2);
    EXPECT_EQ(textures.DuplicateSampleSize(), 8192);
    EXPECT_NE(textures.Summary().find("<b>1000 Textures ("), std::string::npos);
    EXPECT_NE(textures.Summary().find("while 2 Textures (8.00 KB) might be duplicated.</b>"),
              std::string::npos);
}

} // namespace
} // namespace brumbix::test
