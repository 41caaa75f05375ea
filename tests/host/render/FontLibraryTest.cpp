#include "host/render/FontLibrary.h"

#include "support/LogCapture.h"

#include <SDL_ttf.h>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace brumbix::host {
namespace {

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    if (a == nullptr || b == nullptr) {
        return a == b;
    }
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) {
        return false;
    }
    const auto rowBytes = static_cast<std::size_t>(a->w) * a->format->BytesPerPixel;
    for (int y = 0; y < a->h; ++y) {
        if (std::memcmp(static_cast<const char*>(a->pixels) + static_cast<std::ptrdiff_t>(y) * a->pitch,
                        static_cast<const char*>(b->pixels) + static_cast<std::ptrdiff_t>(y) * b->pitch,
                        rowBytes) != 0) {
            return false;
        }
    }
    return true;
}

// A face of the library set to one size after another must give what a face opened at that size alone
// gives: pixels, advances, kerning and line metrics. More sizes than the library keeps open take turns,
// so its copies change size many times on the way.
TEST(FontLibraryTest, SizesTakingTurnsGiveWhatAFaceOpenedAtEachSizeGives) {
    ASSERT_EQ(TTF_Init(), 0);
    FontLibrary fonts;
    const std::u32string characters = U"AVTo金币！ g1%";
    const int sizes[] = {20, 13, 48, 13, 9, 31, 20, 64, 17, 11, 48, 26, 9, 20, 37, 13};
    for (const char* file : {FontLibrary::kDefaultFile, FontLibrary::kLatinFile}) {
        const int face = std::string(file) == FontLibrary::kDefaultFile ? fonts.FaceIndex("Default")
                                                                        : fonts.FaceIndex("Latin");
        std::map<int, TTF_Font*> alone;
        for (const int size : sizes) {
            if (!alone.contains(size)) {
                alone[size] = TTF_OpenFont(file, size);
                ASSERT_NE(alone[size], nullptr) << file;
            }
        }
        for (const int size : sizes) {
            TTF_Font* expected = alone[size];
            char32_t previous = U'W';
            for (const char32_t c : characters) {
                SCOPED_TRACE(std::string(file) + " size " + std::to_string(size) + " character " +
                             std::to_string(static_cast<unsigned>(c)));
                int advance = 0;
                ASSERT_EQ(TTF_GlyphMetrics32(expected, c, nullptr, nullptr, nullptr, nullptr, &advance), 0);
                EXPECT_EQ(fonts.Advance(face, size, c), advance);
                EXPECT_EQ(fonts.Kerning(face, size, previous, c),
                          TTF_GetFontKerningSizeGlyphs32(expected, previous, c));
                previous = c;
                TTF_Font* font = fonts.Font(face, size);
                ASSERT_NE(font, nullptr);
                EXPECT_EQ(TTF_FontAscent(font), TTF_FontAscent(expected));
                EXPECT_EQ(TTF_FontDescent(font), TTF_FontDescent(expected));
                EXPECT_EQ(TTF_FontLineSkip(font), TTF_FontLineSkip(expected));
                SDL_Surface* drawn = TTF_RenderGlyph32_Blended(font, c, SDL_Color{255, 255, 255, 255});
                SDL_Surface* wanted = TTF_RenderGlyph32_Blended(expected, c, SDL_Color{255, 255, 255, 255});
                EXPECT_TRUE(SamePixels(drawn, wanted));
                SDL_FreeSurface(drawn);
                SDL_FreeSurface(wanted);
            }
        }
        for (auto& [size, font] : alone) {
            TTF_CloseFont(font);
        }
    }
    // Nothing in either face, so nobody has it; the Latin face borrows CJK from the default.
    EXPECT_EQ(fonts.FaceFor(fonts.FaceIndex("Latin"), U'\U0010FFF0'), -1);
    EXPECT_EQ(fonts.FaceFor(fonts.FaceIndex("Latin"), U'币'), fonts.FaceIndex("Default"));
    TTF_Quit();
}

TEST(FontLibraryTest, AFaceWhoseFileIsMissingMeasuresNothingAndSaysSoOnce) {
    test::LogCapture log;
    FontLibrary fonts;
    const int face = fonts.SetFace("Gone", "/nonexistent/font.ttf");
    EXPECT_EQ(fonts.Font(face, 20), nullptr);
    EXPECT_EQ(fonts.Advance(face, 20, U'A'), 0);
    EXPECT_EQ(fonts.Kerning(face, 20, U'A', U'V'), 0);
    EXPECT_EQ(fonts.Font(face, 24), nullptr);
    // A face that cannot answer is passed over for the ones that can.
    EXPECT_EQ(fonts.FaceFor(face, U'A'), fonts.FaceIndex("Default"));
    EXPECT_EQ(log.Texts(ConsoleLevel::Error).size(), 1u);
}

} // namespace
} // namespace brumbix::host
