/*
 * Starts the game with its output redirected to two files, waits for it, and turns its end into an
 * Outcome; a separate reader loads the saved preferences through SQLite. StartGame and FinishGame
 * meet only through the process id and the two file names, so both need the same folder, and a new
 * start there overwrites the earlier output. FinishGame reaps the process, so it is called once
 * for each started game.
 */
#include "e2e/GameRun.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

extern char** environ;

namespace brumbix::test {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int StartGame(const std::vector<std::string>& args, const std::filesystem::path& folder) {
    // Without the variable the path is ./src/app/brumbix, relative to the working directory of the
    // test.
    const char* binaryDir = std::getenv("BRUMBIX_BINARY_DIR");
    const std::string program = std::string(binaryDir != nullptr ? binaryDir : ".") + "/src/app/brumbix";
    const std::string outFile = (folder / "stdout.txt").string();
    const std::string errFile = (folder / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The files are opened in the child, so the test's own streams stay as they are. A file also
    // cannot fill up like a pipe, which would block a talkative game while the test waits for it.
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // These are pointers into program, noGuide and args, not copies, so all three must live until
    // posix_spawn returns.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    // Runs play past the tutorial unless they ask for it: its mask takes the taps of older scripts.
    static std::string noGuide = "--no-guide";
    if (std::find(args.begin(), args.end(), kWithGuide) == args.end()) {
        argv.push_back(noGuide.data());
    }
    for (const std::string& a : args) {
        // The marker is meant for this function and is not passed on: {"--headless", kWithGuide}
        // becomes --headless, while {"--headless"} becomes --no-guide --headless.
        if (a != kWithGuide) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : 0;
}

Outcome FinishGame(int pid, const std::filesystem::path& folder) {
    Outcome outcome;
    // waitpid takes 0 or a negative id as a request for a group of children, so a failed start
    // must stop here; exitCode stays -1.
    if (pid <= 0) {
        outcome.err = "the game did not start";
        return outcome;
    }
    const std::string outFile = (folder / "stdout.txt").string();
    const std::string errFile = (folder / "stderr.txt").string();
    int status = 0;
    waitpid(pid, &status, 0);
    // Follows the shell's convention for signals: a game ended by SIGKILL (9) gives 137, one that
    // aborts (6) gives 134.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    outcome.out = ReadAll(outFile);
    outcome.err = ReadAll(errFile);
    return outcome;
}

std::map<std::string, std::string> ReadStore(const std::filesystem::path& file) {
    std::map<std::string, std::string> values;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // A failed open can still hand out a handle that has to be closed; closing null does
        // nothing.
        sqlite3_close(db);
        return values;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT Key, Value FROM Preferences", -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // The text pointers last only until the next step, so the map takes copies. An SQL
            // NULL arrives as a null pointer, which a std::string cannot be built from.
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
            values[key != nullptr ? key : ""] = value != nullptr ? value : "";
        }
    }
    // The statement goes first, because sqlite3_close refuses a connection that still has one
    // open.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return values;
}

Outcome RunGame(const std::vector<std::string>& args, const std::filesystem::path& folder) {
    return FinishGame(StartGame(args, folder), folder);
}

} // namespace brumbix::test
