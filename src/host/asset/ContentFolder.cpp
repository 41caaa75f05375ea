/*
 * Indexes a content folder once, in the constructor, and then answers lookups from memory. Each
 * accepted file gets one entry, which two maps refer to by index: one by lower-case path, one by
 * lower-case path without extension. The find methods expect text that is already lower case and
 * return a pointer into the entries. Load goes back to the disk on each call, since no bytes or
 * assets are kept.
 */
#include "host/asset/ContentFolder.h"

#include "host/asset/AssetDecoder.h"
#include "host/asset/AssetPaths.h"
#include "host/asset/ContentFiles.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace brumbix::host {
namespace {

// Lower is preferred when a request of any kind finds several files of one path.
int AnyPreference(AssetKind kind) {
    // The position is the rank: SpriteAtlas is 0, Texture 8. A kind not listed would get 10 and
    // lose to all the others.
    static constexpr std::array<AssetKind, 10> kOrder = {
        AssetKind::SpriteAtlas, AssetKind::Template,  AssetKind::Scene, AssetKind::Mesh,
        AssetKind::Animation,   AssetKind::AudioClip, AssetKind::Font,  AssetKind::Text,
        AssetKind::Texture,     AssetKind::Manifest};
    return static_cast<int>(std::find(kOrder.begin(), kOrder.end(), kind) - kOrder.begin());
}

bool IsHidden(const std::filesystem::path& relative) {
    // Every part of the path is tested, so a file inside a dot folder is hidden too.
    for (const auto& part : relative) {
        const std::string name = part.string();
        if (!name.empty() && name.front() == '.') {
            return true;
        }
    }
    return false;
}

} // namespace

ContentFolder::ContentFolder(std::filesystem::path root) : m_Root(std::move(root)) {
    std::error_code ec;
    std::vector<std::string> files;
    // With the error code a folder that cannot be opened leaves the index empty instead of
    // throwing; an error on the way ends the walk with the files found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(m_Root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) {
            continue;
        }
        const std::filesystem::path relative = it->path().lexically_relative(m_Root);
        if (!IsHidden(relative)) {
            files.push_back(relative.generic_string());
        }
    }
    // The walk gives files in no fixed order. Sorting makes both maps repeatable when names clash.
    std::sort(files.begin(), files.end());
    for (std::string& file : files) {
        const auto kind = AssetKindOfExtension(ExtensionOf(file));
        if (!kind || !IsSafeRelativePath(file)) {
            continue;
        }
        const std::size_t index = m_Entries.size();
        const std::string lower = ToLowerAscii(file);
        // emplace keeps the first entry: of "A.txt" and "a.txt" the capital sorts first and wins.
        // The stem map below keeps both.
        m_ByPath.emplace(lower, index);
        m_ByStem[PathWithoutExtension(lower)].push_back(index);
        // Comes last because it moves the name away. The maps hold indexes, not pointers, since
        // the vector may reallocate while it grows.
        m_Entries.push_back({std::move(file), *kind});
    }
}

const ContentFolder::Entry* ContentFolder::FindByPath(std::string_view lowerPath) const {
    auto it = m_ByPath.find(lowerPath);
    return it == m_ByPath.end() ? nullptr : &m_Entries[it->second];
}

const ContentFolder::Entry* ContentFolder::FindByStem(std::string_view lowerStem, AssetKind kind) const {
    auto it = m_ByStem.find(lowerStem);
    if (it == m_ByStem.end()) {
        return nullptr;
    }
    const Entry* best = nullptr;
    for (std::size_t index : it->second) {
        const Entry& entry = m_Entries[index];
        // A definite kind takes the first match in path order. For Any the strict comparison keeps
        // the earlier entry on a tie, and "atlas/common" stored as both .png and .spriteatlas
        // gives the atlas, 0 against 8.
        if (kind != AssetKind::Any) {
            if (entry.kind == kind) {
                return &entry;
            }
        } else if (best == nullptr || AnyPreference(entry.kind) < AnyPreference(best->kind)) {
            best = &entry;
        }
    }
    return best;
}

AssetResult ContentFolder::Load(const Entry& entry) const {
    const Result<std::vector<std::uint8_t>> bytes = ReadContentAsset(m_Root / entry.relativePath, entry.kind);
    if (!bytes) {
        return Fail(bytes.error());
    }
    // The name keeps its stored case: "Atlas/Common.spriteatlas" is named "Common".
    return DecodeAsset(entry.kind, FileNameWithoutExtension(entry.relativePath), bytes.value());
}

} // namespace brumbix::host
