/*
 * Works on "/"-separated path text alone, without touching the disk. The functions keep no state,
 * and those that return a std::string own their result, while ExtensionOf returns a view into the
 * caller's text.
 */
#include "host/asset/AssetPaths.h"

namespace brumbix::host {

bool IsSafeRelativePath(std::string_view path) {
    // ".." is refused anywhere, not only as a whole path part, so "a..b.txt" fails too.
    return !path.empty() && path.front() != '/' && path.find("..") == std::string_view::npos &&
           path.find('\\') == std::string_view::npos && path.find('\0') == std::string_view::npos;
}

std::string FileNameWithoutExtension(std::string_view path) {
    std::size_t start = 0;
    const std::size_t slash = path.rfind('/');
    if (slash != std::string_view::npos && slash != 0) {
        start = slash + 1;
    }
    std::size_t end = path.size();
    const std::size_t dot = path.rfind('.');
    // A dot before the name belongs to a folder: in "dir.v1/readme" the dot is at 3 and the name
    // starts at 7, so "readme" stays whole.
    if (dot != std::string_view::npos && dot != 0 && dot >= start) {
        end = dot;
    }
    return std::string(path.substr(start, end - start));
}

std::string PathWithoutExtension(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || dot == 0) {
        return std::string(path);
    }
    return std::string(path.substr(0, dot));
}

std::string_view ExtensionOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = path.rfind('.');
    // A dot that opens the file name starts no extension: "Config/.hidden" gives an empty view.
    if (dot == std::string_view::npos || dot <= start) {
        return {};
    }
    return path.substr(dot);
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

} // namespace brumbix::host
