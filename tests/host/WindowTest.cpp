#include "VirtualDisplay.h"
#include "WindowPicture.h"
#include "host/Application.h"
#include "host/HostServices.h"
#include "host/render/DrawList.h"
#include "host/render/SdlDrawBackend.h"
#include "host/scene/GameObject.h"
#include "host/scene/RectTransform.h"
#include "host/scene/World.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/ui/UiSystem.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

// The X client libraries and the GL driver that a window loads keep allocations past exit, some in
// modules already unloaded by then, which LeakSanitizer can neither name nor suppress. A process that
// opened a window leaves leak checking out; every other test of this program keeps it.
namespace {
bool g_OpenedWindow = false;
} // namespace
extern "C" int __lsan_is_turned_off() {
    return g_OpenedWindow ? 1 : 0;
}

namespace brumbix::host::test {
namespace {

int Channel(std::uint32_t rgb, int shift) {
    return static_cast<int>((rgb >> shift) & 0xFF);
}

// The box (x0, y0, x1, y1) of pixels far from the background colour.
SDL_Rect InkBox(const Picture& picture, std::uint32_t background) {
    int x0 = picture.width, y0 = picture.height, x1 = -1, y1 = -1;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t p = picture.At(x, y);
            int far = 0;
            for (int shift : {16, 8, 0}) {
                far = std::max(far, std::abs(Channel(p, shift) - Channel(background, shift)));
            }
            if (far > 96) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// A real window under a virtual display of its own, with the widgets of a small screen.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
#if !BRUMBIX_TEST_X11
        GTEST_SKIP() << "built without the X11 headers, so no window can be read back";
#endif
        if (!m_Display.Ready()) {
            GTEST_SKIP() << "no X server: " << m_Display.Problem();
        }
        g_OpenedWindow = true;
        m_Host =
            HostServices::Open(Folders::Make(m_Folder.Path(), {}), 0.0, FrameTime::Mode::Fixed, 1.0f / 45.0f);
    }

    GameObject& Rect(GameObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax,
                     Vector2 position, Vector2 size) {
        GameObject& object = parent.CreateChild(name, TransformKind::Rect);
        RectTransform& rect = *object.GetRectTransform();
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return object;
    }
    GameObject& Filled(GameObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax,
                       Vector2 position, Vector2 size, std::uint32_t rgba) {
        GameObject& object = Rect(parent, name, anchorMin, anchorMax, position, size);
        object.AddComponent<Image>().SetColor(Color::FromRgba(rgba));
        return object;
    }
    // A sky-blue screen with a top bar, a bottom bar, a half-clear panel and lines of text.
    void BuildScreen() {
        World& world = m_Host->SceneWorld();
        GameObject& canvas = world.CreateObject("Canvas", nullptr, TransformKind::Rect);
        canvas.AddComponent<Canvas>();
        Filled(canvas, "Sky", {0, 0}, {1, 1}, {}, {}, kSky);
        Filled(canvas, "TopBar", {0, 1}, {1, 1}, {0, -60}, {0, 120}, kTopBar);
        Filled(canvas, "Tabs", {0, 0}, {1, 0}, {0, 60}, {0, 120}, kTabs);
        Filled(canvas, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {600, 200}, 0xFFFFFF80);
        int line = 0;
        for (const char* words : {"Lv.0/150 Frame", "EEE gjpqy Lv", "金币 Upgrade"}) {
            GameObject& label =
                Rect(canvas, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -200.0f * line}, {900, 160});
            auto& text = label.AddComponent<Text>();
            text.SetText(words);
            text.SetFontSize(60 + 17 * line);
            ++line;
        }
    }
    AppCallbacks Drawing() {
        UiSystem& ui = m_Host->Ui();
        AppCallbacks c;
        c.endOfFrame = [&ui] { ui.EndFrame(); };
        c.render = [&ui](SDL_Renderer& renderer) { ui.Render(renderer); };
        return c;
    }

    static constexpr std::uint32_t kSky = 0x6FB8E8FF;
    static constexpr std::uint32_t kTopBar = 0x20305AFF;
    static constexpr std::uint32_t kTabs = 0xE0A030FF;

    VirtualDisplay m_Display;
    brumbix::test::TempFolder m_Folder;
    std::unique_ptr<HostServices> m_Host;
};

TEST_F(WindowTest, AScreenshotShowsWhatTheWindowShows) {
    Application app(*m_Host, {.frames = 3, .windowWidth = 540, .windowHeight = 960});
    ASSERT_TRUE(app.Init());
    BuildScreen();
    UiSystem& ui = m_Host->Ui();
    ui.SetCapture([&app](const std::filesystem::path& file) { return app.SaveFrame(file); });
    Picture window;
    const auto shot = m_Folder.Path() / "window.png";
    const auto drawn = m_Folder.Path() / "software.png";
    Result<void> saved = Fail("not saved");
    Result<void> drew = Fail("not drawn");
    AppCallbacks c = Drawing();
    c.quit = [&] {
        window = Grab(app.Window());
        saved = ui.SaveScreenshot(shot);
        drew = ui.DrawScreenshot(drawn);
    };
    ASSERT_EQ(app.Run(c), 0);
    ASSERT_TRUE(saved) << saved.error();
    ASSERT_TRUE(drew) << drew.error();
    ASSERT_EQ(window.width, 540);
    ASSERT_EQ(window.height, 960);

    // The window's renderer drew the screenshot: the same pixels, every one of them.
    const Picture picture = Load(shot);
    ASSERT_EQ(picture.width, window.width);
    ASSERT_EQ(picture.height, window.height);
    int different = 0;
    for (std::size_t i = 0; i < window.pixels.size(); ++i) {
        different += picture.pixels[i] != window.pixels[i] ? 1 : 0;
    }
    EXPECT_EQ(different, 0);

    // Headless, the software renderer draws the same glyphs in the same places: every row of each line of
    // text (none cut at the bottom), within a step of rounding in the blending.
    const Picture software = Load(drawn);
    ASSERT_EQ(software.width, window.width);
    ASSERT_EQ(software.height, window.height);
    for (int line = 0; line < 3; ++line) {
        const int centre = 480 + 100 * line;
        const int top = centre - 38;
        const int bottom = centre + 38;
        Picture a{540, bottom - top, {}};
        Picture b{540, bottom - top, {}};
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < 540; ++x) {
                a.pixels.push_back(window.At(x, y));
                b.pixels.push_back(software.At(x, y));
            }
        }
        const SDL_Rect inWindow = InkBox(a, kSky >> 8);
        const SDL_Rect inSoftware = InkBox(b, kSky >> 8);
        ASSERT_GT(inWindow.w, 0) << "line " << line;
        EXPECT_EQ(inSoftware.x, inWindow.x) << "line " << line;
        EXPECT_EQ(inSoftware.y, inWindow.y) << "line " << line;
        EXPECT_EQ(inSoftware.w, inWindow.w) << "line " << line;
        EXPECT_EQ(inSoftware.h, inWindow.h) << "line " << line;
        int worst = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) {
            for (int shift : {16, 8, 0}) {
                worst = std::max(worst, std::abs(Channel(a.pixels[i], shift) - Channel(b.pixels[i], shift)));
            }
        }
        EXPECT_LE(worst, 3) << "line " << line;
    }
}

TEST_F(WindowTest, TheWindowOpensOnItsFirstFrameWorthShowing) {
    Application app(*m_Host, {.frames = 4, .windowWidth = 540, .windowHeight = 960});
    ASSERT_TRUE(app.Init());
    BuildScreen();
    std::vector<bool> shownAtUpdate;
    std::vector<std::string> trace;
    int asked = 0;
    AppCallbacks c = Drawing();
    c.awake = [&] { shownAtUpdate.push_back((SDL_GetWindowFlags(app.Window()) & SDL_WINDOW_SHOWN) != 0); };
    c.update = [&] { shownAtUpdate.push_back((SDL_GetWindowFlags(app.Window()) & SDL_WINDOW_SHOWN) != 0); };
    // Nothing worth showing in the first two frames (the logo's wait), then the screen.
    c.ready = [&asked] { return ++asked >= 3; };
    c.pause = [&trace](bool paused) { trace.push_back(paused ? "pause" : "resume"); };
    Picture window;
    c.quit = [&] { window = Grab(app.Window()); };
    ASSERT_EQ(app.Run(c), 0);
    EXPECT_EQ(shownAtUpdate, (std::vector<bool>{false, false, false, false, true}));
    EXPECT_TRUE(trace.empty()) << "a window not shown yet is not away";
    // Its first picture is the screen, not the clear colour.
    ASSERT_EQ(window.width, 540);
    EXPECT_EQ(window.At(20, 480), kSky >> 8);
    EXPECT_EQ(window.At(20, 10), kTopBar >> 8);
}

TEST_F(WindowTest, ALandscapeWindowShowsTheWholeCanvasBetweenBars) {
    Application app(*m_Host, {.frames = 2, .windowWidth = 1280, .windowHeight = 720});
    ASSERT_TRUE(app.Init());
    // The game sees the portrait letterbox as its screen.
    EXPECT_EQ(m_Host->System().ScreenWidth(), 405);
    EXPECT_EQ(m_Host->System().ScreenHeight(), 720);
    BuildScreen();
    UiSystem& ui = m_Host->Ui();
    ui.SetCapture([&app](const std::filesystem::path& file) { return app.SaveFrame(file); });
    const auto shot = m_Folder.Path() / "landscape.png";
    Result<void> saved = Fail("not saved");
    Picture window;
    AppCallbacks c = Drawing();
    c.quit = [&] {
        window = Grab(app.Window());
        saved = ui.SaveScreenshot(shot);
    };
    ASSERT_EQ(app.Run(c), 0);
    ASSERT_TRUE(saved) << saved.error();
    ASSERT_EQ(window.width, 1280);
    ASSERT_EQ(window.height, 720);
    const std::uint32_t clear = (static_cast<std::uint32_t>(kClearColour.r) << 16) |
                                (static_cast<std::uint32_t>(kClearColour.g) << 8) | kClearColour.b;
    struct Sample {
        const char* what;
        int x;
        int y;
        std::uint32_t rgb;
    };
    // The screen: x 437 to 841, the whole height; one canvas unit is 0.375 pixels.
    for (const Sample& s :
         {Sample{"the top bar, at the top", 640, 5, kTopBar >> 8},
          Sample{"the top bar's left end", 438, 20, kTopBar >> 8},
          Sample{"the top bar's right end", 840, 20, kTopBar >> 8},
          Sample{"the tabs, at the bottom", 640, 715, kTabs >> 8},
          Sample{"the sky between", 450, 400, kSky >> 8}, Sample{"the bar on the left", 436, 360, clear},
          Sample{"the bar on the right", 842, 360, clear}, Sample{"the window's corner", 0, 0, clear}}) {
        EXPECT_EQ(window.At(s.x, s.y), s.rgb) << s.what << ": 0x" << std::hex << window.At(s.x, s.y);
    }
    // The screenshot is the whole window, bars and all.
    const Picture picture = Load(shot);
    ASSERT_EQ(picture.width, 1280);
    ASSERT_EQ(picture.height, 720);
    EXPECT_EQ(picture.pixels, window.pixels);
}

// The window's interface drawn from kept layer textures.
// Not a whole number of the backend's tiles, so that the last column of tiles is a part one.
constexpr int kLayerSize = 150;

void Quad(DrawList& list, float x, float y, float w, float h, SDL_Color colour) {
    const SDL_FPoint corners[4] = {{x, y + h}, {x, y}, {x + w, y}, {x + w, y + h}};
    const SDL_FPoint uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    list.AddQuad(nullptr, corners, uv, colour);
}

// A frame of a guide-like screen: a background, a hint that bobs under a half-dark mask, a hand that
// bobs over it, and a half-clear panel whose colour changes once. Clipping every other command keeps
// them apart in the list.
void BuildFrame(DrawList& list, int frame) {
    const SDL_Rect all{0, 0, kLayerSize, kLayerSize};
    const float bob = static_cast<float>(frame % 7);
    list.Reset(kLayerSize, kLayerSize);
    Quad(list, 0, 0, kLayerSize, 80, {40, 60, 120, 255});
    list.SetClip(all);
    Quad(list, 20, 90 + bob, 60, 20, {250, 250, 250, 200});
    list.NoClip();
    Quad(list, 0, 0, kLayerSize, kLayerSize, {0, 0, 0, 160});
    list.SetClip(all);
    Quad(list, 100 + bob, 100, 16, 24, {255, 220, 180, 255});
    list.NoClip();
    Quad(list, 10, 130, 140, 20, frame < 15 ? SDL_Color{255, 255, 255, 128} : SDL_Color{40, 200, 90, 96});
}

class LayeredDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!m_Display.Ready()) {
            GTEST_SKIP() << "no X server: " << m_Display.Problem();
        }
        g_OpenedWindow = true;
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        m_Window = SDL_CreateWindow("layers", 0, 0, kLayerSize, kLayerSize, SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_Window, nullptr) << SDL_GetError();
        m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED);
        if (m_Renderer == nullptr) {
            GTEST_SKIP() << "no GL renderer: " << SDL_GetError();
        }
    }
    void TearDown() override {
        if (m_Renderer != nullptr) {
            SDL_DestroyRenderer(m_Renderer);
        }
        if (m_Window != nullptr) {
            SDL_DestroyWindow(m_Window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    std::vector<std::uint32_t> DrawAndRead(SdlDrawBackend& backend, const DrawList& list) {
        SDL_SetRenderDrawColor(m_Renderer, 90, 140, 60, 255);
        SDL_RenderClear(m_Renderer);
        backend.Draw(list);
        std::vector<std::uint32_t> pixels(kLayerSize * kLayerSize);
        EXPECT_EQ(SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                       kLayerSize * 4),
                  0);
        return pixels;
    }

    VirtualDisplay m_Display;
    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
};

TEST_F(LayeredDrawTest, KeptLayersShowWhatDrawingEveryCommandShowsAndAreRedrawnOnlyOnChange) {
    SdlDrawBackend layered(*m_Renderer);
    SdlDrawBackend direct(*m_Renderer, SdlDrawBackend::Layer::Off);
    ASSERT_TRUE(layered.Layered());
    DrawList list;
    for (int frame = 0; frame < 40; ++frame) {
        BuildFrame(list, frame);
        const std::vector<std::uint32_t> want = DrawAndRead(direct, list);
        const std::vector<std::uint32_t> got = DrawAndRead(layered, list);
        int worst = 0;
        for (std::size_t i = 0; i < want.size(); ++i) {
            for (int shift : {16, 8, 0}) {
                const int a = static_cast<int>((want[i] >> shift) & 0xFF);
                const int b = static_cast<int>((got[i] >> shift) & 0xFF);
                worst = std::max(worst, std::abs(a - b));
            }
        }
        // The layer keeps colour multiplied by alpha in 8 bits: a step of rounding at most.
        ASSERT_LE(worst, 2) << "frame " << frame;
    }
    // The bobbing hint and hand stay live: the layers are drawn when the commands settle, and again when
    // the panel changes and when it settles, not every frame.
    EXPECT_GE(layered.LayerRedraws(), 2u);
    EXPECT_LE(layered.LayerRedraws(), 10u);
}

} // namespace
} // namespace brumbix::host::test
