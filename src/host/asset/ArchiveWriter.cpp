/*
 * Packs named byte blocks into the layout that Archive::Open reads: header, entry table, then
 * data. A first pass checks the entries and adds up sizes, because the header and table hold
 * offsets that must be known before any data is written.
 */
#include "host/asset/ArchiveWriter.h"

#include "host/asset/Archive.h"

#include <set>
#include <string_view>

namespace brumbix::host {
namespace {

// Writes the lowest byte first, matching how Archive.cpp reads numbers; bits above the given width
// are dropped.
void Put(std::vector<std::uint8_t>& out, std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

} // namespace

Result<std::vector<std::uint8_t>> WriteArchive(const std::vector<ArchiveWriterEntry>& entries) {
    std::set<std::string_view> names;
    std::uint64_t tableSize = 0;
    std::uint64_t dataSize = 0;
    for (const ArchiveWriterEntry& entry : entries) {
        if (entry.name.empty() || entry.name.size() > UINT16_MAX) {
            return Fail("an archive entry name must be 1 to 65535 bytes long");
        }
        if (entry.kind == AssetKind::Any) {
            return Fail("the entry \"" + entry.name + "\" has no kind");
        }
        if (!names.insert(entry.name).second) {
            return Fail("two entries are named \"" + entry.name + "\"");
        }
        // The fixed part is 4 + 4 + 1 + 1 + 2 bytes: offset, size, kind, padding and name length.
        tableSize += 12 + entry.name.size();
        dataSize += entry.bytes.size();
    }
    const std::uint64_t dataOffset = Archive::kHeaderSize + tableSize;
    // This one limit also ensures that each offset and size below fits its 4-byte field.
    if (dataOffset + dataSize > UINT32_MAX) {
        return Fail("the archive would be larger than 4 GiB");
    }
    std::vector<std::uint8_t> out;
    out.reserve(dataOffset + dataSize);
    out.insert(out.end(), std::begin(Archive::kMagic), std::end(Archive::kMagic));
    Put(out, Archive::kVersion, 2);
    Put(out, 0, 2);
    Put(out, entries.size(), 4);
    Put(out, dataOffset, 4);
    // With entries "a" (5 bytes of data) and "bc", the table takes 13 + 14 = 27 bytes, so data
    // starts at 43 and the second entry's offset is 48.
    std::uint64_t offset = dataOffset;
    for (const ArchiveWriterEntry& entry : entries) {
        Put(out, offset, 4);
        Put(out, entry.bytes.size(), 4);
        Put(out, static_cast<std::uint8_t>(entry.kind), 1);
        Put(out, 0, 1);
        Put(out, entry.name.size(), 2);
        out.insert(out.end(), entry.name.begin(), entry.name.end());
        offset += entry.bytes.size();
    }
    // Must walk the entries in the same order as the table loop, or the offsets would point at the
    // wrong data.
    for (const ArchiveWriterEntry& entry : entries) {
        out.insert(out.end(), entry.bytes.begin(), entry.bytes.end());
    }
    return out;
}

} // namespace brumbix::host
