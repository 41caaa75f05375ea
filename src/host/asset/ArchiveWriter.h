#pragma once

#include "host/Result.h"
#include "host/asset/AssetKind.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brumbix::host {

struct ArchiveWriterEntry {
    std::string name;
    AssetKind kind = AssetKind::Text;
    std::vector<std::uint8_t> bytes;
};

// Lays entries out as a plain archive (README.md beside this file), in the order given. Refuses an empty
// or duplicate name, a name over 65535 bytes, the kind Any, or an archive over 4 GiB.
[[nodiscard]] Result<std::vector<std::uint8_t>> WriteArchive(const std::vector<ArchiveWriterEntry>& entries);

} // namespace brumbix::host
