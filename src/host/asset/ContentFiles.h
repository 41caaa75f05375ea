#pragma once

#include "host/Result.h"
#include "host/asset/AssetKind.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace brumbix::host {

// The stored bytes of one content file: the file itself, except for a sprite atlas, whose JSON and PNG
// are joined into one blob.
[[nodiscard]] Result<std::vector<std::uint8_t>> ReadContentAsset(const std::filesystem::path& file,
                                                                 AssetKind kind);

[[nodiscard]] Result<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& file);

} // namespace brumbix::host
