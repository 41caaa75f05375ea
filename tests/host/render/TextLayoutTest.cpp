/*
 * Lays out short texts with real fonts and checks breaking, alignment, best fit, truncation,
 * borrowed characters and scale. ParseRichText makes styled characters, TextLayout places them in
 * a box, and the glyphs come from a GlyphCache on top of a FontLibrary. Many checks compare one
 * layout with another, because exact widths depend on the font files.
 */
#include "host/render/TextLayout.h"

#include "host/render/FontLibrary.h"
#include "host/render/GlyphCache.h"

#include <gtest/gtest.h>

namespace brumbix::host {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    std::vector<StyledChar> Chars(const char* text) {
        std::vector<StyledChar> chars;
        ParseRichText(text, true, chars);
        return chars;
    }
    // Width and height are in canvas units; scale says how many pixels one unit gets when the
    // glyphs are drawn.
    TextBlock Place(const char* text, TextStyle style, float width, float height, float scale = 1.0f) {
        TextBlock block;
        m_Layout.Place(Chars(text), style, width, height, scale, block);
        return block;
    }

    // The order of these three matters: each is built from the one above it, and they are
    // destroyed in reverse.
    FontLibrary m_Fonts;
    GlyphCache m_Glyphs{m_Fonts};
    TextLayout m_Layout{m_Glyphs};
};

TEST_F(TextLayoutTest, LinesBreakAtSpacesAndBetweenCjkCharacters) {
    struct BreakCase {
        const char* text;
        float width;
        int lines;
    };
    TextStyle style;
    style.fontSize = 20;
    // At width 45 two CJK characters fit on a line, so eight of them need 8 / 2 = 4 lines. A
    // newline breaks even where there is room, and empty text has no line at all.
    for (const BreakCase& c :
         {BreakCase{"one two three", 1000, 1}, BreakCase{"one two three", 60, 3},
          BreakCase{"line\nbreak", 1000, 2}, BreakCase{"金币金币金币金币", 45, 4},
          BreakCase{"金币 and 金币", 45, 3}, BreakCase{"金币金币！", 45, 3}, BreakCase{"", 100, 0}}) {
        const TextBlock block = Place(c.text, style, c.width, 1000);
        EXPECT_EQ(block.lineCount, c.lines) << c.text << " in " << c.width;
        EXPECT_LE(block.width, std::max(c.width, 0.0f) + 0.01f) << c.text;
    }
    // A word longer than the line is cut where it overflows.
    const TextBlock cut = Place("unbreakableword", style, 40, 1000);
    EXPECT_GT(cut.lineCount, 2);
    EXPECT_LE(cut.width, 40.01f);
    style.wrap = false;
    // Without wrapping the width no longer breaks lines: the same text took three at this width
    // above.
    EXPECT_EQ(Place("one two three", style, 60, 1000).lineCount, 1);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInItsBox) {
    TextStyle style;
    style.fontSize = 20;
    // The default style puts the block at the top-left, which makes it the reference for the
    // shifts below.
    const TextBlock left = Place("Go", style, 300, 100);
    ASSERT_FALSE(left.glyphs.empty());
    style.alignment = TextAnchor::LowerRight;
    const TextBlock right = Place("Go", style, 300, 100);
    // Moved right by the room left on the line and down by the room below the line.
    EXPECT_NEAR(right.glyphs[0].x - left.glyphs[0].x, 300 - left.width, 1.0f);
    EXPECT_NEAR(right.glyphs[0].y - left.glyphs[0].y, 100 - left.height, 1.0f);
    style.alignment = TextAnchor::MiddleCenter;
    const TextBlock centre = Place("Go", style, 300, 100);
    EXPECT_NEAR(centre.glyphs[0].x - left.glyphs[0].x, (300 - left.width) / 2, 1.0f);
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
    TextStyle style;
    const auto text = Chars("a longer line of text that must wrap");
    const int roomy = m_Layout.BestFit(text, style, 2000, 2000, 1.0f, 10, 60);
    EXPECT_EQ(roomy, 60);
    const int tight = m_Layout.BestFit(text, style, 200, 100, 1.0f, 10, 60);
    EXPECT_LT(tight, 60);
    EXPECT_GE(tight, 10);
    float width = 0.0f;
    float height = 0.0f;
    // Both sides of the answer are measured: the size found fits into the height of 100 and the
    // next one does not. The check above that it is below 60 keeps that next size within the range
    // searched.
    style.fontSize = tight;
    m_Layout.Measure(text, style, 200, 1.0f, width, height);
    EXPECT_LE(height, 100.0f);
    style.fontSize = tight + 1;
    m_Layout.Measure(text, style, 200, 1.0f, width, height);
    EXPECT_GT(height, 100.0f);
    // Nothing fits: the smallest size.
    EXPECT_EQ(m_Layout.BestFit(text, TextStyle{}, 5, 5, 1.0f, 10, 60), 10);
}

TEST_F(TextLayoutTest, TruncationDropsLinesBelowTheBox) {
    TextStyle style;
    style.fontSize = 20;
    style.truncate = true;
    const TextBlock block = Place("one\ntwo\nthree", style, 500, 50);
    // The integer division counts whole lines only: a line skip of 24 would give 50 / 24 = 2, and
    // the third line is dropped, not cut through.
    EXPECT_EQ(block.lineCount, 50 / m_Glyphs.Line(0, 20).lineSkip);
}

TEST_F(TextLayoutTest, AFaceWithoutCjkBorrowsItsCharactersFromTheDefault) {
    const int latin = m_Fonts.FaceIndex("Latin");
    // Index 0 is the default face and also the answer for an unknown name, so 0 here would mean
    // that "Latin" was not found.
    ASSERT_NE(latin, 0);
    EXPECT_EQ(m_Fonts.FaceIndex("NoSuchFace"), 0);
    EXPECT_EQ(m_Fonts.FaceFor(latin, U'A'), latin);
    EXPECT_EQ(m_Fonts.FaceFor(latin, U'金'), 0);
    const Glyph& borrowed = m_Glyphs.Get(latin, 20, U'金');
    ASSERT_NE(borrowed.page, nullptr);
    // A borrowed character keeps the advance of the face that lends it.
    EXPECT_EQ(borrowed.advance, m_Glyphs.Get(0, 20, U'金').advance);
}

TEST_F(TextLayoutTest, GlyphsAreDrawnAtScreenSizeAndMeasuredInCanvasUnits) {
    TextStyle style;
    style.fontSize = 40;
    const TextBlock full = Place("W", style, 500, 500, 1.0f);
    // Size 40 at scale 0.5 is drawn about 20 pixels high. The source rectangle halves while the
    // width in canvas units stays, give or take the rounding to whole pixels.
    const TextBlock half = Place("W", style, 500, 500, 0.5f);
    ASSERT_EQ(full.glyphs.size(), 1u);
    ASSERT_EQ(half.glyphs.size(), 1u);
    // The same size in canvas units, from half as many pixels.
    EXPECT_NEAR(half.glyphs[0].width, full.glyphs[0].width, 2.0f);
    EXPECT_NEAR(half.glyphs[0].source.w * 2, full.glyphs[0].source.w, 2);
    // Characters and sizes are rasterised once.
    const std::size_t glyphs = m_Glyphs.GlyphCount();
    Place("WWW", style, 500, 500, 1.0f);
    EXPECT_EQ(m_Glyphs.GlyphCount(), glyphs);
}

} // namespace
} // namespace brumbix::host
