#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brumbix::test {

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string ReadAll(const std::filesystem::path& path);

// Runs the built game with `args` and waits for it; its output is kept in files of `folder`.
Outcome RunGame(const std::vector<std::string>& args, const std::filesystem::path& folder);

} // namespace brumbix::test
