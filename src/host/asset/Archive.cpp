/*
 * Opens a packed archive held in memory and hands out its assets by name. Open checks the header
 * and the whole entry table through Reader before it gives out an Archive, so the lookups that
 * follow can use stored offsets without checking them again. LoadAsset finds the entry, has
 * DecodeAsset turn its bytes into an object and keeps the result for later calls.
 */
#include "host/asset/Archive.h"

#include "host/asset/AssetDecoder.h"
#include "host/asset/ContentFiles.h"

#include <cstring>

namespace brumbix::host {
namespace {

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_Bytes(bytes) {}

    bool Read(std::uint64_t& out, int width) {
        // m_Position never passes the size, so the subtraction cannot wrap, whereas adding a large
        // length to the position could. A failed read leaves the position where it was.
        if (m_Bytes.size() - m_Position < static_cast<std::size_t>(width)) {
            return false;
        }
        out = 0;
        // Lowest byte first: the bytes 34 12 (hex) read with width 2 give 0x1234.
        for (int i = 0; i < width; ++i) {
            out |= static_cast<std::uint64_t>(m_Bytes[m_Position + static_cast<std::size_t>(i)]) << (8 * i);
        }
        m_Position += static_cast<std::size_t>(width);
        return true;
    }
    bool ReadText(std::string& out, std::size_t length) {
        if (m_Bytes.size() - m_Position < length) {
            return false;
        }
        out.assign(reinterpret_cast<const char*>(m_Bytes.data() + m_Position), length);
        m_Position += length;
        return true;
    }
    std::size_t Position() const { return m_Position; }

private:
    std::span<const std::uint8_t> m_Bytes;
    std::size_t m_Position = 0;
};

} // namespace

Result<std::unique_ptr<Archive>> Archive::Open(std::vector<std::uint8_t> bytes) {
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) != 0) {
        return Fail("not an archive");
    }
    // Offsets and sizes are stored in 32 bits, so nothing beyond that range could be addressed.
    if (bytes.size() > UINT32_MAX) {
        return Fail("the archive is too large");
    }
    Reader reader(bytes);
    std::uint64_t magic = 0;
    std::uint64_t version = 0;
    std::uint64_t reserved = 0;
    std::uint64_t count = 0;
    std::uint64_t dataOffset = 0;
    // These results can go unchecked: the widths add up to 16, the kHeaderSize already tested
    // above.
    reader.Read(magic, 4);
    reader.Read(version, 2);
    reader.Read(reserved, 2);
    reader.Read(count, 4);
    reader.Read(dataOffset, 4);
    if (version != kVersion) {
        return Fail("archive version " + std::to_string(version) + " is not known");
    }
    // Every entry takes at least 13 bytes of table, which bounds the count before anything is reserved.
    if (count > (bytes.size() - kHeaderSize) / 13) {
        return Fail("the entry table is truncated");
    }
    // The constructor is private, which puts it out of reach of std::make_unique.
    std::unique_ptr<Archive> archive(new Archive());
    archive->m_Entries.reserve(count);
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t offset = 0;
        std::uint64_t size = 0;
        std::uint64_t kind = 0;
        std::uint64_t pad = 0;
        std::uint64_t nameLength = 0;
        ArchiveEntry entry;
        if (!reader.Read(offset, 4) || !reader.Read(size, 4) || !reader.Read(kind, 1) ||
            !reader.Read(pad, 1) || !reader.Read(nameLength, 2) || !reader.ReadText(entry.name, nameLength)) {
            return Fail("the entry table is truncated");
        }
        const auto known = AssetKindFromNumber(static_cast<std::uint8_t>(kind));
        if (!known) {
            return Fail("entry " + std::to_string(i) + " has an unknown kind " + std::to_string(kind));
        }
        if (entry.name.empty()) {
            return Fail("entry " + std::to_string(i) + " has no name");
        }
        // Both values came from 4-byte fields but are added as 64-bit numbers, so the sum cannot
        // wrap past the test.
        if (offset + size > bytes.size()) {
            return Fail("the data of \"" + entry.name + "\" lies outside the archive");
        }
        entry.kind = *known;
        entry.offset = static_cast<std::uint32_t>(offset);
        entry.size = static_cast<std::uint32_t>(size);
        // The index value is the place the entry is about to take, so this must run before the
        // push_back, which also moves the name away.
        if (!archive->m_Index.emplace(entry.name, archive->m_Entries.size()).second) {
            return Fail("two entries are named \"" + entry.name + "\"");
        }
        archive->m_Entries.push_back(std::move(entry));
    }
    if (dataOffset != reader.Position()) {
        return Fail("the entry table does not end where the data starts");
    }
    // A separate pass, because dataOffset is only confirmed once the full table has been read. An
    // empty entry may carry an offset inside the table, as it covers no bytes.
    for (const ArchiveEntry& entry : archive->m_Entries) {
        if (entry.offset < dataOffset && entry.size > 0) {
            return Fail("the data of \"" + entry.name + "\" overlaps the entry table");
        }
    }
    // Left until last because the reader is a view of these bytes.
    archive->m_Bytes = std::move(bytes);
    return archive;
}

Result<std::unique_ptr<Archive>> Archive::OpenFile(const std::filesystem::path& file) {
    Result<std::vector<std::uint8_t>> bytes = ReadWholeFile(file);
    if (!bytes) {
        return Fail(bytes.error());
    }
    return Open(std::move(bytes).value());
}

const ArchiveEntry* Archive::Find(std::string_view name) const {
    auto it = m_Index.find(std::string(name));
    // The entry list does not change after Open, so the pointer stays good for as long as the
    // archive lives.
    return it == m_Index.end() ? nullptr : &m_Entries[it->second];
}

// The entry must come from this archive, since subspan does no range check of its own. The span
// points into m_Bytes and must not outlive the archive.
std::span<const std::uint8_t> Archive::BytesOf(const ArchiveEntry& entry) const {
    return std::span<const std::uint8_t>(m_Bytes).subspan(entry.offset, entry.size);
}

AssetResult Archive::LoadAsset(std::string_view name, AssetKind kind) {
    const ArchiveEntry* entry = Find(name);
    if (entry == nullptr) {
        return Fail("the archive holds no asset named \"" + std::string(name) + "\"");
    }
    // Tested before the cache, so an asset already loaded is still refused when asked for as the
    // wrong kind.
    if (kind != AssetKind::Any && kind != entry->kind) {
        return Fail("\"" + entry->name + "\" is a " + std::string(AssetKindName(entry->kind)) + ", not a " +
                    std::string(AssetKindName(kind)));
    }
    if (auto it = m_Loaded.find(entry->name); it != m_Loaded.end()) {
        return it->second;
    }
    AssetResult result = DecodeAsset(entry->kind, entry->name, BytesOf(*entry));
    // Only successes are kept; after a failure the next call decodes the bytes again.
    if (result) {
        m_Loaded.emplace(entry->name, result.value());
    }
    return result;
}

} // namespace brumbix::host
