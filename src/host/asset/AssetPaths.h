#pragma once

#include <string>
#include <string_view>

namespace brumbix::host {

// False for a name that must never become part of a file path: empty, holding "..", a backslash or a
// NUL, or starting with "/" (absolute).
bool IsSafeRelativePath(std::string_view path);

// The file name without folders and extension: "Tables/Culture.txt" gives "Culture". The name starts
// after the last "/" and ends before the last "." after that; a "/" or "." in the first position does
// not count.
std::string FileNameWithoutExtension(std::string_view path);

// Everything before the last "." ("." in the first position, or none: the path unchanged).
std::string PathWithoutExtension(std::string_view path);

// The extension with its dot (".png"), empty when the file name has none.
std::string_view ExtensionOf(std::string_view path);

// ASCII letters lower-cased; every other byte kept.
std::string ToLowerAscii(std::string_view text);

} // namespace brumbix::host
