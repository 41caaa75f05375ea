#pragma once

#include "host/render/ShelfPacker.h"

#include <SDL.h>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <unordered_map>
#include <vector>

namespace brumbix::host {

class FontLibrary;
class UiTexture;

// One character at one pixel size, rasterised white on transparent into a page that text tints.
struct Glyph {
    const UiTexture* page = nullptr; // null for a character with nothing to draw (a space)
    SDL_Rect source{};
    int offsetX = 0; // from the pen position
    int offsetY = 0; // from the top of the line, downwards
    int advance = 0;
};

// Pixel metrics of a face at one size.
struct LineMetrics {
    int ascent = 0;
    int descent = 0; // negative: below the baseline
    int lineSkip = 0;
};

// Rasterises each character once per face and size into shared pages. Entries stay as long as the
// cache; pages change (and their revision with them) only when a character is met for the first time.
class GlyphCache {
public:
    static constexpr int kPageSize = 1024;

    explicit GlyphCache(FontLibrary& fonts);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    FontLibrary& Fonts() { return m_Fonts; }
    // The glyph of the character in `face` (or the first face that has it) at `pixelSize`.
    const Glyph& Get(int face, int pixelSize, char32_t character);
    // How far the pen moves past the character, without rasterising it (for measuring).
    int Advance(int face, int pixelSize, char32_t character);
    LineMetrics Line(int face, int pixelSize);
    // The kerning between two characters of the same face, in pixels.
    int Kerning(int face, int pixelSize, char32_t previous, char32_t character);

    std::size_t GlyphCount() const { return m_Glyphs.size(); }
    std::size_t PageCount() const { return m_Pages.size(); }
    // Unique per cache, so that laid-out text can tell that its glyphs came from another one.
    std::uint64_t Id() const { return m_Id; }

private:
    struct Page {
        std::shared_ptr<UiTexture> texture;
        ShelfPacker packer;
    };

    Glyph Rasterise(int face, int pixelSize, char32_t character);
    bool Store(SDL_Surface* pixels, const SDL_Rect& area, Glyph& glyph);

    FontLibrary& m_Fonts;
    // Entries are never erased, so they come from one block taken up front: a character met for the
    // first time in a frame costs no heap allocation. Declared before the maps that use it.
    std::pmr::monotonic_buffer_resource m_Storage;
    std::pmr::unordered_map<std::uint64_t, Glyph> m_Glyphs;
    std::pmr::unordered_map<std::uint64_t, int> m_Advances;
    // Kept so that laying text out again sets no opened copy of a face to another size.
    std::pmr::unordered_map<std::uint64_t, LineMetrics> m_Lines;
    std::vector<Page> m_Pages;
    std::uint64_t m_Id;
};

} // namespace brumbix::host
