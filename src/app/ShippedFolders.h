#pragma once

#include <filesystem>

namespace brumbix {

// The folders of the files that ship with the game: the package (archives, native settings), the
// sprite atlases and the content tree that the built-in loaders read in place.
struct ShippedFolders {
    std::filesystem::path package;
    std::filesystem::path atlases;
    std::filesystem::path content;
};

// The installed files at `dataFromBin` from the executable's folder (an absolute one as it is), when
// they hold the packed archive; else `buildTree`, so that a game run from its build folder reads what
// the build made there.
ShippedFolders FindShippedFolders(const std::filesystem::path& executable,
                                  const std::filesystem::path& dataFromBin, const ShippedFolders& buildTree);

// The running program's file, from /proc/self/exe; empty when it cannot be read.
std::filesystem::path RunningExecutable();

} // namespace brumbix
