#pragma once

#include "host/render/RichText.h"

#include <SDL.h>
#include <cstdint>
#include <vector>

namespace brumbix::host {

class GlyphCache;
class UiTexture;

// Where text sits in its box: a row (upper, middle, lower) and a column (left, centre, right).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextStyle {
    int face = 0;
    int fontSize = 32;        // canvas units
    float lineSpacing = 1.0f; // times the face's line height
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;      // break lines that are wider than the box
    bool truncate = false; // drop lines that do not fit the box's height
};

// One glyph placed in its box: canvas units from the box's top-left corner, y downwards.
struct PlacedGlyph {
    const UiTexture* page = nullptr;
    SDL_Rect source{};
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float u0 = 0.0f; // the source as texture coordinates of the page
    float v0 = 0.0f;
    float u1 = 0.0f;
    float v1 = 0.0f;
    std::uint32_t rgba = 0;
    bool tinted = false;
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    float width = 0.0f;  // of the widest line
    float height = 0.0f; // of every line kept
    int lineCount = 0;
};

// Lays text out in lines. Glyphs are rasterised at `scale` pixels per canvas unit, so that they stay
// sharp on any window; sizes and places come back in canvas units.
class TextLayout {
public:
    explicit TextLayout(GlyphCache& glyphs) : m_Glyphs(glyphs) {}

    // Lines, sizes and glyphs of the text in a box of that size.
    void Place(const std::vector<StyledChar>& text, const TextStyle& style, float boxWidth, float boxHeight,
               float scale, TextBlock& out);
    // The size of the text's block without placing glyphs: as wide as its widest line, with lines broken
    // at boxWidth when the style wraps.
    void Measure(const std::vector<StyledChar>& text, const TextStyle& style, float boxWidth, float scale,
                 float& width, float& height);
    // The largest font size in [minSize, maxSize] at which the text fits the box (the smallest when none).
    int BestFit(const std::vector<StyledChar>& text, TextStyle style, float boxWidth, float boxHeight,
                float scale, int minSize, int maxSize);

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        int width; // pixels
    };

    int PixelSize(const TextStyle& style, float scale) const;
    void BreakLines(const std::vector<StyledChar>& text, const TextStyle& style, int pixelSize,
                    float maxWidth);

    GlyphCache& m_Glyphs;
    std::vector<Line> m_Lines;
};

} // namespace brumbix::host
