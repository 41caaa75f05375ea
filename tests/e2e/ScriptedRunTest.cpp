#include "support/TempFolder.h"

#include <SDL_image.h>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace brumbix {
namespace {

// The built game run headless with a script (and what else is asked), its output in files.
class ScriptedRunTest : public ::testing::Test {
protected:
    struct Outcome {
        int exitCode = -1;
        std::string err;
    };

    std::filesystem::path Script(const std::string& text) {
        const auto file = m_Folder.Path() / "play.txt";
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    Outcome Run(std::vector<std::string> args) {
        const char* binaryDir = std::getenv("BRUMBIX_BINARY_DIR");
        const std::string program = std::string(binaryDir != nullptr ? binaryDir : ".") + "/src/app/brumbix";
        args.insert(args.begin(), {"--headless", "--data-dir", (m_Folder.Path() / "data").string()});
        const std::string errFile = (m_Folder.Path() / "stderr.txt").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (std::string& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        Outcome outcome;
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            outcome.err = "cannot start " + program;
            return outcome;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::ifstream in(errFile, std::ios::binary);
        outcome.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return outcome;
    }

    test::TempFolder m_Folder;
};

TEST_F(ScriptedRunTest, AScriptThatPassesEndsTheRunWithZeroAndItsPictures) {
    const auto shot = m_Folder.Path() / "mid.png";
    const auto last = m_Folder.Path() / "last.png";
    const Outcome outcome =
        Run({"--script", Script("wait 0.2\nscreenshot " + shot.string() + "\nwait 3 frames\n").string(),
             "--screenshot", last.string()});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    for (const auto& file : {shot, last}) {
        SDL_Surface* picture = IMG_Load(file.c_str());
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
