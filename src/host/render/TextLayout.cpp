/*
 * Turns styled characters into lines and then into placed glyph rectangles. BreakLines works in
 * whole pixels at the rasterised size and leaves its lines in m_Lines, which Measure and Place
 * read straight afterwards; each call overwrites the last result, so one instance cannot serve two
 * layouts at once. BestFit finds a font size by running Measure repeatedly. Box sizes are
 * multiplied by the scale on the way in and results divided by it on the way out, so the scale
 * must not be zero.
 */
#include "host/render/TextLayout.h"

#include "host/render/GlyphCache.h"
#include "host/render/UiTexture.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace brumbix::host {

namespace {

// U+3000, the full-width space, also lies in a range of BreaksAnywhere. BreakLines handles spaces
// after that test and overwrites its break, so the space is dropped at a break and does not start
// the next line.
bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

// Characters of scripts written without spaces, where a line may break before any of them.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Closing punctuation stays on the line of what it closes.
bool NoBreakBefore(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U",.!?;:)]}"
        U"\u2026\u3001\u3002\u3009\u300B\u300D\u300F\u3011\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F";
    // This only withholds a break opportunity. A line that has no other one is still split in
    // front of closing punctuation when it overflows.
    return kClosing.find(c) != std::u32string_view::npos;
}

// Column and Row rely on TextAnchor listing its values row by row, three to a row: MiddleRight is
// 5, which gives column 2 and row 1.
int Column(TextAnchor anchor) {
    return static_cast<int>(anchor) % 3;
}

int Row(TextAnchor anchor) {
    return static_cast<int>(anchor) / 3;
}

} // namespace

// Size 32 at scale 1.5 gives 48 pixels. A tiny size that rounds to 0 is raised to 1.
int TextLayout::PixelSize(const TextStyle& style, float scale) const {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(style.fontSize) * scale)));
}

// Greedy breaking into half-open ranges [begin, end) of text. With advances of 10 and maxWidth 35,
// "ab cd" notes a break at the space (width 20), overflows at 'c' (30 + 10), and yields {0, 2, 20}
// and {3, 5, 20}.
void TextLayout::BreakLines(const std::vector<StyledChar>& text, const TextStyle& style, int pixelSize,
                            float maxWidth) {
    m_Lines.clear();
    const bool wrap = style.wrap && maxWidth > 0.0f;
    std::size_t begin = 0;
    int width = 0;
    // The last place the line may break: the end of the line there, where the next one starts, its width.
    std::size_t breakEnd = 0;
    std::size_t breakNext = 0;
    int breakWidth = 0;
    bool canBreak = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i].character;
        if (c == '\n') {
            m_Lines.push_back({begin, i, width});
            begin = i + 1;
            width = 0;
            // A break noted before the newline belongs to the finished line; using it later would
            // move begin backwards.
            canBreak = false;
            continue;
        }
        const int advance = m_Glyphs.Advance(style.face, pixelSize, c);
        // Scripts without spaces may break before any character, and after one.
        if (i > begin && !IsSpace(text[i - 1].character) && !NoBreakBefore(c) &&
            (BreaksAnywhere(c) || BreaksAnywhere(text[i - 1].character))) {
            // No character is dropped here, so the line ends where the next one starts. Noting
            // this before the overflow test lets the line break right in front of the character
            // that overflows.
            breakEnd = i;
            breakNext = i;
            breakWidth = width;
            canBreak = true;
        }
        // Spaces never overflow a line, so trailing ones may run past the edge. The i > begin test
        // gives a character wider than the box a line of its own instead of an endless row of
        // empty ones.
        if (wrap && !IsSpace(c) && i > begin && static_cast<float>(width + advance) > maxWidth) {
            if (canBreak) {
                m_Lines.push_back({begin, breakEnd, breakWidth});
                begin = breakNext;
                width = 0;
                // Measures the characters carried over to the new line; the current one is added
                // at the end of the loop body.
                for (std::size_t j = begin; j < i; ++j) {
                    width += m_Glyphs.Advance(style.face, pixelSize, text[j].character);
                }
            } else {
                m_Lines.push_back({begin, i, width});
                begin = i;
                width = 0;
            }
            canBreak = false;
        }
        if (IsSpace(c)) {
            // A break here drops the space itself.
            breakEnd = i;
            breakNext = i + 1;
            breakWidth = width;
            // A space that starts a line is no break, as breaking there would leave an empty line.
            canBreak = i > begin;
        }
        width += advance;
    }
    // The last line has no newline to close it. Empty text, or text ending in a newline, therefore
    // gets an empty line here.
    m_Lines.push_back({begin, text.size(), width});
}

void TextLayout::Measure(const std::vector<StyledChar>& text, const TextStyle& style, float boxWidth,
                         float scale, float& width, float& height) {
    const int pixelSize = PixelSize(style, scale);
    BreakLines(text, style, pixelSize, boxWidth * scale);
    int widest = 0;
    for (const Line& line : m_Lines) {
        widest = std::max(widest, line.width);
    }
    const float lineHeight =
        static_cast<float>(m_Glyphs.Line(style.face, pixelSize).lineSkip) * style.lineSpacing;
    width = static_cast<float>(widest) / scale;
    // BreakLines yields one line even for empty text, so the zero height needs its own case.
    height = text.empty() ? 0.0f : lineHeight * static_cast<float>(m_Lines.size()) / scale;
}

// Binary search, which takes for granted that sizes below a fitting one fit too. For 10 to 20 with
// 14 the largest fit, it tries 15, 12, 13 and 14.
int TextLayout::BestFit(const std::vector<StyledChar>& text, TextStyle style, float boxWidth, float boxHeight,
                        float scale, int minSize, int maxSize) {
    minSize = std::max(1, minSize);
    maxSize = std::max(minSize, maxSize);
    int low = minSize;
    int high = maxSize;
    int best = minSize;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        style.fontSize = middle;
        float width = 0.0f;
        float height = 0.0f;
        Measure(text, style, boxWidth, scale, width, height);
        // Wrapped text is judged by height alone, since its lines were already broken at the box
        // width. The 0.01 absorbs float rounding.
        const bool fits = height <= boxHeight + 0.01f && (style.wrap || width <= boxWidth + 0.01f);
        if (fits) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

void TextLayout::Place(const std::vector<StyledChar>& text, const TextStyle& style, float boxWidth,
                       float boxHeight, float scale, TextBlock& out) {
    out.glyphs.clear();
    out.width = 0.0f;
    out.height = 0.0f;
    out.lineCount = 0;
    if (text.empty()) {
        return;
    }
    const int pixelSize = PixelSize(style, scale);
    BreakLines(text, style, pixelSize, boxWidth * scale);
    const float lineHeight =
        static_cast<float>(m_Glyphs.Line(style.face, pixelSize).lineSkip) * style.lineSpacing;
    const float boxWidthPx = boxWidth * scale;
    const float boxHeightPx = boxHeight * scale;
    std::size_t kept = m_Lines.size();
    if (style.truncate) {
        // Only whole lines are kept: 100 pixels at a line height of 30 hold 3. A box lower than
        // one line keeps none.
        kept = static_cast<std::size_t>(std::max(0.0f, std::floor((boxHeightPx + 0.01f) / lineHeight)));
        kept = std::min(kept, m_Lines.size());
    }
    // Alignment uses the kept lines only. Without truncation the block may be taller than the box
    // and top turns negative: 90 in 60, centred, starts at -15.
    const float blockHeight = lineHeight * static_cast<float>(kept);
    float top = 0.0f;
    if (Row(style.alignment) == 1) {
        top = (boxHeightPx - blockHeight) * 0.5f;
    } else if (Row(style.alignment) == 2) {
        top = boxHeightPx - blockHeight;
    }
    int widest = 0;
    for (std::size_t l = 0; l < kept; ++l) {
        const Line& line = m_Lines[l];
        widest = std::max(widest, line.width);
        float pen = 0.0f;
        if (Column(style.alignment) == 1) {
            pen = std::round((boxWidthPx - static_cast<float>(line.width)) * 0.5f);
        } else if (Column(style.alignment) == 2) {
            pen = boxWidthPx - static_cast<float>(line.width);
        }
        // Rounded from the exact position each time, so errors do not add up: a line height of
        // 30.4 gives tops of 0, 30, 61 and 91.
        const float lineTop = std::round(top + lineHeight * static_cast<float>(l));
        char32_t previous = 0;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const StyledChar& c = text[i];
            if (previous != 0) {
                pen += static_cast<float>(m_Glyphs.Kerning(style.face, pixelSize, previous, c.character));
            }
            const Glyph& glyph = m_Glyphs.Get(style.face, pixelSize, c.character);
            // A glyph without a page draws nothing but still moves the pen.
            if (glyph.page != nullptr) {
                PlacedGlyph placed;
                placed.page = glyph.page;
                placed.source = glyph.source;
                placed.x = (pen + static_cast<float>(glyph.offsetX)) / scale;
                placed.y = (lineTop + static_cast<float>(glyph.offsetY)) / scale;
                placed.width = static_cast<float>(glyph.source.w) / scale;
                placed.height = static_cast<float>(glyph.source.h) / scale;
                const auto pageW = static_cast<float>(glyph.page->Width());
                const auto pageH = static_cast<float>(glyph.page->Height());
                placed.u0 = static_cast<float>(glyph.source.x) / pageW;
                placed.v0 = static_cast<float>(glyph.source.y) / pageH;
                placed.u1 = static_cast<float>(glyph.source.x + glyph.source.w) / pageW;
                placed.v1 = static_cast<float>(glyph.source.y + glyph.source.h) / pageH;
                placed.rgba = c.rgba;
                placed.tinted = c.tinted;
                out.glyphs.push_back(placed);
            }
            pen += static_cast<float>(glyph.advance);
            previous = c.character;
        }
    }
    out.width = static_cast<float>(widest) / scale;
    out.height = blockHeight / scale;
    out.lineCount = static_cast<int>(kept);
}

} // namespace brumbix::host
