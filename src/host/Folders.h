#pragma once

#include <filesystem>

namespace brumbix::host {

// The folders the game reads and writes. The writable folder holds saves, logs and downloads.
struct Folders {
    std::filesystem::path writable; // --data-dir, else $XDG_DATA_HOME/brumbix, else ~/.local/share/brumbix
    std::filesystem::path package;  // the built assets that ship with the game (read only)
    std::filesystem::path temporaryCache; // under the writable folder
    std::filesystem::path content;        // the content tree read in place; empty: the build's own

    // The writable folder when none is given.
    static std::filesystem::path DefaultWritable();
    // Folders rooted at `writable`, with the package folder given; creates the writable folder.
    static Folders Make(const std::filesystem::path& writable, const std::filesystem::path& package);
};

} // namespace brumbix::host
