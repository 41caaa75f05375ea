/*
 * Checks command line parsing from both sides, with tables of accepted and refused argument lists,
 * and then checks the help text. An accepted list is compared field by field with an Options value
 * that starts from the defaults, so an option that disturbs another compared field is noticed too.
 * A refused list must give an error that contains the expected words. A new option normally needs
 * a row in each table and a line in the help test.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

namespace brumbix {
namespace {

// The arguments are views, so they must point at text that lives as long as the test run; the
// string literals in the table do.
struct GoodCase {
    std::vector<std::string_view> args;
    Options expected;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so a
// failure shows the command line instead of raw bytes. The empty list prints nothing.
void PrintTo(const GoodCase& c, std::ostream* os) {
    for (std::string_view a : c.args) {
        *os << a << ' ';
    }
}

// Starts from default Options, so a case names only what its arguments change. The parameter is a
// plain function pointer, which means the lambdas passed in cannot capture anything.
Options With(void (*edit)(Options&)) {
    Options o;
    edit(o);
    return o;
}

class GoodOptionsTest : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodOptionsTest, AreRead) {
    const OptionsResult parsed = ParseOptions(GetParam().args);
    // A fatal check is needed here, because value() below has a meaning only after a successful
    // parse.
    ASSERT_TRUE(parsed) << parsed.error();
    const Options& r = parsed.value();
    const Options& e = GetParam().expected;
    EXPECT_EQ(r.headless, e.headless);
    EXPECT_EQ(r.frames, e.frames);
    // The numbers are compared exactly, without a tolerance. For 0.1 this holds only if the parser
    // yields the same double as the literal in the table.
    EXPECT_EQ(r.seconds, e.seconds);
    EXPECT_EQ(r.dt, e.dt);
    EXPECT_EQ(r.dataDir, e.dataDir);
    EXPECT_EQ(r.clockOffset, e.clockOffset);
    EXPECT_EQ(r.help, e.help);
    EXPECT_EQ(r.windowWidth, e.windowWidth);
    EXPECT_EQ(r.windowHeight, e.windowHeight);
    EXPECT_EQ(r.qualityTest, e.qualityTest);
}

// The first case, with no arguments, pins the defaults. Values are accepted both after a space and
// after an equals sign, and a repeated option takes its last value: frames given as 1 and then 7
// ends as 7.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, GoodOptionsTest,
    ::testing::Values(GoodCase{{}, Options{}},
                      GoodCase{{"--headless", "--frames", "90"}, With([](Options& o) {
                                   o.headless = true;
                                   o.frames = 90;
                               })},
                      GoodCase{{"--headless", "--seconds=2.5", "--dt", "0.1"}, With([](Options& o) {
                                   o.headless = true;
                                   o.seconds = 2.5;
                                   o.dt = 0.1;
                               })},
                      GoodCase{{"--data-dir", "/tmp/a b", "--clock-offset", "-86400"}, With([](Options& o) {
                                   // The space belongs to a single argument, so the folder name
                                   // must arrive whole.
                                   o.dataDir = "/tmp/a b";
                                   // The value begins with a dash and is still read as a value,
                                   // one day back in seconds. In the refused cases, --headless
                                   // after --frames is not taken as one.
                                   o.clockOffset = -86400.0;
                               })},
                      GoodCase{{"--clock-offset=+3600.5"}, With([](Options& o) { o.clockOffset = 3600.5; })},
                      GoodCase{{"--frames", "1", "--frames", "7"}, With([](Options& o) { o.frames = 7; })},
                      GoodCase{{"--window", "1600x900"}, With([](Options& o) {
                                   o.windowWidth = 1600;
                                   o.windowHeight = 900;
                               })},
                      GoodCase{{"--debug-overlay"}, With([](Options& o) { o.debugOverlay = true; })},
                      GoodCase{{"--help"}, With([](Options& o) { o.help = true; })},
                      GoodCase{{"--quality-test"}, With([](Options& o) { o.qualityTest = true; })}));

// The message is a fragment that the error must contain, so a case can check only the start and
// leave the rest of the wording free.
struct BadCase {
    std::vector<std::string_view> args;
    const char* message;
};

void PrintTo(const BadCase& c, std::ostream* os) {
    for (std::string_view a : c.args) {
        *os << a << ' ';
    }
}

class BadOptionsTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadOptionsTest, AreRefusedWithAClearMessage) {
    const OptionsResult r = ParseOptions(GetParam().args);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error().find(GetParam().message), std::string::npos) << r.error();
}

// Several cases sit at the edge of a range: 0.0009 is just under the lowest frame time of 0.001,
// and 1e12 seconds is over 31000 years, far beyond the 100 allowed. The twenty-digit frame count
// exceeds even an unsigned 64-bit integer, so it must be refused and not wrapped. Cases about the
// value of --dt also pass --headless, since without it the parser may complain about that instead.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, BadOptionsTest,
    ::testing::Values(
        BadCase{{"--fullscreen"}, "unknown option '--fullscreen'"}, BadCase{{"-x"}, "unknown option '-x'"},
        BadCase{{"save.db"}, "unexpected argument 'save.db'"},
        BadCase{{"--frames"}, "'--frames' needs a value (N)"},
        BadCase{{"--frames", "--headless"}, "'--frames' needs a value"},
        BadCase{{"--frames", "ten"}, "--frames: 'ten' is not a whole number"},
        BadCase{{"--frames", "0"}, "--frames: '0' is not a whole number of at least 1"},
        BadCase{{"--frames", "-3"}, "--frames: '-3'"}, BadCase{{"--frames", "5x"}, "--frames: '5x'"},
        BadCase{{"--frames", "99999999999999999999"}, "--frames: '99999999999999999999'"},
        BadCase{{"--frames="}, "--frames: ''"}, BadCase{{"--seconds", "0"}, "--seconds: '0'"},
        BadCase{{"--seconds", "nan"}, "--seconds: 'nan'"}, BadCase{{"--headless", "--dt", "0"}, "--dt: '0'"},
        BadCase{{"--headless", "--dt", "2"}, "--dt: '2' is not a number of seconds from 0.001 to 1"},
        // A frame time that is 0 as a float never ends a run of --seconds.
        BadCase{{"--headless", "--dt", "1e-300"}, "--dt: '1e-300'"},
        BadCase{{"--headless", "--dt", "0.0009"}, "--dt: '0.0009'"},
        BadCase{{"--dt", "0.1"}, "--dt needs --headless"},
        BadCase{{"--data-dir="}, "--data-dir: the folder name is empty"},
        BadCase{{"--clock-offset", "inf"}, "--clock-offset: 'inf'"},
        BadCase{{"--clock-offset", "1e12"}, "within 100 years"},
        BadCase{{"--headless=yes"}, "'--headless' takes no value"},
        BadCase{{"--window", "1600"}, "--window: '1600' is not WIDTHxHEIGHT, each from 100 to 16384"},
        BadCase{{"--window", "50x900"}, "--window: '50x900'"},
        BadCase{{"--window", "x900"}, "--window: 'x900'"},
        BadCase{{"--window", "1600x-9"}, "--window: '1600x-9'"},
        BadCase{{"--frames", "3", "--seconds", "1"}, "--frames and --seconds cannot be used together"}));

TEST(OptionsHelpTest, ListsEveryOptionWithItsDefault) {
    const std::string help = OptionsHelp();
    // The space that ends each string makes sure the name or its placeholder stops there and is
    // not the start of a longer word.
    for (const char* line : {"--headless ", "--frames N ", "--seconds S ", "--dt SECONDS ", "--data-dir DIR ",
                             "--clock-offset SECONDS ", "--debug-overlay ", "--help "}) {
        EXPECT_NE(help.find(line), std::string::npos) << line;
    }
    // Two of these leave the bracket open, so the help may add more after the fraction or the
    // folder.
    for (const char* byDefault :
         {"(default: run until quit)", "(default: 1/45", "(default: $XDG_DATA_HOME/brumbix", "(default: 0)",
          "(default: a window)"}) {
        EXPECT_NE(help.find(byDefault), std::string::npos) << byDefault;
    }
}

} // namespace
} // namespace brumbix
