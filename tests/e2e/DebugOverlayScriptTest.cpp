#include "e2e/GameRun.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix::test {
namespace {

// Where the overlay's controls are on the 540 x 960 headless screen at its default scale, in canvas
// units: the frame-rate box, then the root tabs of the open window.
constexpr const char* kBox = "810 140";
constexpr const char* kInformation = "174 62";
constexpr const char* kProfiler = "286 62";
constexpr const char* kSettings = "380 62";
constexpr const char* kClose = "466 62";

Outcome Play(const TempFolder& data, const TempFolder& output, const std::string& script,
             std::vector<std::string> options) {
    const auto file = output.Path() / "play.txt";
    std::ofstream(file, std::ios::binary) << script;
    std::vector<std::string> args = {"--headless", "--data-dir", data.Path().string(), "--script",
                                     file.string()};
    args.insert(args.end(), options.begin(), options.end());
    return RunGame(args, output.Path());
}

// The pixels of a PNG as ARGB words, empty when it does not load.
std::vector<Uint32> Pixels(const std::filesystem::path& file, int& width) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        return {};
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    std::vector<Uint32> pixels;
    width = argb->w;
    for (int y = 0; y < argb->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        pixels.insert(pixels.end(), row, row + argb->w);
    }
    SDL_FreeSurface(argb);
    return pixels;
}

std::string Shot(const TempFolder& output, const char* name) {
    return (output.Path() / name).string();
}

// With --debug-overlay the frame-rate box opens the console, and each root tab shows its windows; the
// taps on the overlay never reach the game under it.
TEST(DebugOverlayScriptTest, TheBoxOpensTheConsoleAndEveryTab) {
    TempFolder data, output;
    const std::string script =
        std::string("wait 6\n") + "screenshot " + Shot(output, "box.png") + "\n" + "tap " + kBox +
        "\nwait 0.3\nscreenshot " + Shot(output, "console.png") + "\n" + "tap " + kInformation +
        "\nwait 0.3\nscreenshot " + Shot(output, "information.png") + "\n" + "tap " + kProfiler +
        "\nwait 0.3\nscreenshot " + Shot(output, "profiler.png") + "\n" + "tap " + kSettings +
        "\nwait 0.3\nscreenshot " + Shot(output, "settings.png") + "\n" + "tap " + kClose +
        "\nwait 0.3\nscreenshot " + Shot(output, "closed.png") + "\n";
    const Outcome run = Play(data, output, script, {"--debug-overlay"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::vector<Uint32>> shots;
    for (const char* name :
         {"box.png", "console.png", "information.png", "profiler.png", "settings.png", "closed.png"}) {
        int width = 0;
        shots.push_back(Pixels(output.Path() / name, width));
        ASSERT_FALSE(shots.back().empty()) << name;
    }
    for (std::size_t i = 1; i + 1 < shots.size(); ++i) {
        EXPECT_NE(shots[i], shots[i - 1]) << "tab " << i << " looks like the one before";
    }
    // Close folds the window back into the box.
    EXPECT_NE(shots.back(), shots[4]);
}

// Without the option the overlay draws nothing; with it, collapsed, it draws only inside its box.
TEST(DebugOverlayScriptTest, CollapsedItDrawsOnlyItsBoxAndWithoutTheOptionNothing) {
    const auto take = [](const std::vector<std::string>& options, std::vector<Uint32>& pixels, int& width) {
        TempFolder data, output;
        const Outcome run =
            Play(data, output, "wait 6\nscreenshot " + Shot(output, "shot.png") + "\n", options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        pixels = Pixels(output.Path() / "shot.png", width);
        ASSERT_FALSE(pixels.empty());
    };
    std::vector<Uint32> plain, again, overlay;
    int width = 0;
    take({}, plain, width);
    take({}, again, width);
    take({"--debug-overlay"}, overlay, width);
    ASSERT_EQ(plain.size(), overlay.size());
    EXPECT_EQ(plain, again);
    // The box: centred at three quarters of the width, from 5% below the top, 100 x 80 GUI units at the
    // default scale (screen width / 600 x 0.618).
    const float scale = static_cast<float>(width) / 600.0f * 0.618f;
    const int left = static_cast<int>((width * 0.75f / scale - 50.0f) * scale) - 2;
    const int right = static_cast<int>((width * 0.75f / scale + 50.0f) * scale) + 2;
    const int height = static_cast<int>(plain.size()) / width;
    const int top = static_cast<int>(height * 0.05f) - 2;
    const int bottom = static_cast<int>(height * 0.05f + 80.0f * scale) + 2;
    int inside = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const int x = static_cast<int>(i) % width;
        const int y = static_cast<int>(i) / width;
        const bool inBox = x >= left && x <= right && y >= top && y <= bottom;
        if (!inBox) {
            ASSERT_EQ(plain[i], overlay[i]) << "at " << x << ", " << y;
        } else if (plain[i] != overlay[i]) {
            ++inside;
        }
    }
    EXPECT_GT(inside, 100);
}

} // namespace
} // namespace brumbix::test
