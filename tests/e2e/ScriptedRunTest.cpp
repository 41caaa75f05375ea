/*
 * Runs the game with small scripts and checks how it reports their result: exit code 0 for a
 * script that passes, 1 for one that fails or is cut short during the run, 2 for one that cannot
 * be read or parsed. Each test writes its script through the fixture, starts the game with Run and
 * then looks at the exit code, the error text or the pictures. GoogleTest builds a new fixture for
 * each test, so no test sees another's folder.
 */
#include "e2e/GameRun.h"
#include "support/TempFolder.h"

#include <SDL_image.h>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix {
namespace {

using test::Outcome;

// The built game run headless with a script (and what else is asked), its output in files.
class ScriptedRunTest : public ::testing::Test {
protected:
    std::filesystem::path Script(const std::string& text) {
        const auto file = m_Folder.Path() / "play.txt";
        // The temporary stream closes at the end of this statement, so the whole script is on disk
        // before the game starts. A second call in one test overwrites the first script.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    Outcome Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--headless", "--data-dir", (m_Folder.Path() / "data").string()});
        return test::RunGame(args, m_Folder.Path());
    }

    test::TempFolder m_Folder;
};

TEST_F(ScriptedRunTest, AScriptThatPassesEndsTheRunWithZeroAndItsPictures) {
    const auto shot = m_Folder.Path() / "mid.png";
    const auto last = m_Folder.Path() / "last.png";
    // Two pictures are asked for in different ways: one by a script command midway, one by the
    // command-line option.
    const Outcome outcome =
        Run({"--script", Script("wait 0.2\nscreenshot " + shot.string() + "\nwait 3 frames\n").string(),
             "--screenshot", last.string()});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    for (const auto& file : {shot, last}) {
        SDL_Surface* picture = IMG_Load(file.c_str());
        // Stops the test here, as the lines below dereference the picture.
        ASSERT_NE(picture, nullptr) << file << ": " << IMG_GetError();
        EXPECT_EQ(picture->w, 540);
        EXPECT_EQ(picture->h, 960);
        SDL_FreeSurface(picture);
    }
}

TEST_F(ScriptedRunTest, AFailedCheckEndsTheRunWithOneNamingTheLine) {
    const auto script =
        Script("wait 2 frames\n# the window is not there\nexpect UIRoot/Shop/Title Shop\nwait 9\n");
    const Outcome outcome = Run({"--script", script.string()});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.err.find(script.string() + ":3: no object \"UIRoot/Shop/Title\""), std::string::npos)
        << outcome.err;
}

TEST_F(ScriptedRunTest, AScriptCutShortByTheFrameLimitFails) {
    const auto script = Script("wait 100 frames\ntap 10 10\n");
    const Outcome outcome = Run({"--frames", "5", "--script", script.string()});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.err.find(":1: the run ended before the script did"), std::string::npos) << outcome.err;
}

TEST_F(ScriptedRunTest, AScriptThatDoesNotParseStopsBeforeTheRun) {
    const auto script = Script("wait 1\ntap\n");
    const Outcome outcome = Run({"--script", script.string()});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(outcome.err.find(script.string() + ":2: tap needs an object path or a point X Y"),
              std::string::npos)
        << outcome.err;
    const Outcome missing = Run({"--script", (m_Folder.Path() / "none.txt").string()});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("none.txt: cannot be read"), std::string::npos) << missing.err;
}

} // namespace
} // namespace brumbix
