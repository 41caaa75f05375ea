#pragma once

#include "host/asset/Asset.h"
#include "host/asset/AssetKind.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix::host {

// The content/ tree read in place, as the built-in resources and the development loader see it: files
// are found by their path relative to the folder in lower case, with or without extension, whatever
// case they are stored in. Hidden files and files of no known kind are not assets.
class ContentFolder {
public:
    struct Entry {
        std::string relativePath; // as stored, "/"-separated
        AssetKind kind = AssetKind::Text;
    };

    explicit ContentFolder(std::filesystem::path root);

    const std::filesystem::path& Root() const { return m_Root; }
    std::size_t Count() const { return m_Entries.size(); }

    // By the lower-case relative path with extension ("atlas/common.spriteatlas").
    const Entry* FindByPath(std::string_view lowerPath) const;
    // By the lower-case relative path without extension ("atlas/common"), of `kind` unless Any; Any picks
    // an atlas, a template or a scene before a texture or a text of the same path.
    const Entry* FindByStem(std::string_view lowerStem, AssetKind kind) const;

    // Reads and decodes an entry; its asset is named by its file name without extension.
    [[nodiscard]] AssetResult Load(const Entry& entry) const;

private:
    std::filesystem::path m_Root;
    std::vector<Entry> m_Entries;
    std::map<std::string, std::size_t, std::less<>> m_ByPath;
    std::map<std::string, std::vector<std::size_t>, std::less<>> m_ByStem;
};

} // namespace brumbix::host
