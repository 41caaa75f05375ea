/*
 * Covers the way of a sprite from its source to its use: the border read out of an SVG's root
 * element, the packing of surfaces into one page with a JSON list of places, and the lookup by
 * name in an atlas folder. The first two parts work on data made in the tests. The last reads the
 * folder below BRUMBIX_BINARY_DIR and is skipped when no UI atlas is there.
 */
#include "host/render/AtlasBuilder.h"

#include "host/ui/AtlasFolder.h"

#include <SDL.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace brumbix::host {
namespace {

struct BorderCase {
    const char* svg;
    bool ok;
    SpriteBorder border;
};

class SvgBorderTest : public ::testing::TestWithParam<BorderCase> {};

TEST_P(SvgBorderTest, ReadsTheBorderOfTheRootElement) {
    const BorderCase& c = GetParam();
    const Result<SpriteBorder> border = ReadSvgBorder(c.svg);
    EXPECT_EQ(border.ok(), c.ok) << c.svg;
    // The value is read only when there is one. If a good case fails to parse, neither branch runs
    // and the comparison of ok() above reports it.
    if (c.ok && border) {
        EXPECT_EQ(border.value(), c.border) << c.svg;
    } else if (!c.ok) {
        EXPECT_FALSE(border.error().empty());
    }
}

// A border counts only on the root element: the second row has one on its rect and still succeeds,
// with a zero border. Otherwise it takes exactly four numbers, with no minus sign and no trailing
// letters.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgBorderTest,
    ::testing::Values(BorderCase{R"(<svg width="8" data-border="1 2 3 4"><rect/></svg>)", true, {1, 2, 3, 4}},
                      BorderCase{R"(<?xml?><svg width="8"><rect data-border="1 2 3 4"/></svg>)", true, {}},
                      BorderCase{R"(<svg data-border="1 2 3"></svg>)", false, {}},
                      BorderCase{R"(<svg data-border="1 2 3 4 5"></svg>)", false, {}},
                      BorderCase{R"(<svg data-border="1 -2 3 4"></svg>)", false, {}},
                      BorderCase{R"(<svg data-border="1 2x 3 4"></svg>)", false, {}},
                      BorderCase{"no picture", false, {}}));

// The caller frees the surface. At 32 bits in ARGB8888 the fill value is stored as it is, which
// the pixel comparison below relies on.
SDL_Surface* Solid(int w, int h, Uint32 argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    return s;
}

TEST(AtlasBuilderTest, PacksPiecesWithoutOverlapAndListsThem) {
    std::vector<AtlasPiece> pieces{{"wide", Solid(200, 20, 0xFFFF0000), {}},
                                   {"tall", Solid(20, 150, 0xFF00FF00), {4, 5, 6, 7}},
                                   {"dot", Solid(4, 4, 0xFF0000FF), {}}};
    AtlasBuild built = BuildAtlas(pieces, "Set.png");
    ASSERT_TRUE(built) << built.error();
    const AtlasPage& build = built.value();
    EXPECT_EQ(build.page->w, 256);
    const nlohmann::json doc = nlohmann::json::parse(build.json);
    EXPECT_EQ(doc["texture"], "Set.png");
    ASSERT_EQ(doc["sprites"].size(), 3u);
    EXPECT_EQ(doc["sprites"]["tall"]["border"], nlohmann::json({4, 5, 6, 7}));
    // A zero border is left out of the list instead of being written as four zeros.
    EXPECT_FALSE(doc["sprites"]["dot"].contains("border"));
    std::vector<SDL_Rect> rects;
    for (const auto& piece : pieces) {
        const auto& s = doc["sprites"][piece.name];
        const SDL_Rect r{s["x"], s["y"], s["w"], s["h"]};
        EXPECT_EQ(r.w, piece.pixels->w);
        // Comparing with the earlier rectangles alone still covers each pair once: 0 + 1 + 2 = 3
        // checks for three pieces.
        for (const SDL_Rect& other : rects) {
            EXPECT_FALSE(SDL_HasIntersection(&r, &other)) << piece.name;
        }
        rects.push_back(r);
        // The piece's own colour lands at its place.
        const auto* row = static_cast<const Uint8*>(build.page->pixels) +
                          static_cast<std::ptrdiff_t>(r.y) * build.page->pitch;
        Uint32 argb = 0;
        SDL_LockSurface(piece.pixels);
        argb = static_cast<const Uint32*>(piece.pixels->pixels)[0];
        SDL_UnlockSurface(piece.pixels);
        // The pitch counts bytes, so the row is found through a Uint8 pointer and only then
        // indexed by r.x in 32-bit pixels.
        EXPECT_EQ(reinterpret_cast<const Uint32*>(row)[r.x], argb) << piece.name;
    }
    SDL_FreeSurface(build.page);
    // Refused: two pieces of one name, a border wider than its piece, pieces larger than a page.
    pieces.push_back({"dot", pieces[2].pixels, {}});
    EXPECT_NE(BuildAtlas(pieces, "Set.png").error().find("two pieces"), std::string::npos);
    // The duplicate shares its surface with pieces[2] and must go before the last loop, which
    // would otherwise free that surface twice.
    pieces.pop_back();
    // 3 + 3 = 6 pixels of border on a piece only 4 wide.
    pieces[2].border = {3, 0, 3, 0};
    EXPECT_NE(BuildAtlas(pieces, "Set.png").error().find("border"), std::string::npos);
    pieces[2].border = {};
    // With a limit of 128, neither the 200 pixel width of "wide" nor the 150 pixel height of
    // "tall" has room.
    EXPECT_NE(BuildAtlas(pieces, "Set.png", 128).error().find("do not fit"), std::string::npos);
    for (auto& piece : pieces) {
        SDL_FreeSurface(piece.pixels);
    }
}

// The art the build rasterises: every sprite the windows use, with its nine-slice border.
TEST(UiArtTest, TheBuiltAtlasHoldsTheArtSet) {
    const char* binary = std::getenv("BRUMBIX_BINARY_DIR");
    ASSERT_NE(binary, nullptr);
    const std::filesystem::path folder = std::filesystem::path(binary) / "assets" / "Atlas";
    if (!std::filesystem::exists(folder / "UI.spriteatlas")) {
        GTEST_SKIP() << "the UI atlas is not built (rsvg-convert missing?)";
    }
    AtlasFolder atlases(folder);
    for (const char* name :
         {"panel", "panel_dark", "button_green", "button_blue", "button_orange", "button_grey", "tab_on",
          "tab_off", "coin", "diamond", "progress_bg", "progress_fill", "close", "badge", "white"}) {
        auto sprite = atlases.FindSprite("Atlas/UI.spriteatlas", name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_GT(sprite->rect.w, 0) << name;
    }
    // The short name "UI" reaches the same art as the path with folder and extension used above.
    EXPECT_EQ(atlases.FindSprite("UI", "panel")->border, (SpriteBorder{36, 36, 36, 36}));
    EXPECT_TRUE(atlases.FindSprite("UI", "coin")->border.IsZero());
    // Names that would reach outside the folder are refused.
    EXPECT_EQ(atlases.FindSprite("../UI", "panel"), nullptr);
    // Joining an absolute path to a std::filesystem::path drops the folder in front of it, so such
    // a name cannot simply be appended.
    EXPECT_EQ(atlases.FindTexture("/etc/passwd"), nullptr);
}

} // namespace
} // namespace brumbix::host
