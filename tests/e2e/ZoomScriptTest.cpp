#include "e2e/GameRun.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace brumbix::test {
namespace {

// From the main screen the zoom window shows the first role's names and copies the share text; its back
// button brings the main screen back.
TEST(ZoomScriptTest, TheZoomWindowShowsTheRoleSharesAndGoesBack) {
    TempFolder data;
    TempFolder output;
    const auto file = output.Path() / "zoom.txt";
    std::ofstream(file, std::ios::binary) << "wait 4\n"
                                             "tap ZoomBtn\n"
                                             "wait 1\n"
                                             "expect UIZoomWindow/Top/Name1 Comet\n"
                                             "expect UIZoomWindow/Top/Name2 \"Street roadster\"\n"
                                             "tap UIZoomWindow/Bottom/ShareBtn\n"
                                             "wait 0.3\n"
                                             "expect UIToastWindow/Normal/Text \"Copied to the clipboard\"\n"
                                             "tap UIZoomWindow/Bottom/ZoomBtn\n"
                                             "wait 1\n"
                                             "expect UIMainWindow/LeftColumn/StoreBtn/StoreBtnLabel Shop\n";
    // The game comes up in English whatever the machine's language.
    setenv("LANG", "en_US.UTF-8", 1);
    setenv("LC_ALL", "en_US.UTF-8", 1);
    unsetenv("LANGUAGE");
    const Outcome run =
        RunGame({"--headless", "--data-dir", data.Path().string(), "--script", file.string()}, output.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
}

} // namespace
} // namespace brumbix::test
