#pragma once

#include "host/Result.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix {

// The game's command line.
struct Options {
    bool headless = false;
    std::int64_t frames = 0;       // 0: run until quit
    double seconds = 0.0;          // 0: run until quit
    double dt = 1.0 / 45.0;        // frame time when headless
    std::filesystem::path dataDir; // empty: the default writable folder
    double clockOffset = 0.0;      // seconds added to the wall clock
    // The test store's answer to every payment (approve, decline, cancel) and how test adverts end
    // (reward, abandon, fail).
    // Empty when not given: a window asks with the test store's sheet, a headless run approves.
    std::string store;
    std::string adverts = "reward";
    // Empty: none; else the last frame is written there as a PNG.
    std::filesystem::path screenshot;
    // The window's size in points (headless: the screen's).
    int windowWidth = 540;
    int windowHeight = 960;
    // Empty: none; else scripted input is played from it.
    std::filesystem::path script;
    // Developers: the overlay of logs and facts over the game (off unless asked for).
    bool debugOverlay = false;
    // Opens the developer's quality test window over the main screen.
    bool qualityTest = false;
    // False: the tutorial guide is not shown.
    bool guide = true;
    bool help = false;
};

using OptionsResult = host::Result<Options>;

// Reads the arguments after the program's name. Options take their value as the next argument or after
// "=" ("--frames 90", "--frames=90").
[[nodiscard]] OptionsResult ParseOptions(const std::vector<std::string_view>& args);
[[nodiscard]] OptionsResult ParseOptions(int argc, const char* const* argv);

// The --help text: every option with its default.
std::string OptionsHelp();

} // namespace brumbix
