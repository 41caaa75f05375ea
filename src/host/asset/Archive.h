#pragma once

#include "host/asset/Asset.h"
#include "host/asset/AssetKind.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brumbix::host {

// One asset stored in an archive.
struct ArchiveEntry {
    std::string name;
    AssetKind kind = AssetKind::Text;
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
};

// An opened archive: its entry table and data in memory (layout in README.md beside this file). Assets
// are looked up by name and decoded on first load; a second load of a name gives the same object.
class Archive {
public:
    static constexpr char kMagic[4] = {'B', 'X', 'A', 'R'};
    static constexpr std::uint16_t kVersion = 1;
    static constexpr std::size_t kHeaderSize = 16;

    // Opens plain (deciphered) archive bytes; fails when they are not a sound archive.
    [[nodiscard]] static Result<std::unique_ptr<Archive>> Open(std::vector<std::uint8_t> bytes);
    // Reads a plain archive file whole and opens it.
    [[nodiscard]] static Result<std::unique_ptr<Archive>> OpenFile(const std::filesystem::path& file);

    const std::vector<ArchiveEntry>& Entries() const { return m_Entries; }
    const ArchiveEntry* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    std::span<const std::uint8_t> BytesOf(const ArchiveEntry& entry) const;

    // The asset of that name, of `kind` unless kind is Any; fails when the archive holds no such asset or
    // its bytes are damaged.
    [[nodiscard]] AssetResult LoadAsset(std::string_view name, AssetKind kind);

    // Assets loaded so far; the archive holds them until it goes, their other holders as long as they like.
    std::size_t LoadedCount() const { return m_Loaded.size(); }

private:
    Archive() = default;

    std::vector<std::uint8_t> m_Bytes;
    std::vector<ArchiveEntry> m_Entries;
    std::unordered_map<std::string, std::size_t> m_Index;
    std::unordered_map<std::string, std::shared_ptr<Asset>> m_Loaded;
};

} // namespace brumbix::host
