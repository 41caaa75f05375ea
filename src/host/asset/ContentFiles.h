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

// One sized read. Not for /proc files, whose size reads as 0.
[[nodiscard]] Result<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& file);
[[nodiscard]] Result<std::string> ReadWholeTextFile(const std::filesystem::path& file);
// For what has no size to read at once: /proc files, pipes.
[[nodiscard]] Result<std::string> ReadInBlocks(const std::filesystem::path& file);

} // namespace brumbix::host
