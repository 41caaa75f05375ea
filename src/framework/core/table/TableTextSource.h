#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace brumbix {

// Hands the text of a table file to the loader that asked: `done` receives the text, or null when the
// file is missing. It may answer at once or later on the main thread.
using TableTextDone = std::function<void(const std::string* text)>;
using TableTextSource = std::function<void(const std::string& assetPath, const TableTextDone& done)>;

// Reads "<folder>/<asset path>" at once; a file that cannot be read is logged and answers null.
TableTextSource FolderTextSource(std::filesystem::path folder);

} // namespace brumbix
