#include "host/render/Screenshot.h"

#include "../ui/UiFixture.h"
#include "host/ui/AtlasFolder.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Image.h"
#include "host/ui/RawImage.h"
#include "host/ui/RectMask.h"
#include "host/ui/Text.h"
#include "support/TempFolder.h"

#include <SDL_image.h>
#include <fstream>

namespace brumbix::host::test {
namespace {

// A sample window drawn headless and written as a PNG, read back and checked at known pixels.
class ScreenshotTest : public UiFixture {
protected:
    void SetUp() override {
        // An atlas of one 32 x 32 sprite: a red frame 8 pixels wide around green.
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(pixels, nullptr, 0xFFFF0000);
        const SDL_Rect centre{8, 8, 16, 16};
        SDL_FillRect(pixels, &centre, 0xFF00FF00);
        ASSERT_EQ(IMG_SavePNG(pixels, (m_Folder.Path() / "Test.png").c_str()), 0);
        SDL_FreeSurface(pixels);
        std::ofstream(m_Folder.Path() / "Test.spriteatlas")
            << R"({"texture": "Test.png", "sprites": {"frame": {"x": 0, "y": 0, "w": 32, "h": 32, "border": [8, 8, 8, 8]}}})";
        m_Ui.SetSprites(std::make_unique<AtlasFolder>(m_Folder.Path()));
    }

    // The pixel at (x, y) from the picture's top-left, as 0xRRGGBB.
    static std::uint32_t Rgb(SDL_Surface* picture, int x, int y) {
        const auto* row =
            static_cast<const Uint8*>(picture->pixels) + static_cast<std::ptrdiff_t>(y) * picture->pitch;
        return reinterpret_cast<const Uint32*>(row)[x] & 0xFFFFFFu;
    }

    brumbix::test::TempFolder m_Folder;
};

TEST_F(ScreenshotTest, ASampleWindowDrawsWhereItsLayoutSays) {
    GameObject& canvas = MakeCanvas();
    MakeRect(canvas, "Background", {0, 0}, {1, 1}, {}, {})
        .AddComponent<Image>()
        .SetColor(Color::FromRgba(0x3050A0FF));
    // 400 x 300 units in the middle: 200 x 150 pixels from (170, 405) to (370, 555), top-down.
    GameObject& panel = MakeBox(canvas, "Panel", {}, {400, 300});
    auto& image = panel.AddComponent<Image>();
    image.SetSpriteName("Atlas/Test.spriteatlas", "frame");
    image.SetType(ImageType::Sliced);
    // A viewport at the top-left, 200 x 200 units, with content twice as tall that it cuts.
    GameObject& view = MakeRect(canvas, "View", {0, 1}, {0, 1}, {100, -100}, {200, 200});
    view.AddComponent<RectMask>();
    MakeRect(view, "Content", {0, 1}, {1, 1}, {0, 0}, {0, 400}, {0.5f, 1})
        .AddComponent<Image>()
        .SetColor(Color::FromRgba(0xFFFF00FF));
    // A white square at half alpha through its group, at the bottom-right.
    GameObject& faded = MakeRect(canvas, "Faded", {1, 0}, {1, 0}, {-100, 100}, {200, 200});
    faded.AddComponent<Image>();
    faded.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    // A picture of its own (no atlas) on the right half of the top edge: magenta left, cyan right.
    auto photo = UiTexture::Blank(2, 1);
    static_cast<Uint32*>(photo->Surface()->pixels)[0] = 0xFFFF00FF;
    static_cast<Uint32*>(photo->Surface()->pixels)[1] = 0xFF00FFFF;
    GameObject& raw = MakeRect(canvas, "Raw", {0.5f, 1}, {1, 1}, {0, -50}, {0, 100});
    raw.AddComponent<RawImage>().SetTexture(photo);
    // A bar filled from the left to 40%: pixels 0 to 216 of a full-width strip across the middle.
    GameObject& bar = MakeRect(canvas, "Bar", {0, 0.5f}, {1, 0.5f}, {0, -400}, {0, 40});
    auto& fill = bar.AddComponent<Image>();
    fill.SetType(ImageType::Filled);
    fill.SetFillAmount(0.4f);
    fill.SetColor(Color::FromRgba(0xFF8000FF));
    // White text in a box near the bottom-left.
    GameObject& label = MakeRect(canvas, "Label", {0, 0}, {0, 0}, {200, 100}, {400, 200});
    auto& text = label.AddComponent<Text>();
    text.SetText("Hi 金币");
    text.SetFontSize(120);
    m_Ui.EndFrame();

    const auto file = m_Folder.Path() / "shot.png";
    const Result<void> saved = m_Ui.SaveScreenshot(file);
    ASSERT_TRUE(saved) << saved.error();
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(picture->w, 540);
    ASSERT_EQ(picture->h, 960);
    struct Sample {
        const char* what;
        int x;
        int y;
        std::uint32_t rgb;
    };
    for (const Sample& s :
         {Sample{"background", 5, 480, 0x3050A0}, Sample{"panel centre", 270, 480, 0x00FF00},
          Sample{"panel frame, left", 172, 480, 0xFF0000}, Sample{"panel frame, top", 270, 407, 0xFF0000},
          Sample{"panel stretched centre", 180, 415, 0x00FF00},
          Sample{"outside the panel", 165, 480, 0x3050A0},
          Sample{"content in the viewport", 50, 50, 0xFFFF00},
          Sample{"content cut off below the viewport", 50, 150, 0x3050A0},
          Sample{"half-white over the background", 490, 910, 0x98A8D0}}) {
        const std::uint32_t rgb = Rgb(picture, s.x, s.y);
        for (int shift : {16, 8, 0}) {
            const int got = static_cast<int>((rgb >> shift) & 0xFF);
            const int want = static_cast<int>((s.rgb >> shift) & 0xFF);
            EXPECT_NEAR(got, want, 2) << s.what << ": 0x" << std::hex << rgb;
        }
    }
    // The text leaves bright pixels in its box (x 0..200, y 860..960) and none above it.
    int bright = 0;
    int brightAbove = 0;
    for (int y = 700; y < 960; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (Rgb(picture, x, y) == 0xFFFFFF) {
                (y >= 860 ? bright : brightAbove) += 1;
            }
        }
    }
    EXPECT_GT(bright, 100);
    EXPECT_EQ(brightAbove, 0);
    SDL_FreeSurface(picture);
}

TEST_F(ScreenshotTest, AFileThatCannotBeWrittenIsReported) {
    MakeCanvas();
    const Result<void> saved = m_Ui.SaveScreenshot(m_Folder.Path() / "missing" / "shot.png");
    EXPECT_FALSE(saved);
    EXPECT_NE(saved.error().find("shot.png"), std::string::npos) << saved.error();
}

} // namespace
} // namespace brumbix::host::test
