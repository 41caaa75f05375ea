#include "framework/core/table/TableTextSource.h"

#include "framework/core/table/TableLog.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace brumbix {

TableTextSource FolderTextSource(std::filesystem::path folder) {
    return [folder = std::move(folder)](const std::string& assetPath, const TableTextDone& done) {
        const std::filesystem::path file = folder / assetPath;
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            TableLog::Warning("Table file \"" + file.string() + "\" can not be read.");
            done(nullptr);
            return;
        }
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        done(&text);
    };
}

} // namespace brumbix
