/*
 * Builds a text source that reads a file under a folder and answers before it returns.
 */
#include "framework/core/table/TableTextSource.h"

#include "framework/core/table/TableLog.h"
#include "host/asset/ContentFiles.h"

#include <sstream>

namespace brumbix {

TableTextSource FolderTextSource(std::filesystem::path folder) {
    return [folder = std::move(folder)](const std::string& assetPath, const TableTextDone& done) {
        const std::filesystem::path file = folder / assetPath;
        const host::Result<std::string> text = host::ReadWholeTextFile(file);
        if (!text) {
            TableLog::Warning("Table file \"" + file.string() + "\" can not be read.");
            done(nullptr);
            return;
        }
        // The pointer refers to a local result, so the receiver must copy what it needs before
        // done returns.
        done(&text.value());
    };
}

} // namespace brumbix
