/*
 * Chooses the writable folder from the environment and builds the set of folders from it. Make
 * turns relative paths into absolute ones, so a later change of the working directory does not
 * move them.
 */
#include "host/Folders.h"

#include <cstdlib>
#include <system_error>

namespace brumbix::host {

std::filesystem::path Folders::DefaultWritable() {
    // A variable set to an empty text counts as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "brumbix";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "brumbix";
    }
    return std::filesystem::current_path() / "brumbix-data";
}

Folders Folders::Make(const std::filesystem::path& writable, const std::filesystem::path& package) {
    Folders f;
    f.writable = std::filesystem::absolute(writable);
    // Empty means no package folder was given, and stays empty for callers to see.
    f.package = package.empty() ? package : std::filesystem::absolute(package);
    f.temporaryCache = f.writable / "Cache";
    std::error_code ec;
    std::filesystem::create_directories(f.writable, ec);
    return f;
}

} // namespace brumbix::host
