#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace brumbix::test {

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string ReadAll(const std::filesystem::path& path);

// The saved preferences, key to value as text; empty when the store cannot be read.
std::map<std::string, std::string> ReadStore(const std::filesystem::path& file);

// Among the arguments of RunGame or StartGame: the run shows the tutorial guide, as a new player's does.
// Without it a run passes --no-guide.
inline constexpr const char* kWithGuide = "<with guide>";

// Runs the built game with `args` and waits for it; its output is kept in files of `folder`.
Outcome RunGame(const std::vector<std::string>& args, const std::filesystem::path& folder);

// The same in two steps, for a game that runs while the test does something else: the process id (0
// when it cannot start), then its outcome once it has ended.
int StartGame(const std::vector<std::string>& args, const std::filesystem::path& folder);
Outcome FinishGame(int pid, const std::filesystem::path& folder);

} // namespace brumbix::test
