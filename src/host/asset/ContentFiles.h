#pragma once

#include "host/asset/AssetKind.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace brumbix::host {

// The stored bytes of one content file: the file itself, except for a sprite atlas, whose JSON and PNG
// are joined into one blob. False with the reason when a file cannot be read.
bool ReadContentAsset(const std::filesystem::path& file, AssetKind kind, std::vector<std::uint8_t>& bytes,
                      std::string& error);

bool ReadWholeFile(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes, std::string& error);

} // namespace brumbix::host
