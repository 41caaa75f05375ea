/*
 * Turns the command line into Options by way of one table, kSpecs, which also produces the help
 * text, so an option is added in a single place. ParseOptions finds the row for an argument, works
 * out its value and hands both to the row's apply function, which validates the value and stores
 * it. The first error ends parsing and is returned as a message in place of the options. Rules
 * that span several options wait for Check at the end, because arguments may come in any order.
 */
#include "app/Options.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace brumbix {
namespace {

// About a hundred years either way: enough for any test of the calendar, far from the clock's limits.
constexpr double kMaxClockOffset = 100.0 * 365.25 * 86400.0;
// A thousand frames a second at most: far shorter steps vanish when the frame clock adds them up.
constexpr double kMinFrameTime = 0.001;
// Both limits are inclusive and apply to width and height alike: 100x16384 passes, 99x500 does
// not.
constexpr std::int64_t kMinWindow = 100;
constexpr std::int64_t kMaxWindow = 16384;

// Accepts a number only if it fills the whole text: "1.5s" is refused, although out already holds
// 1.5 by then. Callers must therefore not use out after a false result.
bool ParseNumber(std::string_view text, double& out) {
    // std::from_chars does not accept a leading plus sign, so it is taken off first; a lone "+"
    // becomes empty and is refused.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // std::from_chars also reads "inf" and "nan", which would slip through or confuse the range
    // checks of the callers.
    return !text.empty() && ec == std::errc() && ptr == end && std::isfinite(out);
}

// Whole decimal numbers only: "12.5", "+3" and values too large for 64 bits are refused. "-5" is
// accepted, so each caller checks the range itself.
bool ParseCount(std::string_view text, std::int64_t& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

using Apply = host::Result<void> (*)(Options&, std::string_view);

// One row of the option table. An empty value marks a switch, and ParseOptions relies on that to
// decide whether to take an argument. The apply functions capture nothing, which lets them convert
// to plain function pointers in a constexpr table.
struct Spec {
    std::string_view name;
    std::string_view value; // what the value is called in the help; empty for a switch
    std::string_view help;
    std::string_view byDefault;
    Apply apply;
};

// The order here is the order in the help. Names must be unique, since the lookup keeps the last
// match.
constexpr std::array kSpecs{
    Spec{"--headless", "", "no window and no sound device; runs as fast as it can on a fixed frame time",
         "a window",
         [](Options& o, std::string_view) -> host::Result<void> {
             o.headless = true;
             return {};
         }},
    Spec{"--frames", "N", "stop after N frames", "run until quit",
         [](Options& o, std::string_view v) -> host::Result<void> {
             // The number is parsed straight into the options, even when the range test then
             // refuses it; ParseOptions returns the error and drops the half-filled options.
             // Refusing 0 means an accepted count always passes the frames > 0 test in Check.
             if (!ParseCount(v, o.frames) || o.frames < 1) {
                 return host::Fail("--frames: " + Quoted(v) + " is not a whole number of at least 1");
             }
             return {};
         }},
    Spec{"--seconds", "S", "stop after S seconds of frame time", "run until quit",
         [](Options& o, std::string_view v) -> host::Result<void> {
             if (!ParseNumber(v, o.seconds) || o.seconds <= 0.0) {
                 return host::Fail("--seconds: " + Quoted(v) + " is not a number of seconds above 0");
             }
             return {};
         }},
    Spec{"--dt", "SECONDS", "frame time of a headless run, 0.001 to 1", "1/45 = 0.0222",
         [](Options& o, std::string_view v) -> host::Result<void> {
             // Both ends are allowed, so 0.001 and 1 themselves pass.
             if (!ParseNumber(v, o.dt) || o.dt < kMinFrameTime || o.dt > 1.0) {
                 return host::Fail("--dt: " + Quoted(v) + " is not a number of seconds from 0.001 to 1");
             }
             return {};
         }},
    Spec{"--data-dir", "DIR", "writable folder for saves and logs",
         "$XDG_DATA_HOME/brumbix, else ~/.local/share/brumbix",
         [](Options& o, std::string_view v) -> host::Result<void> {
             if (v.empty()) {
                 return host::Fail("--data-dir: the folder name is empty");
             }
             o.dataDir = std::filesystem::path(v);
             return {};
         }},
    Spec{"--clock-offset", "SECONDS", "shift the wall clock by SECONDS, forward or back", "0",
         [](Options& o, std::string_view v) -> host::Result<void> {
             // The limit is 3,155,760,000 seconds in either direction. A negative shift can be a
             // separate argument, as in "--clock-offset -3600", because only a leading "--" is
             // taken for the next option.
             if (!ParseNumber(v, o.clockOffset) || std::abs(o.clockOffset) > kMaxClockOffset) {
                 return host::Fail("--clock-offset: " + Quoted(v) +
                                   " is not a number of seconds within 100 years");
             }
             return {};
         }},
    Spec{"--store", "ANSWER",
         "the test store's answer to every payment: approve, decline, cancel, or ask on the store's sheet",
         "ask (window), approve (headless)",
         [](Options& o, std::string_view v) -> host::Result<void> {
             if (v != "approve" && v != "decline" && v != "cancel" && v != "ask") {
                 return host::Fail("--store: " + Quoted(v) + " is not approve, decline, cancel or ask");
             }
             o.store = std::string(v);
             return {};
         }},
    Spec{"--adverts", "OUTCOME", "how test adverts end: reward, abandon or fail", "reward",
         [](Options& o, std::string_view v) -> host::Result<void> {
             if (v != "reward" && v != "abandon" && v != "fail") {
                 return host::Fail("--adverts: " + Quoted(v) + " is not reward, abandon or fail");
             }
             o.adverts = std::string(v);
             return {};
         }},
    Spec{"--screenshot", "FILE", "write the last frame as a PNG, headless too", "none",
         [](Options& o, std::string_view v) -> host::Result<void> {
             if (v.empty()) {
                 return host::Fail("--screenshot: the file name is empty");
             }
             o.screenshot = std::filesystem::path(v);
             return {};
         }},
    Spec{"--window", "WxH", "the window's size in points; a wide one shows the screen whole between bars",
         "540x960",
         [](Options& o, std::string_view v) -> host::Result<void> {
             const std::size_t x = v.find('x');
             std::int64_t width = 0;
             std::int64_t height = 0;
             // The test for a missing x must come first, as the substr calls depend on its
             // position. "1280x720" splits into 1280 and 720; "1x2x3" fails because "2x3" is not a
             // whole number. The sizes go into locals, so the options change only once both are
             // valid.
             if (x == std::string_view::npos || !ParseCount(v.substr(0, x), width) ||
                 !ParseCount(v.substr(x + 1), height) || width < kMinWindow || height < kMinWindow ||
                 width > kMaxWindow || height > kMaxWindow) {
                 return host::Fail("--window: " + Quoted(v) + " is not WIDTHxHEIGHT, each from " +
                                   std::to_string(kMinWindow) + " to " + std::to_string(kMaxWindow));
             }
             // The range check above keeps both values far inside int, so the casts lose nothing.
             o.windowWidth = static_cast<int>(width);
             o.windowHeight = static_cast<int>(height);
             return {};
         }},
    Spec{"--script", "FILE",
         "play scripted taps, drags, waits and checks (see the README); exit 1 on a failure", "none",
         [](Options& o, std::string_view v) -> host::Result<void> {
             if (v.empty()) {
                 return host::Fail("--script: the file name is empty");
             }
             o.script = std::filesystem::path(v);
             return {};
         }},
    Spec{"--debug-overlay", "", "developers: show the overlay with the frame rate, the log console and facts",
         "off",
         [](Options& o, std::string_view) -> host::Result<void> {
             o.debugOverlay = true;
             return {};
         }},
    Spec{"--quality-test", "", "open the quality test window (rendering width, bloom) over the main screen",
         "off",
         [](Options& o, std::string_view) -> host::Result<void> {
             o.qualityTest = true;
             return {};
         }},
    Spec{"--no-guide", "", "the tutorial guide is not shown (for scripted runs that play past it)", "shown",
         [](Options& o, std::string_view) -> host::Result<void> {
             o.guide = false;
             return {};
         }},
    Spec{"--help", "", "show this list and exit", "",
         [](Options& o, std::string_view) -> host::Result<void> {
             // Only sets a flag: parsing continues, so a mistake elsewhere on the command line is
             // still reported as an error.
             o.help = true;
             return {};
         }},
};

// Runs after all arguments are read, so "--dt 0.02 --headless" is as good as the reverse order.
// dtGiven is passed in because the frame time alone does not tell whether it was set by the user.
host::Result<void> Check(const Options& o, bool dtGiven) {
    if (o.frames > 0 && o.seconds > 0.0) {
        return host::Fail("--frames and --seconds cannot be used together");
    }
    if (dtGiven && !o.headless) {
        return host::Fail("--dt needs --headless (a window runs on the real clock)");
    }
    return {};
}

} // namespace

// A repeated option is applied again, so the last value stands: "--frames 5 --frames 10" gives 10.
OptionsResult ParseOptions(const std::vector<std::string_view>& args) {
    Options options;
    bool dtGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::string_view value;
        bool inlineValue = false;
        // Splits at the first equals sign only, so "--data-dir=/a=b" keeps "/a=b" as its value.
        // inlineValue is needed because "--frames=" has a value that is empty, which differs from
        // having none.
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inlineValue = true;
        }
        const Spec* spec = nullptr;
        for (const Spec& s : kSpecs) {
            if (s.name == name) {
                spec = &s;
            }
        }
        if (spec == nullptr) {
            return host::Fail(arg.rfind("-", 0) == 0 ? "unknown option " + Quoted(name)
                                                     : "unexpected argument " + Quoted(arg));
        }
        if (spec->value.empty() && inlineValue) {
            return host::Fail("option " + Quoted(name) + " takes no value");
        }
        if (!spec->value.empty() && !inlineValue) {
            // A following argument that begins with "--" counts as a missing value, so "--data-dir
            // --headless" is an error rather than a folder name. Such a value can still be given
            // after an equals sign.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                return host::Fail("option " + Quoted(name) + " needs a value (" + std::string(spec->value) +
                                  ")");
            }
            // Moves the index on as well, so the loop does not read the value as an option.
            value = args[++i];
        }
        dtGiven = dtGiven || spec->name == "--dt";
        if (const host::Result<void> applied = spec->apply(options, value); !applied) {
            return host::Fail(applied.error());
        }
    }
    if (const host::Result<void> checked = Check(options, dtGiven); !checked) {
        return host::Fail(checked.error());
    }
    return options;
}

OptionsResult ParseOptions(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    // Starts at 1 to skip the program's name. The views point into argv, and the apply functions
    // copy any text they keep.
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return ParseOptions(args);
}

std::string OptionsHelp() {
    std::string text = "Usage: brumbix [options]\n\nOptions:\n";
    for (const Spec& s : kSpecs) {
        std::string left = "  " + std::string(s.name);
        if (!s.value.empty()) {
            left += " " + std::string(s.value);
        }
        // Pads the left column to 26 characters, with at least two spaces before the description.
        // The longest entry, "--clock-offset SECONDS", takes 24 with its indent and so fits
        // exactly.
        left.resize(std::max<std::size_t>(left.size() + 2, 26), ' ');
        text += left + std::string(s.help);
        if (!s.byDefault.empty()) {
            text += " (default: " + std::string(s.byDefault) + ")";
        }
        text += "\n";
    }
    return text;
}

} // namespace brumbix
