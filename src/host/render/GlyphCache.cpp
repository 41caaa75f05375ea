/*
 * Finds the glyph for a character, face and size in a map and rasterises it on a miss. Get goes
 * through Rasterise, which picks a face that has the character, draws it with SDL_ttf, trims it
 * and hands it to Store, which copies it into the newest page. Advance looks in the glyph map and
 * then in a map of its own, so measuring text does not rasterise. The maps and pages change
 * without a lock, so a cache must not be used from two threads at once.
 */
#include "host/render/GlyphCache.h"

#include "host/render/FontLibrary.h"
#include "host/render/UiTexture.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <atomic>

namespace brumbix::host {

namespace {

// The character fills bits 0 to 20, the size starts at bit 21 and the face at bit 32. The size
// thus has 11 bits and must stay below 2048, or it would run into the face; callers clamp it
// first. Face 1, size 2 and 'A' (0x41) give 0x100400041.
std::uint64_t Key(int face, int pixelSize, char32_t character) {
    return (static_cast<std::uint64_t>(face) << 32) | (static_cast<std::uint64_t>(pixelSize) << 21) |
           static_cast<std::uint64_t>(character & 0x1FFFFF);
}

std::uint64_t NextCacheId() {
    static std::atomic<std::uint64_t> s_Next{1};
    // Relaxed order is enough, since only the number's uniqueness matters.
    return s_Next.fetch_add(1, std::memory_order_relaxed);
}

// The smallest rectangle holding every pixel that is not fully transparent; empty when there is none.
SDL_Rect Opaque(const SDL_Surface& surface) {
    // The bounds start inside out, so the first visible pixel sets all four, and maxX still at -1
    // means none was found.
    int minX = surface.w, minY = surface.h, maxX = -1, maxY = -1;
    for (int y = 0; y < surface.h; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond w * 4.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            // Alpha is the top byte only in ARGB8888, so the surface must already be in that
            // format.
            if ((row[x] >> 24) != 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX < 0) {
        return {0, 0, 0, 0};
    }
    // Both ends are inclusive: columns 3 to 7 make a width of 5.
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

} // namespace

namespace {

// Room for a few thousand glyphs, advances and line metrics with their buckets before the block has to grow.
constexpr std::size_t kStorageBytes = 512 * 1024;
constexpr std::size_t kReservedEntries = 2048;
constexpr std::size_t kReservedLines = 64;

} // namespace

GlyphCache::GlyphCache(FontLibrary& fonts)
    : m_Fonts(fonts), m_Storage(kStorageBytes), m_Glyphs(&m_Storage), m_Advances(&m_Storage),
      m_Lines(&m_Storage), m_Id(NextCacheId()) {
    // A monotonic resource does not reuse freed memory, so each later rehash would leave its old
    // bucket array behind in the block.
    m_Glyphs.reserve(kReservedEntries);
    m_Advances.reserve(kReservedEntries);
    m_Lines.reserve(kReservedLines);
}

GlyphCache::~GlyphCache() = default;

const Glyph& GlyphCache::Get(int face, int pixelSize, char32_t character) {
    // Clamping before the key is made lets sizes 512 and 600 share one entry.
    pixelSize = std::clamp(pixelSize, 1, FontLibrary::kMaxPixelSize);
    const std::uint64_t key = Key(face, pixelSize, character);
    if (auto found = m_Glyphs.find(key); found != m_Glyphs.end()) {
        return found->second;
    }
    // The returned reference survives later insertions, because unordered_map does not move its
    // elements when it grows.
    return m_Glyphs.emplace(key, Rasterise(face, pixelSize, character)).first->second;
}

int GlyphCache::Advance(int face, int pixelSize, char32_t character) {
    pixelSize = std::clamp(pixelSize, 1, FontLibrary::kMaxPixelSize);
    const std::uint64_t key = Key(face, pixelSize, character);
    if (auto found = m_Glyphs.find(key); found != m_Glyphs.end()) {
        return found->second.advance;
    }
    if (auto found = m_Advances.find(key); found != m_Advances.end()) {
        return found->second;
    }
    int advance = 0;
    // The same bounds as in Rasterise, so control characters measure as zero wide too.
    if (character >= 0x20 && character != 0x7F) {
        const int from = m_Fonts.FaceFor(face, character);
        advance = m_Fonts.Advance(from < 0 ? face : from, pixelSize, character);
    }
    m_Advances.emplace(key, advance);
    return advance;
}

LineMetrics GlyphCache::Line(int face, int pixelSize) {
    // Character 0 fills the unused part of the key; lines have their own map, so it cannot clash
    // with a glyph.
    const std::uint64_t key = Key(face, std::clamp(pixelSize, 1, FontLibrary::kMaxPixelSize), 0);
    if (auto found = m_Lines.find(key); found != m_Lines.end()) {
        return found->second;
    }
    TTF_Font* font = m_Fonts.Font(face, pixelSize);
    if (font == nullptr) {
        return {pixelSize, 0, pixelSize};
    }
    const LineMetrics line{TTF_FontAscent(font), TTF_FontDescent(font), TTF_FontLineSkip(font)};
    m_Lines.emplace(key, line);
    return line;
}

int GlyphCache::Kerning(int face, int pixelSize, char32_t previous, char32_t character) {
    return m_Fonts.Kerning(face, pixelSize, previous, character);
}

Glyph GlyphCache::Rasterise(int face, int pixelSize, char32_t character) {
    Glyph glyph;
    if (character < 0x20 || character == 0x7F) {
        return glyph; // control characters take no room
    }
    int from = m_Fonts.FaceFor(face, character);
    if (from < 0) {
        from = face; // nobody has it: the face's own "missing" box
    }
    // The pointer keeps its size only until the next Font call for the same face. The Line call
    // below is made only when `face` differs from `from`, so it does not disturb this font.
    TTF_Font* font = m_Fonts.Font(from, pixelSize);
    if (font == nullptr) {
        return glyph;
    }
    // The same width measuring gives; asking the renderer for it would hint the glyph once more.
    glyph.advance = m_Fonts.Advance(from, pixelSize, character);
    SDL_Surface* pixels =
        TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(character), SDL_Color{255, 255, 255, 255});
    if (pixels == nullptr) {
        return glyph;
    }
    if (pixels->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(pixels);
        pixels = converted;
        if (pixels == nullptr) {
            return glyph;
        }
    }
    const SDL_Rect area = Opaque(*pixels);
    // With nothing visible or no place on a page, the page stays null but the advance is kept, so
    // the text keeps its spacing.
    if (area.w > 0 && Store(pixels, area, glyph)) {
        // A character from another face sits on this face's baseline.
        const int shift = from == face ? 0 : Line(face, pixelSize).ascent - TTF_FontAscent(font);
        glyph.offsetX = area.x;
        // Trimming removed area.y empty rows, which are added back here. With a line ascent of 20
        // and a fallback ascent of 17, the glyph also moves down 3 pixels.
        glyph.offsetY = area.y + shift;
    }
    SDL_FreeSurface(pixels);
    return glyph;
}

bool GlyphCache::Store(SDL_Surface* pixels, const SDL_Rect& area, Glyph& glyph) {
    std::optional<ShelfPacker::Place> place;
    Page* page = m_Pages.empty() ? nullptr : &m_Pages.back();
    if (page != nullptr) {
        place = page->packer.Insert(area.w, area.h);
    }
    // Only the last page is tried; room left on earlier pages is not looked at again.
    if (!place) {
        auto texture = UiTexture::Blank(kPageSize, kPageSize);
        if (!texture) {
            return false;
        }
        m_Pages.push_back(Page{std::move(texture), ShelfPacker(kPageSize, kPageSize, 1)});
        // Growing the vector may move the pages, so the pointer is taken anew. The textures are
        // held by shared_ptr and stay put, which keeps the page pointers in older glyphs valid.
        page = &m_Pages.back();
        place = page->packer.Insert(area.w, area.h);
        if (!place) {
            return false; // larger than a page
        }
    }
    SDL_Rect source = area;
    SDL_Rect target{place->x, place->y, area.w, area.h};
    // Without blending, the blit copies colour and alpha as they are instead of mixing them with
    // the page.
    SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(pixels, &source, page->texture->Surface(), &target);
    page->texture->MarkChanged();
    glyph.page = page->texture.get();
    glyph.source = {place->x, place->y, area.w, area.h};
    return true;
}

} // namespace brumbix::host
