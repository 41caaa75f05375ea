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

// Makes the text source the tables module starts with. The game registers one under the name
// "AssetTableTextSource" (a closed registry of this base): it asks the asset module for each table.
class TableTextSourceMaker {
public:
    virtual ~TableTextSourceMaker() = default;
    virtual TableTextSource Make() const = 0;
};

} // namespace brumbix
